#pragma once

#include "engine/core/declare.h"
#include "game/facilities/facility_centre.h"
#include "game/timing/timer_declare.h"

/// How content writes a centre's terms. Include it from .cpp files only.
namespace game {

RC_RECORD(FacilityTerms) {
    RC_FIELDS(blueprints, gold, yield, period, claimLock);
}

}  // namespace game
