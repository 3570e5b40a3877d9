#pragma once

#include <string>

#include "game/core/game_component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Texture;
}  // namespace engine

namespace game {

/// A coach who talks the player through one subject, topic after topic, while two boards beside him turn to show a
/// picture for each.
class CoachTalkManager : public GameComponent {
public:
    struct Topic {
        std::string name;
        Asset<AudioClip> clip;
        Asset<Texture> sprite;
        Asset<Texture> additionalSprite;
    };

    /// "CAREER", "TRAINING", "EVENTS" or "EARNINGS".
    std::string mainTopic;
    bool rotate = false;
    bool startOn = false;
    /// In the order spoken; the first is the opening line, which turns no board.
    List<Topic> topics;
    Handle<AudioSource> audioGO;
    std::string currentTopic;
    int currentTopicIndex = 0;
    Handle<Object> boardTurner;
    Handle<Animator> speechAnimator;
    Handle<Image> board1;
    Handle<Image> board2;
    Handle<Object> firstTimeButtons;
    Handle<Object> regularButtons;

    void BeginSpeech();
    void BoardChange(const std::string& name);
    void TurnBoard();
    /// Whether the speech has run through every topic.
    bool Finished() const { return finished; }

private:
    void OnStart() override;
    Routine Speak();
    void ShowOn(Image& board, int topic, bool additional = false);

    bool speaking = false;
    bool finished = false;
};

/// On the coach: the state that his animator enters when he starts to speak calls `StartTalking`.
class SpeechTriggers : public GameComponent {
public:
    Handle<CoachTalkManager> manager;

    void StartTalking();
};

}  // namespace game
