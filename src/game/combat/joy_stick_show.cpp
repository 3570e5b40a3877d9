/*
 * Hides every object of one list, then shows the other list's if `Playing_Bool` is set; objects in
 * both end up shown.
 */
#include "game/combat/joy_stick_show.h"

#include "engine/core/declare.h"

namespace game {

RC_COMPONENT(JoyStickShow) {
    RC_FIELDS(toShow, toHide, Playing_Bool);
    RC_OPERATIONS(Show);
}

void JoyStickShow::Show() {
    for (const Handle<Object>& object : toHide) object->Hide();
    if (!Playing_Bool) return;
    for (const Handle<Object>& object : toShow) object->Show();
}

}  // namespace game
