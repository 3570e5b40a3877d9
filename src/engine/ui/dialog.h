#pragma once

#include "engine/core/actions.h"
#include "engine/ui/effects.h"

namespace engine {

/// Lets the buttons inside a window close it without knowing its name.
///
/// A window that opens by itself (`waits`) takes its turn among the others of its kind: while one of them is up, it
/// stays unseen and lets fingers through, and it comes up once those before it have gone. They come by `turn`, lowest
/// first, and in the order in which they were shown; one shown in the frame in which another came up may still go
/// before it. Each time it comes up it swallows the taps of its first moment, since those were aimed at what lay
/// beneath it a moment before.
class Dialog : public Effect {
public:
    /// How long a window that opened by itself ignores taps.
    static constexpr double kSettleSeconds = 0.4;

    Actions closed;
    bool waits = false;
    int turn = 0;

    void Open() { Owner().Show(); }
    void Close() {
        Owner().Hide();
        closed();
    }
    /// Shown, and not waiting for its turn.
    bool IsUp() const { return Owner().Active() && !waiting; }

    void Apply(Look& look) const override;

private:
    friend class DialogTurns;

    void OnEnable() override;
    void OnDisable() override;
    /// Its turn has come.
    void ComeUp();

    bool waiting = false;
    double cameUp = 0.0;
    std::int64_t cameUpInFrame = -1;
};

}  // namespace engine
