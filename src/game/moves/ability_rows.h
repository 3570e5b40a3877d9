#pragma once

#include <vector>

#include "game/core/game_component.h"

namespace engine {
class Icon;
class Text;
}  // namespace engine

namespace game {

struct FighterStats;

/// The special abilities of the two fighters of a screen, as rows of icons; a tap on one tells what it does.
class LoadSpecialAbilities : public GameComponent {
public:
    /// The slots of each row, each a button, and the icon on each.
    List<Handle<Object>> Player1Abilites;
    List<Handle<Object>> Player2Abilites;
    List<Handle<Icon>> Player1Icons;
    List<Handle<Icon>> Player2Icons;
    /// What player 2's empty slots show.
    std::string dummyIcon = "lock";
    Handle<Object> P1_InfoBorderGO;
    Handle<Object> P2_InfoBorderGO;
    Handle<Text> P1_InfoTitle;
    Handle<Text> P1_InfoText;
    Handle<Text> P2_InfoTitle;
    Handle<Text> P2_InfoText;

    int ShowCounterPlayer1 = 0;
    int ShowCounterPlayer2 = 0;

    /// Gives the record every ability that the career has earned on this device.
    void LoadSpecialAbillities(FighterStats& fighterStats_Script) const;
    void ShowAbilitesPlayer1(const FighterStats& fighterStats_Script);
    void ShowAbilitesPlayer2(const FighterStats& fighterStats_Script);
    void ClickOnAbilittyP1(int ButtonInt) { Click(true, ButtonInt); }
    void ClickOnAbilittyP2(int ButtonInt) { Click(false, ButtonInt); }
    /// Slot s of player p's row as 10 p + s, for a row written once for both players.
    void ClickOnSlot(int playerSlot) { Click(playerSlot / 10 == 1, playerSlot % 10); }

private:
    int Fill(bool player1, const FighterStats& fighter);
    void Click(bool player1, int slot) const;

    std::vector<int> shownPlayer1;
    std::vector<int> shownPlayer2;
};

}  // namespace game
