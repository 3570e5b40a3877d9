#pragma once

#include "game/core/game_component.h"

namespace engine {
class AnimatorController;
}

namespace game {

struct Boxer;

/// The fight night's gallery: decides which camera is on air and what the venue adds to the picture.
class Director : public GameComponent {
public:
    /// Each child is a camera, or holds one.
    Handle<Object> cameras;

    /// Puts `camera` on air and takes the others off, so that there is always exactly one picture.
    void CutTo(Object& camera);
    /// Switches the venue's staff, near crowd and decorations, which the fight camera has no use for.
    void SetDecorations(bool on);
    void SetMusic(bool on);

private:
    void SwitchInVenue(std::string_view name, bool on);

    Handle<Object> onAir;
};

/// Gives `object` the position and rotation of `mark`.
void PlaceAt(Object& object, const Object& mark);
/// Shows a member of the cast on a mark, running `controller` from its start.
void ShowCast(Object& member, const Object& mark, const Asset<engine::AnimatorController>& controller);
/// Takes a fighter out of physics' hands, stands it on a mark and has it play a state.
void Pose(Boxer& boxer, const Object& mark, std::string_view state);

}  // namespace game
