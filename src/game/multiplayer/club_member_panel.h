#pragma once

#include <array>
#include <string_view>

#include "engine/url/form.h"
#include "game/core/game_component.h"
#include "game/multiplayer/club_replies.h"

namespace engine {
class Image;
class Repeater;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
class MultiplayerClubSystem;

/// One member of the club whose page is open: his name and role, his fighter from the backend's record of him,
/// dressed on a stand with his attributes and bought moves, and for a player who manages him the role picker and the
/// kick, which the backend checks again.
class ClubMemberPanel : public GameComponent {
public:
    Handle<MultiplayerClubSystem> clubs;
    Handle<Object> memberPanel;
    Handle<Text> memberName;
    Handle<Text> memberRole;
    Handle<Object> ownerButtons;
    /// The arrows that step the role to give, shown with the buttons that give it.
    std::array<Handle<Object>, 2> roleSteps;
    Handle<FighterStand> memberStand;
    Handle<Text> memberFighterName;
    Handle<Text> memberStats;
    Handle<Repeater> memberMoves;

    void Show(const ClubMember& member);
    void ChangeRole(int step);
    void SelectRole();
    void KickUser();

private:
    /// A member without a fighter shows his texts alone.
    void ShowFighter();
    /// A kick or a role change of the member, applied once the backend has taken it.
    Routine Act(std::string_view path, engine::Form more);

    ClubMember selected;
    int roleCounter = 0;
};

}  // namespace game
