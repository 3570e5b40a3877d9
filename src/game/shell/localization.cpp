/*
 * Translates in three steps: a text becomes a key, the key a line number, and the number a line in
 * the chosen language's file. The key file has to be read first; until then each text comes back
 * as it was. Reading the keys and selecting a language both end by handing the translation service
 * a new lookup. That lookup holds a pointer to this object, which must therefore outlive its use.
 */
#include "game/shell/localization.h"

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/translation.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

using namespace engine;

int KnownOrEnglish(int language) {
    return language >= 0 && language < std::ssize(kLanguages) ? language : 0;
}

}  // namespace

std::string Localization::GetKey(std::string_view text) {
    constexpr int kKeyUnits = 50;
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    std::u32string key;
    int units = 0;
    for (char32_t code : DecodeUtf8(text)) {
        // Code points above 0xFFFF take two UTF-16 units. One that would cross the limit is left
        // out whole: after 49 units it would make 51, so the key ends at 49.
        units += code > kLastSingleUnit ? 2 : 1;
        if (units > kKeyUnits) break;
        key += code;
    }
    return std::string(Trim(EncodeUtf8(key)));
}

std::string Localization::GetString(std::string_view text, int forceLanguage) const {
    // A line of the key file cannot hold a line break, so it holds the mark instead.
    const auto found = LocalizationDic.find(GetKey(ReplaceAll(text, "\n", kLineBreakMark)));
    if (found == LocalizationDic.end()) return std::string(text);
    const int language = forceLanguage == kSelected ? selected : KnownOrEnglish(forceLanguage);
    const std::vector<std::string>& lines = LinesOf(language);
    const std::size_t line = found->second;
    return ReplaceAll(line < lines.size() ? lines[line] : keys[line], kLineBreakMark, "\n");
}

void Localization::SelectLanguage(int language) {
    // Keeps `selected` a valid index, which `LinesOf` relies on when it indexes its arrays
    // unchecked.
    selected = KnownOrEnglish(language);
    Announce();
}

void Localization::RestoreLanguage() {
    if (const auto stored = kSelectedLanguage(world.Service<Storage>()).Find()) SelectLanguage(*stored);
}

std::vector<std::string> Localization::ReadTextInResourcesByLine(std::string_view name) const {
    const std::string file = fmt::format("{}{}{}", kLocalizationFolder, name, kLocalizationExtension);
    const std::optional<std::string> text = world.Service<Resources>().ReadBytes(file);
    return text ? Split(*text, '\n') : std::vector<std::string>();
}

void Localization::ReadLocalizationFiles() {
    LocalizationDic.clear();
    // The cached lines match the old key file's numbering, so they have to go with it.
    languageLines.fill(std::nullopt);
    keys = ReadTextInResourcesByLine(kLocalizationKeyFile);
    for (std::size_t line = 0; line < keys.size(); ++line) {
        keys[line] = GetKey(keys[line]);
        // A blank line gets no entry but still counts, so that the keys after it keep the same
        // line numbers as their translations.
        if (!keys[line].empty()) LocalizationDic[keys[line]] = line;
    }
    Announce();
}

const std::vector<std::string>& Localization::LinesOf(int language) const {
    std::optional<std::vector<std::string>>& lines = languageLines[language];
    // A file that is not there is remembered as an empty list, so it is not looked for again at
    // each text.
    if (!lines) lines = ReadTextInResourcesByLine(kLanguages[language]);
    return *lines;
}

void Localization::Announce() {
    world.Service<Translation>().SetLookup([this](std::string_view english) { return GetString(english); });
}

}  // namespace game
