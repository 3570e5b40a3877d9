/*
 * Ticks off a lesson's goals by box index and remembers the indices already ticked.
 */
#include "game/tutorial/checklist.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"

namespace game {

RC_COMPONENT(Checklist) {
    RC_FIELDS(boxes);
}

bool Checklist::Tick(int box) {
    constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    if (IsTicked(box)) return false;
    boxes[box]->color = kGreen;
    boxes[box]->Owner().Find("Tick")->Show();
    ticked.push_back(box);
    return true;
}

bool Checklist::IsTicked(int box) const {
    return ticked.Contains(box);
}

bool Checklist::Complete() const {
    // Tick never stores an index twice, so equal counts mean every box is ticked.
    return ticked.Count() == boxes.Count();
}

}  // namespace game
