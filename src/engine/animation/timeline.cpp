/*
 * Advances a clock each frame and runs the cues it has passed, then stops or, with a period,
 * begins another lap.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/core/declare.h"

namespace engine {

RC_RECORD(Timeline::Cue) {
    RC_FIELDS(at, run);
}

RC_COMPONENT(Timeline) {
    RC_FIELDS(cues, playOnEnable, period);
    RC_OPERATIONS(Play, Stop);
}

void Timeline::Play() {
    // Cues at the same time keep their listed order.
    std::ranges::stable_sort(cues, {}, &Cue::at);
    time = 0.0f;
    nextCue = 0;
    playing = true;
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::OnFrame() {
    time += Time().Delta();
    // A cue may stop the timeline or hide its object.
    while (playing && ActiveAndEnabled()) {
        if (nextCue < cues.Count()) {
            if (cues[nextCue].at > time) return;
            // A copy, since the call may change `cues`.
            const Actions run = cues[nextCue++].run;
            run();
            // Only a Play within the call sets this back to 0; the new run then waits for the next
            // frame.
            if (nextCue == 0) return;
        } else if (period <= 0.0f) {
            playing = false;
        } else if (time >= period) {
            // The excess carries over: with a period of 2, a time of 2.1 becomes 0.1.
            time -= period;
            nextCue = 0;
        } else {
            return;
        }
    }
}

}  // namespace engine
