#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

using Form = std::vector<FormField>;

/// The URL-encoded body of a post, with the fields in their order.
std::string EncodeForm(const Form& form);

/// Nothing if an escape is malformed or there are more than `maxFields`.
std::optional<Form> DecodeForm(std::string_view body, std::size_t maxFields);

}  // namespace engine
