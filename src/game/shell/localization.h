#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/shell/languages.h"

namespace engine {
class World;
}

namespace game {

/// The table of translations and the chosen language; one per world. Texts on screen use it by themselves, so code
/// needs `GetString` only to build one text out of others.
class Localization {
public:
    static constexpr int kSelected = -1;

    explicit Localization(engine::World& world) : world(world) {}

    /// The first 50 UTF-16 units of a text, then trimmed. Texts with one key share one translation.
    static std::string GetKey(std::string_view text);

    /// A text that is not in the table comes back unchanged.
    std::string GetString(std::string_view text, int forceLanguage = kSelected) const;

    int SelectedLanguage() const { return selected; }
    /// An index that is no language means English. Stores nothing.
    void SelectLanguage(int language);
    /// Selects the stored language, if there is one.
    void RestoreLanguage();

    /// Replaces the table with the one in the baked files. A language's own file is read when it is first asked for,
    /// so a start reads the keys and the one language shown.
    void ReadLocalizationFiles();
    std::vector<std::string> ReadTextInResourcesByLine(std::string_view name) const;

private:
    /// Has every text on screen translate itself again.
    void Announce();
    /// The lines of a language's file, read the first time.
    const std::vector<std::string>& LinesOf(int language) const;

    engine::World& world;
    /// Each key's line in the language files; of repeated keys, the last line counts.
    std::unordered_map<std::string, std::size_t> LocalizationDic;
    std::vector<std::string> keys;
    mutable std::array<std::optional<std::vector<std::string>>, kLanguages.size()> languageLines;
    int selected = 0;
};

}  // namespace game
