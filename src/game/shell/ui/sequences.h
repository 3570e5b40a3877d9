#pragma once

#include "game/core/game_component.h"
#include "game/util/render_extensions.h"

namespace engine {
class AudioClip;
class Text;
class Texture;
struct Material;
}  // namespace engine

namespace game {

/// A flip book on its object's image, such as the flash that confirms a purchase.
class UI_Sequence : public GameComponent {
public:
    /// Plays, silently, as soon as it wakes.
    bool SequenceOnStart = false;
    bool LoopBool = false;
    /// Stays on the last frame instead of hiding its object.
    bool Do_Not_Disable_It = false;
    /// The frames are the textures Seq0, Seq1 and so on of this folder, after any in `Sprite_List`.
    std::string SequenceFolder;
    /// Plays `Sprite_List` alone, and more slowly.
    bool DontLoadResources = false;
    List<Asset<Texture>> Sprite_List;
    Asset<AudioClip> LightningBoltSound;

    /// Shows the object and plays from the first frame.
    void BlizzardFunc();
    void PlayLightingBoltSound();

private:
    void OnWake() override;
    void OnFrame() override;

    TextureExtensions::FlipBookRun run;
};

/// Steps a material through textures once, and then hides or destroys its object.
class BaseSquence : public GameComponent {
public:
    Asset<Material> SquenceMaterial;
    List<Asset<Texture>> Sequenz;
    bool destroy = false;

    Routine StartSequenz();

private:
    void OnStart() override { Run(StartSequenz()); }
};

/// Counts a text down, and hides it a step after it has reached `countTo`.
class CountdownTextAnimation : public GameComponent {
public:
    int startCountFrom = 3;
    int countTo = 0;
    /// Set, nothing is counted.
    bool countUpwards = false;
    Handle<Text> counterText;

    Routine StartCounter(int waitTime);

private:
    void OnStart() override;

    int currentCounter = 0;
};

}  // namespace game
