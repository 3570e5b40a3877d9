#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"

namespace game {

/// Counts its text down by one a second: five steps, and five more that end on an empty text when `Main_MenuBool` is
/// set.
class UI_Timer : public GameComponent {
public:
    int Counter = 0;
    bool Main_MenuBool = false;

    /// The training screens call this as they open a panel; the countdown starts only through `Timer`.
    void StartSeq() {}

    Routine Timer() {
        co_await CountFive();
        if (!Main_MenuBool) co_return;
        co_await CountFive();
        Owner().Get<Text>()->SetText("");
    }

private:
    Routine CountFive() {
        for (int step = 0; step < 5; ++step) {
            co_await Seconds(1.0f);
            Owner().Get<Text>()->SetText(std::to_string(--Counter));
        }
    }
};

RC_COMPONENT(UI_Timer) {
    // Of its operations the training screens would call only StartSeq, which does nothing.
    declare.HasNoEffect();
    RC_FIELDS(Counter, Main_MenuBool);
    RC_OPERATIONS(StartSeq, Timer);
}

}  // namespace game
