#pragma once

#include <optional>

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace game {

class BeltPressVoiceSystem;
class FighterCard;
class FighterStand;
class LoadSpecialAbilities;

/// Where one fighter of a show is put.
struct ShowCorner {
    Handle<FighterStand> stand;
    Handle<FighterCard> card;
    /// The row for the icons of the special moves; the press scenes have none.
    Handle<Object> moves;
    /// Where `BeginTauntPos` moves the stand.
    Handle<Object> tauntPos;
};

/// Puts the fighters of the next bout on stage in the show and press scenes, and the winner in the celebrations. The
/// fighters that it shows are the ones that the fight scene builds. Each stand brings its own state machine.
class Load_Career_Fighters : public GameComponent {
public:
    ShowCorner player1;
    /// Left out in a scene that shows the winner alone.
    ShowCorner player2;
    /// Player 1 wears the belt, and the marks of a won title are cleared.
    bool celebration = false;
    /// Clear where the opponent keeps its template's attributes, as at the rivals' press conference.
    bool scalesToCareerStage = true;
    /// A title bout's press conference: player 1 comes with his boosts, and the opponent is made as strong as the
    /// title at stake asks.
    bool beltPress = false;
    /// The press conference that the two fighters speak at, and whose lips move.
    Handle<BeltPressVoiceSystem> press;
    /// A hidden icon to copy into the rows.
    Handle<Object> iconSprite;
    /// Frames a fighter whom a challenge unlocks, in the picture of the lightweight, middleweight, heavyweight or
    /// rumble one.
    Handle<Image> UnlockBorder_Challenge;
    List<Asset<Texture>> Unlock_Challange_Sprites;
    /// The rows of both fighters' special abilities; player 1 also has those that the career has earned.
    Handle<LoadSpecialAbilities> abilities;
    /// The dial's needle. It turns clockwise by the opponent's strength in percent of player 1's, up to 200 degrees.
    Handle<Object> powerCalculator;
    /// The dial as a whole, hidden with player 2's card where the mode puts nobody up against player 1.
    Handle<Object> dial;

    std::optional<FighterStats> Script_Prefab_Player1;
    std::optional<FighterStats> Script_Prefab_Player2;
    float prevClockValue = 0.0f;

    void BeginTauntPos();

private:
    void OnStart() override;
    std::optional<FighterStats> ChoosePlayer1() const;
    std::optional<FighterStats> ChoosePlayer2() const;
    void MatchForTitle();
    void HandOverToPress();
    void CreatePlayer1();
    void CreatePlayer2();
    void ShowUnlockBorder() const;
    void CheckSpecialMoves(bool player) const;
    void CalculatePower();
};

}  // namespace game
