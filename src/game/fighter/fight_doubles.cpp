// What the fight scene's second models of a fighter need.

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/combat/controller.h"

namespace game {

/// Turns the cue of the greeting's clip into the sound of gloves touching.
class SecondaryFighterMesh : public GameComponent {
public:
    Handle<Controller> Controller_Script;

    void PlayGreetGloveGround() { Controller_Script->gloveSound->Play(); }
};

RC_COMPONENT(SecondaryFighterMesh) {
    RC_FIELDS(Controller_Script);
    RC_OPERATIONS(PlayGreetGloveGround);
}

}  // namespace game
