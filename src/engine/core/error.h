#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

/// Ends the current step or routine. The world logs it with object and component, and carries on with the next step.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) {
    throw StepError(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace engine
