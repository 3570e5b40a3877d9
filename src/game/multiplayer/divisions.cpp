/*
 * Decodes the ladder's rows from YAML into Division records, requiring a name and steps and
 * leaving icon and colour optional.
 */
#include "game/multiplayer/divisions.h"

#include "engine/core/declare.h"

namespace game {

RC_RECORD(Division) {
    RC_FIELDS(divisionName, stepsRequired);
    RC_OPTIONAL(icon, color);
}

engine::List<Division> LoadDivisions(engine::Resources& resources) {
    return engine::Decode<engine::List<Division>>(resources.Yaml("multiplayer/divisions.yaml"), {resources.GetWorld()});
}

}  // namespace game
