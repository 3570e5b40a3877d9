// Turns the translators' files, one map from English for each language, into the line-aligned files that the game
// reads. Where a language has no translation its line is the English text.

#include <fstream>
#include <map>
#include <set>

#include "engine/core/node.h"
#include "engine/core/text.h"
#include "game/shell/languages.h"

namespace {

namespace fs = std::filesystem;
using Phrases = std::map<std::string, std::string>;

// Leaves out empty translations, so that WriteLines finds no entry for them and falls back to the
// English text.
Phrases ReadPhrases(const fs::path& folder, std::string_view language) {
    const fs::path file = folder / fmt::format("{}.yaml", game::LanguageSourceName(language));
    const engine::Node source = engine::Node::Load(file);
    Phrases phrases;
    for (const auto& [english, translation] : source.Entries())
        if (!translation.Text().empty()) phrases[english.Text()] = translation.Text();
    return phrases;
}

void WriteLines(const fs::path& folder, std::string_view name, const std::set<std::string>& keys,
                const Phrases& phrases) {
    std::ofstream file(folder / fmt::format("{}{}", name, game::kLocalizationExtension), std::ios::binary);
    for (const std::string& key : keys)
        file << engine::ReplaceAll(phrases.contains(key) ? phrases.at(key) : key, "\n", game::kLineBreakMark) << '\n';
    // One check after the flush catches both a file that did not open and a write that failed.
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write the file of {}", name));
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: bake-languages PROJECT_DIR OUT_DIR");
    std::map<std::string_view, Phrases> languages;
    std::set<std::string> keys;
    for (std::string_view language : game::kLanguages) {
        languages[language] = ReadPhrases(fs::path(argv[1]) / "content/languages", language);
        // Gathers the phrases of all languages, so one that a single language translates still
        // gets a line in each file. This must be complete before the first file is written.
        for (const auto& phrase : languages[language]) keys.insert(phrase.first);
    }

    const fs::path folder = fs::path(argv[2]) / game::kLocalizationFolder;
    fs::create_directories(folder);
    // With no translations given, each key falls back to itself, which makes this the list of
    // English texts.
    WriteLines(folder, game::kLocalizationKeyFile, keys, {});
    for (const auto& [language, phrases] : languages) WriteLines(folder, language, keys, phrases);
} catch (const std::exception& error) {
    fmt::print(stderr, "bake-languages: error: {}\n", error.what());
    return 1;
}
