#pragma once

#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Group;
class Image;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

struct SoundBank;

/// Opens a fighter's mouth as far as his voice is loud. It sits on the model's body mesh; whoever gives it a voice
/// switches it on.
class LipSync : public GameComponent {
public:
    Handle<AudioSource> voice;
    Handle<MeshRenderer> face;

    void Speak(Handle<AudioSource> source);

private:
    void OnFrame() override;
    float open = 0.0f;
};

/// The press conference before a big bout. In the voice room the two fighters answer the press in turn: the player
/// picks his fighter's tone (KIND, NEUTRAL or TRASH) and the opponent answers in his own, each line zooming in on
/// the speaker while his lips follow it. Then the scene fades to the press room, where both strike their poses and
/// the way to the fight shows. Its fighters come from the scene's fighter loader and its lines from the scene, so
/// any bout with a press conference can hold one; a title bout also puts its belt on show.
class BeltPressVoiceSystem : public GameComponent {
public:
    /// The belt on show, which takes the texture of the title at stake. A press conference without a title has none.
    Handle<Image> beltGO;
    /// Given by the fighter loader.
    std::optional<FighterStats> player1;
    std::optional<FighterStats> player2;
    Handle<LipSync> meshP1;
    Handle<LipSync> meshP2;
    /// Given by the fighter loader: the heads that the close shots follow, so that a face sits where the screen leaves
    /// it room however tall its fighter is. Without them a close shot keeps the point that the scene gives it.
    Handle<Object> headP1;
    Handle<Object> headP2;

    Asset<SoundBank> respectVoicesPlayer;
    Asset<SoundBank> neutralVoicesPlayer;
    Asset<SoundBank> trashVoicesPlayer;
    Asset<SoundBank> respectVoices;
    Asset<SoundBank> neutralVoices;
    Asset<SoundBank> trashVoices;
    Handle<AudioSource> player1Voice;
    Handle<AudioSource> player2Voice;

    Handle<Button> switchToOpponentBtn;
    Handle<Button> switchToPressSequenceBtn;
    /// Shown while a turn's button waits.
    Handle<Object> waitIcon;
    Handle<Group> fadePanel;
    /// The close shots of each speaker, which each line switches on and, once it has been said, off again.
    Handle<Object> voiceCamP1;
    Handle<Object> voiceCamP2;
    Handle<Object> voiceCam;
    Handle<Object> pressCam;
    Handle<Object> fightBtn;
    Handle<Object> pressRoom;
    /// The words of the line being said, on a panel that shows only while one is.
    Handle<Text> subtitleText;
    Handle<Object> subtitleGO;
    /// The voice room's controls, which the press room puts away.
    List<Handle<Object>> voiceRoom;
    /// Puts both fighters in their poses for the press room.
    Actions taunts;

    /// The player's line in the tone "KIND", "NEUTRAL" or "TRASH"; any other word zooms in and says nothing.
    void SaySomething(std::string category);
    /// The opponent's answer, in the tone of his temper; a coward says nothing.
    void SaySomethingAI(int choice);
    /// Holds the press-sequence button (true) or the opponent's (false) for a moment, without a line.
    void DelayVoice(bool ai);
    Routine StartPressSequence();
    void FadingPanel(bool fadeIn);
    /// The fight button of a title bout: the next quick fight is for the belt, in the title arena.
    void DEBUG_BeltFightMode();

private:
    void OnStart() override;
    void Speak(bool player, const Asset<SoundBank>& lines);
    void Hold(const Handle<Button>& button);
    Routine ShowWords(std::string words, float seconds);

    RoutineHandle showingWords;
};

}  // namespace game
