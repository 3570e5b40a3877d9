/*
 * Gathers a material as YAML text, one line for each `Set`, which returns the object so that calls
 * can be chained, until `Write` saves the whole; a later line does not replace an earlier one of
 * the same property.
 */
#include "engine/assets/material_data.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace engine {

MaterialData& MaterialData::Set(const std::string& property, const std::string& word) {
    // `{:?}` puts the word in quotes and escapes special characters, so Skins/Tan is written as
    // "Skins/Tan".
    text += fmt::format("{}: {:?}\n", property, word);
    return *this;
}

MaterialData& MaterialData::Set(const std::string& property, float number) {
    text += fmt::format("{}: {}\n", property, number);
    return *this;
}

MaterialData& MaterialData::Set(const std::string& property, Color color) {
    text += fmt::format("{}: [{}, {}, {}, {}]\n", property, color.r, color.g, color.b, color.a);
    return *this;
}

void MaterialData::Write(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Flushing before the test brings out write errors that would otherwise surface only in the
    // stream's destructor, unnoticed.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
