/*
 * Gives the core tests components whose life can be read back: a Probe appends its steps to the
 * shared Diary, and a test takes the text to compare it. Needy holds only references, for testing
 * how those are filled.
 */
#pragma once

#include <string>

#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace engine {

/// What the probes of a world have done, in order.
struct Diary {
    // Leaves the diary empty, so that a second Take returns only what came in between.
    std::string Take() { return std::exchange(text, {}); }
    void Note(const std::string& entry) { text += (text.empty() ? "" : " ") + entry; }

    std::string text;
};

/// Notes each step of its life as "name.step".
class Probe : public Component {
public:
    struct Stop {
        Handle<Object> mark;
        float seconds = 0.0f;
    };

    void Note(const std::string& what) const { Service<Diary>().Note(Owner().name + "." + what); }
    int Double(int value) const { return 2 * value; }
    // An empty partner raises an error here, which ends the routine that called.
    void TouchPartner() const { partner->Note("touched"); }

    int number = 0;
    bool notesFrames = false;
    bool notesPhysics = false;
    Ease ease = Ease::Linear;
    Color color;
    List<Stop> stops;
    Handle<Probe> partner;
    Actions done;

private:
    void OnWake() override { Note("wake"); }
    void OnSceneLoaded() override { Note("loaded"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override {
        if (notesPhysics) Note("physics");
    }
    void OnFrame() override {
        if (notesFrames) Note("frame");
    }
    void OnDestroy() override { Note("destroy"); }
};

/// Has only required references.
class Needy : public Component {
public:
    Handle<Object> Lamp;
    Handle<Probe> probe;
};

}  // namespace engine
