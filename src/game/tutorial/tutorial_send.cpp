/*
 * Turns the strings carried by animation events into calls on the tutorial script, by looking them
 * up in one table. `SecondStageBool` decides which column a movement is compared with. The menu's
 * two operations store a tutorial value apiece.
 */
#include "game/tutorial/tutorial_send.h"

#include "engine/core/declare.h"
#include "game/tutorial/tutorial_records.h"
#include "game/tutorial/tutorial_script.h"

namespace game {
namespace {

using Way = TutorialScript::Way;

struct WayNames {
    Way way;
    std::string_view step;
    std::string_view leap;
    std::string_view punch;
};

// Names differ within a column, so an event matches at most one row.
constexpr std::array kWays{
    WayNames{Way::Forward, "Forward", "Forward", "Jab"},
    WayNames{Way::Backward, "Backward", "Backwar", "Hook"},
    WayNames{Way::Right, "Right", "Right", "Uppercut"},
    WayNames{Way::Left, "Left", "Left", "BodyPunch"},
};

}  // namespace

RC_COMPONENT(Tutorial_Send) {
    RC_FIELDS(TutorialBool, SecondStageBool, TutorialGO);
    RC_OPERATIONS(Tutorial_Send_MoveString, Tutorial_Send_PunchString);
}

void Tutorial_Send::Tutorial_Send_MoveString(std::string MoveString) {
    if (!TutorialBool) return;
    for (const WayNames& names : kWays) {
        // The leap is tested first: should `Stepped` raise the flag at once, the opposite order
        // could count "Forward" as a leap as well.
        if (SecondStageBool && MoveString == names.leap) TutorialGO->Leapt(names.way);
        if (!SecondStageBool && MoveString == names.step) TutorialGO->Stepped(names.way);
    }
}

void Tutorial_Send::Tutorial_Send_PunchString(std::string PunchString) {
    if (!TutorialBool) return;
    // The stage is not looked at here: "Hook" reports a small step backward in either stage.
    for (const WayNames& names : kWays)
        if (PunchString == names.punch) TutorialGO->Stepped(names.way);
}

RC_COMPONENT(Tutorial_Selection) {
    RC_OPERATIONS(TutorialSelection, TakeAgain);
}

void Tutorial_Selection::TutorialSelection(int TutorialInt) {
    kTutorialChosen(Stores()).Set(TutorialInt);
}

void Tutorial_Selection::TakeAgain() {
    kFirstTimeTutorialEnded(Stores()).Set(1);
}

}  // namespace game
