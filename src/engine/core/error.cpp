/*
 * Turns an empty handle or a bad list index into a StepError that ends the current step.
 */
#include "engine/core/error.h"

#include "engine/core/handle.h"
#include "engine/core/list.h"

namespace engine {

void FailEmptyHandle() {
    Fail("an empty reference was used");
}

void FailIndex(std::ptrdiff_t index, std::size_t size) {
    Fail("index {} is outside a list of {}", index, size);
}

}  // namespace engine
