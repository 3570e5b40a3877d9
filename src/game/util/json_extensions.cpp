/*
 * Writes JSON documents to files and reads them back, passing the text through `Secrecy` on the
 * way. Saving goes from JSON to text, to its stored form, to the file; loading reverses these
 * steps and parses last. The string pair builds on the document pair, but conceals one member
 * instead of the whole document.
 */
#include "game/util/json_extensions.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace game::JsonExtensions {
namespace {

Path FileOf(const Path& filePath, const std::string& fileName) {
    // The check comes before the path is joined, so a rejected name touches no file.
    if (!engine::IsSafeResourceName(fileName)) engine::Fail("\"{}\" is no file name", fileName);
    return filePath / (fileName + ".json");
}

void SaveJsonToFile(const Path& file, const std::string& text) {
    // The flush pushes buffered text out inside the condition; without it a failed write could go
    // unnoticed until the stream closes.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        engine::LogError("Failed to save JSON file: {}", std::strerror(errno));
}

std::string LoadJsonFile(const Path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) engine::LogError("Failed to read JSON file: {}", std::strerror(errno));
    // A stream that failed to open yields no characters, so the result is an empty string.
    return {std::istreambuf_iterator<char>(input), {}};
}

}  // namespace

void SaveJson(const engine::Json& json, const Path& filePath, const std::string& fileName, const Secrecy& secrecy) {
    SaveJsonToFile(FileOf(filePath, fileName), secrecy.Conceal(engine::JsonText(json)));
}

engine::Json LoadJson(const std::string& fileName, const Path& filePath, const Secrecy& secrecy) {
    const std::string text = secrecy.Reveal(LoadJsonFile(FileOf(filePath, fileName)));
    // Empty text is not valid JSON, so it is caught before the parser can turn it into an error.
    if (text.empty()) return {};
    std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) engine::Fail("{}.json is not JSON", fileName);
    return std::move(*json);
}

void SaveStringJson(const std::string& text, const Path& filePath, const std::string& fileName,
                    const Secrecy& secrecy) {
    // The last `{}` turns encryption off for the document, as the text has been through `Conceal`
    // already.
    SaveJson({{"text", secrecy.Conceal(text)}}, filePath, fileName, {});
}

std::string LoadStringJson(const std::string& fileName, const Path& filePath, const Secrecy& secrecy) {
    return secrecy.Reveal(engine::AsText(engine::Member(LoadJson(fileName, filePath, {}), "text")).value_or(""));
}

}  // namespace game::JsonExtensions
