/*
 * Gathers the English texts that players can read and holds them against the language files. One
 * rule adds each scene's widget texts to the `ShownTexts` service, and another tries the scene's
 * labels in each language for glyphs and size. The end rule adds the texts of content files,
 * templates, sources and flags, and only then looks for clashing keys and missing translations,
 * because both checks read the map that the earlier steps fill.
 */
#include "devtools/shown_texts.h"

#include <fstream>
#include <regex>
#include <set>

#include "engine/core/content_check.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/text/markup.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/shell/localization.h"

namespace devtools {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr std::string_view kDevelopersScenes[] = {"ContentTools", "Gallery", "VenueTour"};

// A text with no letter left once its markup is stripped, such as "100", needs no translation and
// is skipped. `emplace` keeps the first place found for a text and ignores later ones.
void Add(World& world, const std::string& text, std::string place) {
    if (std::ranges::any_of(StripMarkup(text), [](unsigned char c) { return std::isalpha(c) != 0; }))
        world.Service<ShownTexts>().places.emplace(text, std::move(place));
}

// A label counts only if it is marked for translation, while a dropdown's options are added
// regardless.
void AddWidgets(Object& root, std::string_view where) {
    root.Visit([&](Object& object) {
        const auto place = [&] { return fmt::format("{}: {}", where, object.Path()); };
        if (const Handle<Text> label = object.Get<Text>(); label && label->translate)
            Add(object.GetWorld(), label->text, place());
        if (const Handle<Dropdown> dropdown = object.Get<Dropdown>())
            for (const std::string& option : dropdown->options) Add(object.GetWorld(), option, place());
    });
}

// Descends through lists and maps to the scalars tagged `!tr`; a map's keys are not looked at.
void AddTagged(World& world, const Node& node) {
    if (node.IsScalar() && node.Tag() == "!tr") Add(world, node.Text(), node.Where());
    if (node.IsList())
        for (const Node& item : node.Items()) AddTagged(world, item);
    if (node.IsMap())
        for (const Node::Entry& entry : node.Entries()) AddTagged(world, entry.value);
}

/// Finds each `Tr("...")`, whose literal may be written in several pieces.
void AddMarked(World& world, const fs::path& file) {
    // Group 1 holds one or more adjacent string literals, escapes included. A call with anything
    // else as its argument, such as a variable, does not match.
    static const std::regex kCall(R"(\bTr\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\))");
    static const std::regex kPiece(R"("(?:[^"\\]|\\.)*")");
    std::ifstream stream(file);
    const std::string code(std::istreambuf_iterator<char>(stream), {});
    if (!Contains(code, "Tr(")) return;
    for (std::sregex_iterator call(code.begin(), code.end(), kCall), end; call != end; ++call) {
        std::string text;
        // Each literal is read as a quoted YAML scalar to resolve its escapes, and the pieces are
        // joined as C++ joins them: `Tr("Well " "done")` gives `Well done`.
        for (std::sregex_iterator piece((*call)[1].first, (*call)[1].second, kPiece); piece != end; ++piece)
            text += Node::Parse(piece->str()).Text();
        Add(world, text, file.filename());
    }
}

/// A fighter's country is shown by the name of its flag.
void AddCountries(World& world) {
    const Node flags = world.Service<Resources>().Yaml("bodies/flags.yaml");
    for (const auto& [country, code] : flags.Entries()) Add(world, country.Text(), country.Where());
}

void AddFromFiles(World& world) {
    Resources& resources = world.Service<Resources>();
    // Resolved to a real path, because the sources are looked for beside it through
    // `parent_path()`.
    const fs::path content = fs::canonical(world.Config().dataDir / "content");
    // A set, so a folder with several YAML files has its templates walked once.
    std::set<fs::path> templateFolders;
    for (const fs::path& file : fs::recursive_directory_iterator(content)) {
        if (file.extension() != ".yaml") continue;
        AddTagged(world, resources.Yaml(file.lexically_relative(content).string()));
        const fs::path folder = file.parent_path().lexically_relative(content / "templates");
        // A folder outside `templates` has a relative path that starts with "..", as
        // `../languages` does.
        if (*folder.begin() != "..") templateFolders.insert(folder);
    }
    for (const fs::path& folder : templateFolders)
        for (const Handle<Object>& pattern : world.Templates(folder.string())) AddWidgets(*pattern, folder.string());

    // An installed game has no sources beside its content.
    std::error_code noSources;
    // Given an error code, the iterator starts at its end for a folder that is not there, instead
    // of throwing.
    for (const fs::path& file : fs::recursive_directory_iterator(content.parent_path() / "src/game", noSources))
        if (file.extension() == ".cpp" || file.extension() == ".h") AddMarked(world, file);
}

/// The table is keyed by the start of a text, so two texts that begin alike would show as one.
void ReportSharedKeys(ContentCheck& check) {
    std::map<std::string, std::string> byKey;
    for (const auto& [text, place] : check.world.Service<ShownTexts>().places) {
        const auto [first, added] = byKey.emplace(game::Localization::GetKey(text), text);
        // Texts that differ only in the white space around them may share a key.
        if (!added && Trim(first->second) != Trim(text))
            check.problems.push_back(
                fmt::format("{}: {} begins like {}", place, AsYamlKey(text), AsYamlKey(first->second)));
    }
}

}  // namespace

// Backslashes are doubled first; done later, that would also double the ones added for quotes and
// line breaks. `say "hi"` becomes `"say \"hi\""`.
std::string AsYamlKey(std::string_view text) {
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

std::map<std::string, std::string> UntranslatedTexts(World& world, std::string_view language) {
    const std::string file = fmt::format("languages/{}.yaml", language);
    if (!world.Service<Resources>().Find(file)) Fail("there is no content/{}", file);
    const Node translations = world.Service<Resources>().Yaml(file);
    std::map<std::string, std::string> missing = world.Service<ShownTexts>().places;
    // Starts from all the collected texts and strikes out the translated ones, so an entry left
    // empty still counts as missing. The key must equal the whole text.
    for (const auto& [english, translation] : translations.Entries())
        if (!translation.Text().empty()) missing.erase(english.Text());
    return missing;
}

RC_CONTENT_RULE(CollectTheScenesTexts, EachScene) {
    if (std::ranges::count(kDevelopersScenes, check.world.SceneName()) == 0)
        AddWidgets(check.world.Scene(), check.world.SceneName());
}

RC_CONTENT_RULE(EveryTextIsLegibleInEveryLanguage, EachScene) {
    constexpr float kSmallestLegibleSize = 13.0f;
    game::Localization& localization = check.world.Service<game::Localization>();
    localization.ReadLocalizationFiles();
    for (const Handle<Text>& label : check.world.Scene().GetAllInChildren<Text>()) {
        // Starting with the empty string skips labels that show nothing, and a text that stays the
        // same in several languages is tried once.
        std::set<std::string> seen{""};
        for (int language = 0; language < std::ssize(game::kLanguages); ++language) {
            localization.SelectLanguage(language);
            if (!seen.insert(label->Shown()).second) continue;
            const std::string text =
                fmt::format("{}: {}: {}", check.world.SceneName(), label->Owner().Path(), AsYamlKey(label->Shown()));
            const float scale = label->FittingScale(SizeOf(label->Owner()));
            if (label->LacksGlyphs()) check.problems.push_back(text + " has a character that no font has");
            // Only a label that has to shrink is noted: size 20 at scale 0.6 comes to 12 and is
            // cramped, at 0.7 it comes to 14 and passes.
            if (scale < 1.0f && scale * label->size < kSmallestLegibleSize) check.notes.push_back("cramped: " + text);
        }
    }
    // Leaves the first language selected for whatever runs next, whichever one the loop ended on.
    localization.SelectLanguage(0);
}

RC_CONTENT_RULE(EveryShownTextIsTranslated, End) {
    AddFromFiles(check.world);
    AddCountries(check.world);
    ReportSharedKeys(check);
    // The first language is passed over, so no file is asked of it. For the others a file that is
    // not there throws and ends the rule.
    for (std::string_view resource : std::span(game::kLanguages).subspan(1)) {
        const std::string_view language = game::LanguageSourceName(resource);
        if (const size_t count = UntranslatedTexts(check.world, language).size(); count > 0)
            check.problems.push_back(
                fmt::format("languages/{0}.yaml: {1} texts are untranslated; see --untranslated {0}", language, count));
    }
}

}  // namespace devtools
