/*
 * Declares Probe, its Stop record and Needy, so that scene text can fill their fields and call
 * Probe's operations by name.
 */
#include "engine/core/probe.h"

#include "engine/core/declare.h"

namespace engine {

RC_RECORD(Probe::Stop) {
    RC_FIELDS(mark, seconds);
}

RC_COMPONENT(Probe) {
    RC_FIELDS(number, notesFrames, notesPhysics, ease, color, stops, done);
    RC_OPTIONAL(partner);
    RC_OPERATIONS(Note, Double, TouchPartner);
}

RC_COMPONENT(Needy) {
    RC_FIELDS(Lamp, probe);
}

}  // namespace engine
