/*
 * Turns notices of the fight into camera work. OnWake registers the listeners: blows, critical
 * states and knockdowns act on the camera script through calls and flags, while a staged count
 * starts the logo wipe and cuts through the director. The knockdown and rotation flags stay up
 * until a later notice lowers them.
 */
#include "game/presentation/camera_cues.h"

#include "engine/core/declare.h"
#include "game/combat/combat_records.h"
#include "game/core/notices.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"

namespace game {

RC_COMPONENT(CameraCues) {
    RC_FIELDS(camera, director, logoWipe, countCamera, fightCamera);
}

void CameraCues::OnWake() {
    World& world = GetWorld();
    Notices<BlowStruck>::Of(world).Listen(*this, [this](const BlowStruck& blow) {
        // A blow that is not hard still shakes the camera if comboMissed is set; tutorial blows do
        // not.
        if (!blow.tutorial && (blow.hard || blow.comboMissed)) camera->StartSingleShake();
    });
    Notices<BlowLanded>::Of(world).Listen(*this, [this](const BlowLanded& blow) {
        if (blow.hard) camera->PunchZoom();
    });
    // Only player 1's critical state swings the camera round; either one's end brings it back.
    Notices<CriticalStarted>::Of(world).Listen(*this, [this](const CriticalStarted& critical) {
        camera->Colorize(true);
        if (critical.side == 1) camera->CamRotatePlayer1 = true;
    });
    Notices<CriticalEnded>::Of(world).Listen(*this, [this](const CriticalEnded&) {
        camera->Colorize(false);
        camera->CamRotatePlayer1 = false;
    });
    Notices<KnockedDown>::Of(world).Listen(*this, [this](const KnockedDown& fall) {
        camera->KnockDownBool = true;
        camera->Player1WinsBool = fall.side == 1;
    });
    // Lowers only the knockdown flag; Player1WinsBool stays as the fall set it.
    Notices<Risen>::Of(world).Listen(*this, [this](const Risen&) { camera->KnockDownBool = false; });
    Notices<CountStaged>::Of(world).Listen(*this, [this](const CountStaged& stage) {
        logoWipe->Play();
        // A cleared count goes back to the fight camera and returns, leaving the count camera's
        // rotation alone.
        if (stage.cleared) {
            director->CutTo(*fightCamera);
            return;
        }
        director->CutTo(countCamera->Owner());
        countCamera->InstantRotation(stage.side == 1);
    });
}

}  // namespace game
