// A crowd part for scenes with people side by side. The wait is in scaled time, so a paused scene keeps them still;
// if its object is destroyed first, the animator it was given stays off.

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/core/game_component.h"

namespace game {

/// Holds its object's animator back for a while, so that people side by side do not move in step, and may set it off
/// in a state of its own, so that they do not all stand alike.
class DifferentStartAnimator : public GameComponent {
public:
    float StartTime = 0.0f;
    Handle<Animator> animator;
    /// The state that the animator starts in; its first when empty.
    std::string StartState;

private:
    void OnStart() override {
        animator->SetEnabled(false);
        After(
            StartTime,
            [this] {
                animator->SetEnabled(true);
                if (!StartState.empty()) animator->Play(StartState);
            },
            EndsWhen::Destroyed);
    }
};

RC_COMPONENT(DifferentStartAnimator) {
    RC_FIELDS(StartTime, animator, StartState);
}

}  // namespace game
