#pragma once

#include "game/core/game_component.h"
#include "game/training/training_rules.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TrainingSystem;

/// What one drill's screen shows: its clock, bar, points and streak, and the camera and models it needs.
class DrillView : public GameComponent {
public:
    Handle<Text> clockText;
    Handle<Image> bar;
    /// The second bar of the sparring drill, for the blocks.
    Handle<Image> blockBar;
    Handle<Text> pointsText;
    Handle<Text> streakText;
    /// The celebration of a streak, with the word that `allStreakWords` draws.
    Handle<Object> streakPanel;
    Handle<Text> streakWord;
    Handle<Object> pointSlots;
    /// Shown with the drill: its camera and the models it plays on.
    List<Handle<Object>> shown;

    void ShowBar(float fill);
    void ShowPoints(int points);
    void ShowStreak(int streak);
};

/// A marker that runs to and fro along a track, and the zone that a tap must catch it in (the sit-ups and the crunch).
class SlidingMarker : public GameComponent {
public:
    Handle<Object> marker;
    Handle<Object> zone;
    MarkerTrack track;
    float zoneEdge = kSitupZoneEdge;
    /// Track lengths per second is `speed` ÷ the sweep.
    float speed = 0.0f;
    float travelled = 0.0f;
    /// The marker covers the zone, as of this frame.
    bool matchZone = false;
    /// The streak of the crunch zone, which runs on across drills of one visit.
    int crunchCounter = 0;

    void PlaceZone(float edge);

private:
    void OnStart() override { PlaceZone(zoneEdge); }
    void OnFrame() override;
};

/// Equipment held in both hands, such as the barbell: it keeps its grip line, local (0, `gripHeight`, 0) along its X
/// axis, between the holder's fists, following them as he moves.
class HeldInBothHands : public GameComponent {
public:
    float gripHeight = 0.0f;

    /// Takes the fists of `holder`'s skeleton, or lets go when it is empty.
    void Hold(Handle<Object> holder);

private:
    void OnLateFrame() override;

    Handle<Object> leftHand;
    Handle<Object> rightHand;
};

/// On the heavy bag's swinging part: tells the training when the trainee's fist meets it.
class BagContact : public GameComponent {
public:
    Handle<TrainingSystem> training;

private:
    void OnTriggerEnter(Object& other) override;
};

}  // namespace game
