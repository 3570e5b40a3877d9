#pragma once

#include "engine/core/declare.h"
#include "engine/ui/notation.h"
#include "engine/ui/table.h"

/// How content writes a table's columns, for a component that keeps columns of its own. Include it from .cpp files
/// only.
namespace engine {

RC_RECORD(TableColumn) {
    RC_FIELDS(caption, width, align, picture);
}

}  // namespace engine
