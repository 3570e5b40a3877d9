/*
 * Plays a list of spoken topics in turn and keeps two picture boards in step with them.
 * SpeechTriggers passes the animator's cue to BeginSpeech, which starts the Speak routine once at
 * most. Speak plays a clip, waits out its length and, for the topics after the opening line, hands
 * the name to BoardChange. BoardChange looks that name up in a fixed table of steps, then turns,
 * shows, hides or repaints the boards. OnStart prepares the ground by finding the audio source,
 * hiding the boards and choosing the buttons.
 */
#include "game/training/coach_talk.h"

#include <array>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/career/career_records.h"
#include "game/training/training_records.h"

namespace game {
namespace {

constexpr float kTurnAfterOpening = 3.0f;
constexpr float kGapAfterTopic = 0.3f;
constexpr float kTurnSeconds = 0.35f;
constexpr float kAnotherBoardDelay = 10.0f;
constexpr float kEndBoardDelay = 4.0f;

enum class BoardMove {
    OnBoard1,
    OnBoard2,
    /// Board 1, then the follow-up picture on board 2 a while later.
    OnBoard1ThenMore,
    /// Hides board 2, and board 1 a while later.
    Close,
    /// Turns and puts the topic's picture on board 2 or 1, keeping it shown or hidden as it was.
    LastOnBoard2,
    LastOnBoard1,
};

struct BoardStep {
    std::string_view subject;
    std::string_view topic;
    BoardMove move;
    // Position in `topics` of the picture to show. It is a number and not a search by name, so
    // reordering the topics of a subject means changing it here too. Close shows no picture and
    // leaves it unused.
    int index;
};

// The topic lists of each subject are laid out in this order, after the opening line.
constexpr std::array kBoardSteps{
    BoardStep{"CAREER", "Career Info", BoardMove::OnBoard1, 1},
    BoardStep{"CAREER", "Currencies", BoardMove::OnBoard2, 2},
    BoardStep{"CAREER", "AbilityPoints", BoardMove::OnBoard1ThenMore, 3},
    BoardStep{"CAREER", "Moves Styles", BoardMove::OnBoard1, 4},
    BoardStep{"CAREER", "Facilities", BoardMove::OnBoard2, 5},
    BoardStep{"CAREER", "Reputation", BoardMove::OnBoard1, 6},
    BoardStep{"CAREER", "Outro", BoardMove::Close, 0},
    BoardStep{"TRAINING", "AboutTraining", BoardMove::OnBoard2, 1},
    BoardStep{"TRAINING", "Sparring", BoardMove::OnBoard1, 2},
    BoardStep{"TRAINING", "PunchingBag", BoardMove::OnBoard2, 3},
    BoardStep{"TRAINING", "Weights", BoardMove::OnBoard1, 4},
    BoardStep{"TRAINING", "SitUps", BoardMove::OnBoard2, 5},
    BoardStep{"TRAINING", "Crunches", BoardMove::OnBoard1, 6},
    BoardStep{"TRAINING", "Outro", BoardMove::LastOnBoard2, 7},
    BoardStep{"EVENTS", "AboutEvents", BoardMove::OnBoard2, 1},
    BoardStep{"EVENTS", "EventTypes", BoardMove::OnBoard1, 2},
    BoardStep{"EVENTS", "EventFights", BoardMove::OnBoard2, 3},
    BoardStep{"EVENTS", "Outro", BoardMove::LastOnBoard1, 4},
    BoardStep{"EARNINGS", "AboutEarnings", BoardMove::OnBoard2, 1},
    BoardStep{"EARNINGS", "Exchange", BoardMove::OnBoard1, 2},
    BoardStep{"EARNINGS", "Market", BoardMove::OnBoard2, 3},
    BoardStep{"EARNINGS", "FreeAds", BoardMove::OnBoard1, 4},
    BoardStep{"EARNINGS", "LinkShare", BoardMove::OnBoard2, 5},
    BoardStep{"EARNINGS", "Outro", BoardMove::LastOnBoard1, 6},
};

}  // namespace

RC_RECORD(CoachTalkManager::Topic) {
    RC_FIELDS(name);
    RC_OPTIONAL(clip, sprite, additionalSprite);
}

RC_COMPONENT(CoachTalkManager) {
    RC_FIELDS(mainTopic, rotate, startOn, topics, currentTopic, currentTopicIndex, speechAnimator, board1, board2,
              firstTimeButtons, regularButtons);
    // These two are tested before use. The animator, the boards and the button groups are used
    // without a test, so the scene has to fill them.
    RC_OPTIONAL(audioGO, boardTurner);
    RC_OPERATIONS(BeginSpeech, BoardChange, TurnBoard);
}

void CoachTalkManager::OnStart() {
    if (!audioGO) audioGO = Owner().Get<AudioSource>();
    if (!startOn) {
        board1->Owner().Hide();
        board2->Owner().Hide();
    }
    // Written before the speech, so that leaving early still counts as a visit.
    const engine::ObscuredKey<int>* flag = nullptr;
    if (mainTopic == "TRAINING") flag = &kTrainingExplained;
    if (mainTopic == "EVENTS") flag = &kEventsExplained;
    // Stays false for CAREER and EARNINGS, which have no `flag` here, so those subjects show the
    // regular buttons even on a first visit.
    bool firstTime = false;
    if (flag) {
        firstTime = !(*flag)(Stores()).Exists();
        if (firstTime) (*flag)(Stores()).Set(1);
    } else if (mainTopic == "EARNINGS") {
        kEarningsExplained(Stores()).SetIfAbsent(1);
    }
    firstTimeButtons->SetActive(firstTime);
    regularButtons->SetActive(!firstTime);
}

void CoachTalkManager::BeginSpeech() {
    // `speaking` is not cleared again, so a second cue during or after the speech does nothing. An
    // empty list has to stop here because Speak reads topics[0] unasked.
    if (speaking || topics.empty()) return;
    speaking = true;
    Run(Speak(), EndsWhen::Destroyed);
}

Routine CoachTalkManager::Speak() {
    // Moves the index on before the clip starts, so while a topic is spoken `currentTopicIndex`
    // already names the next one. Returns the seconds to wait, 0 for a topic without a clip.
    const auto play = [this](const Topic& topic) -> float {
        currentTopic = topic.name;
        ++currentTopicIndex;
        if (!topic.clip) return 0.0f;
        if (audioGO) audioGO->PlayClip(topic.clip);
        return topic.clip->Length();
    };
    float length = play(topics[0]);
    // This turn runs on its own timer, counted from the start of the opening line, and does not
    // hold up the speech.
    if (rotate)
        After(
            kTurnAfterOpening, [this] { TurnBoard(); }, EndsWhen::Destroyed);
    co_await Seconds(length);
    // With the index starting at 0, the opening line has raised it to 1, so the loop begins at
    // topics[1] and ends when the index leaves the list.
    while (topics.HasIndex(currentTopicIndex)) {
        length = play(topics[currentTopicIndex]);
        if (!speechAnimator->GetBool("Talk")) speechAnimator->SetTrigger("Talk");
        BoardChange(currentTopic);
        // The talking pose ends with the clip and the next topic waits a little longer: after a 5
        // s clip the pose stops at 5 s and the next clip starts at 5.3 s. Without that gap the
        // stop could land on the new topic's "Talk".
        After(
            length,
            [this] {
                speechAnimator->SetTrigger("StopTalk");
                speechAnimator->SetBool("Talk", false);
            },
            EndsWhen::Destroyed);
        co_await Seconds(length + kGapAfterTopic);
    }
    speechAnimator->SetTrigger("Smile");
    finished = true;
}

void CoachTalkManager::TurnBoard() {
    // A coach without a turner still changes his pictures, only without the turning movement.
    if (!boardTurner) return;
    // The boards fold shut and open on their new face.
    Tween(1.0f, -1.0f, kTurnSeconds, [turner = boardTurner](float x) {
        // The width follows |x|: 1 at the start, 0 in the middle, 1 again at the end, so the
        // boards are never mirrored. The handle is copied and tested at each step because the
        // turner may be gone before the tween ends.
        if (turner) turner->SetLocalScale({std::abs(x), 1.0f, 1.0f});
    });
}

void CoachTalkManager::ShowOn(Image& board, int topic, bool additional) {
    // An index outside the list leaves the board's present picture in place.
    if (!topics.HasIndex(topic)) return;
    board.picture = additional ? topics[topic].additionalSprite : topics[topic].sprite;
}

void CoachTalkManager::BoardChange(const std::string& name) {
    // Stored before the lookup, so the first topic after the opening line already marks the career
    // talk as heard, whether or not its name is in the table.
    if (mainTopic == "CAREER") kCareerExplained(Stores()).Set(true);
    for (const BoardStep& step : kBoardSteps) {
        // Both names must match, since "Outro" occurs under all four subjects. A topic missing
        // from the table neither turns nor changes a board.
        if (step.subject != mainTopic || step.topic != name) continue;
        TurnBoard();
        switch (step.move) {
            case BoardMove::OnBoard1:
            case BoardMove::OnBoard1ThenMore:
                board1->Owner().Show();
                ShowOn(*board1, step.index);
                // The delay counts from the start of the topic, not from the end of its clip. The
                // index is copied into the callback, which then uses the same topic's second
                // picture.
                if (step.move == BoardMove::OnBoard1ThenMore)
                    After(
                        kAnotherBoardDelay,
                        [this, index = step.index] {
                            TurnBoard();
                            board2->Owner().Show();
                            ShowOn(*board2, index, true);
                        },
                        EndsWhen::Destroyed);
                break;
            case BoardMove::OnBoard2:
                board2->Owner().Show();
                ShowOn(*board2, step.index);
                break;
            case BoardMove::Close:
                board2->Owner().Hide();
                // Board 1 outlasts board 2 by this delay and goes with a turn of its own.
                After(
                    kEndBoardDelay,
                    [this] {
                        TurnBoard();
                        board1->Owner().Hide();
                    },
                    EndsWhen::Destroyed);
                break;
            case BoardMove::LastOnBoard2: ShowOn(*board2, step.index); break;
            case BoardMove::LastOnBoard1: ShowOn(*board1, step.index); break;
        }
        return;
    }
}

RC_COMPONENT(SpeechTriggers) {
    RC_FIELDS(manager);
    RC_OPERATIONS(StartTalking);
}

void SpeechTriggers::StartTalking() {
    if (const Handle<Animator> animator = Owner().Get<Animator>()) animator->SetTrigger("Talk");
    // Runs even when the coach has no animator. Entering the animator state again is harmless to
    // the speech, as BeginSpeech ignores repeats.
    manager->BeginSpeech();
}

}  // namespace game
