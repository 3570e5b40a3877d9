#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

/// The direction of includes in src/: app -> game -> engine, and between the game's feature folders only through
/// core, util, records and rules. A feature may use another feature's component only where the lists below say so.
namespace {

namespace fs = std::filesystem;

/// The feature folders whose components make up the fight scene together: the scene hands each component a `bout`
/// that holds the others, so they call one another freely.
const std::set<std::string> kFightScene = {"combat", "fight",    "moves",    "presentation", "results",
                                           "sound",  "training", "tutorial", "venues"};

/// Components that any screen places or calls, as a kit: the scene loader and its screens, the button sound, the
/// switch, the music, the cloud save, the balance displays, the store's cards and grids, the achievements, the timed
/// slot's view, and a fighter's card, stand, list, face and row of special abilities.
const std::set<std::string> kKits = {
    "game/backend/database_first_session_manager.h",
    "game/backend/upload_db.h",
    "game/economy/currency_displays.h",
    "game/economy/store_parts.h",
    "game/fighter/facial_morphs.h",
    "game/fighter/fighter_card.h",
    "game/fighter/fighter_stand.h",
    "game/fighter/load_custom_players.h",
    "game/moves/ability_rows.h",
    "game/services/play_achievements.h",
    "game/shell/dynamic_performance_manager.h",
    "game/shell/load_level.h",
    "game/shell/loading_screen.h",
    "game/shell/music.h",
    "game/shell/play_single_audio.h",
    "game/shell/ui/switches.h",
    "game/timing/slot_view.h",
};

struct Exception {
    /// A file, or a folder ending in '/'.
    std::string from;
    std::string to;
};

/// The rest, each still to be taken apart: a screen that finds another screen's component to read what it shows.
const Exception kExceptions[] = {
    // The pause panel of the fight scene lives with the options, and the scene loader ends the bout's slow motion.
    {"game/shell/fight_options.cpp", "game/"},
    {"game/shell/load_level.cpp", "game/fight/start_script.h"},
    // A fight double greets with the controller's glove sound.
    {"game/fighter/fight_doubles.cpp", "game/combat/controller.h"},
    // The boost screen and the inventory find the fighter on show in the face-off or the versus screen.
    {"game/moves/boosts.cpp", "game/career/load_career_fighters.h"},
    {"game/moves/boosts.cpp", "game/versus/selection_scene.h"},
    {"game/appearance/inventory_item.cpp", "game/versus/selection_scene.h"},
    // The versus screen shows the inventory's slots, the cinematic's rivals flag and the boost panel.
    {"game/versus/versus_side.cpp", "game/appearance/inventory_item.h"},
    {"game/versus/fighter_info.cpp", "game/career/cinematic_script.h"},
    {"game/versus/selection_scene.cpp", "game/moves/boosts.h"},
    // The main menu, where a returning player lands, takes the daily ladder through its steps.
    {"game/shell/main_menu.cpp", "game/career/daily_reward.h"},
    // The cloud's equipment channel redresses the fighter on show.
    {"game/backend/sync/equipment_channel.cpp", "game/appearance/skin_script.h"},
    // The online search dresses the opponent that it generates from the cosmetic catalogue.
    {"game/multiplayer/online_search.cpp", "game/appearance/skin_script.h"},
    // The medical centre's wards are a centre of timed slots like the buff and training centres.
    {"game/career/medical_center.h", "game/facilities/facility_centre.h"},
    // The device sync lists the cosmetics that everyone has from the start, as the catalogue marks them.
    {"game/backend/device_sync.cpp", "game/appearance/skin_script.h"},
    // The Hall of Fame stages the copies of the champion and the trophy giver that the suit dresser has dressed.
    {"game/career/ceremonies.cpp", "game/fighter/menu_fighters.h"},
};

struct Source {
    std::string text;
    std::vector<std::string> includes;
};

std::map<std::string, Source> ReadSources(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re", std::regex::multiline);
    std::map<std::string, Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        Source& source = sources[fs::relative(entry.path(), root).generic_string()];
        source.text = text.str();
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), kInclude), end; it != end; ++it)
            source.includes.push_back((*it)[1]);
    }
    return sources;
}

/// The headers that declare a class deriving, however indirectly, from the engine's `Component`.
std::set<std::string> ComponentHeaders(const std::map<std::string, Source>& sources) {
    static const std::regex kDerived(R"((?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:\w+::)*(\w+))");
    std::map<std::string, std::string> baseOf;
    std::map<std::string, std::vector<std::string>> classesIn;
    for (const auto& [path, source] : sources) {
        if (!path.ends_with(".h")) continue;
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), kDerived), end; it != end; ++it) {
            baseOf[(*it)[1]] = (*it)[2];
            classesIn[path].push_back((*it)[1]);
        }
    }
    std::set<std::string> components = {"Component"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, base] : baseOf)
            if (components.contains(base)) grew |= components.insert(name).second;
    }
    std::set<std::string> headers;
    for (const auto& [path, classes] : classesIn)
        for (const std::string& name : classes)
            if (components.contains(name)) headers.insert(path);
    return headers;
}

/// "game/leagues/x.h" -> "leagues"; empty outside the game's folders.
std::string FeatureOf(const std::string& path) {
    if (!path.starts_with("game/")) return "";
    const std::size_t slash = path.find('/', 5);
    return slash == std::string::npos ? "" : path.substr(5, slash - 5);
}

/// The index in `kExceptions` of the entry that lets `from` include `to`.
std::optional<std::size_t> ExceptionFor(const std::string& from, const std::string& to) {
    for (std::size_t i = 0; i < std::size(kExceptions); ++i) {
        const Exception& exception = kExceptions[i];
        const bool fromMatches =
            exception.from.ends_with('/') ? from.starts_with(exception.from) : from == exception.from;
        if (fromMatches && to.starts_with(exception.to)) return i;
    }
    return std::nullopt;
}

/// What is wrong with `from` including `to`; empty if nothing.
std::string Fault(const std::string& from, const std::string& to, const std::set<std::string>& components) {
    const auto under = [](const std::string& path, std::initializer_list<const char*> roots) {
        return std::ranges::any_of(roots, [&](const char* root) { return path.starts_with(root); });
    };
    if (from.starts_with("engine/") && under(to, {"game/", "devtools/", "app/", "server/"}))
        return "the engine knows nothing of the game";
    if (from.starts_with("game/") && under(to, {"devtools/", "app/"})) return "the game stands below the program";
    if (from.starts_with("game/core/") && to.starts_with("game/") && !to.starts_with("game/core/"))
        return "core stands on the engine alone";

    const std::string feature = FeatureOf(from), used = FeatureOf(to);
    if (feature.empty() || used.empty() || feature == used || used == "core" || used == "util") return "";
    if (!components.contains(to) || kKits.contains(to) || ExceptionFor(from, to)) return "";
    if (kFightScene.contains(feature) && kFightScene.contains(used)) return "";
    return "a feature uses another feature's records and rules, not its components";
}

TEST(Layers, IncludesPointDownAndFeaturesMeetThroughRecordsAndRules) {
    const auto sources = ReadSources(RINGCRAFT_SOURCE_ROOT);
    ASSERT_GT(sources.size(), 500u) << "the sources were not found at " << RINGCRAFT_SOURCE_ROOT;
    const std::set<std::string> components = ComponentHeaders(sources);
    ASSERT_TRUE(components.contains("game/results/win_board.h")) << "components are no longer recognised";

    std::set<std::size_t> needed;
    for (const auto& [path, source] : sources) {
        for (const std::string& include : source.includes) {
            if (const std::string fault = Fault(path, include, components); !fault.empty())
                ADD_FAILURE() << path << " includes " << include << ": " << fault;
            const std::string feature = FeatureOf(path), used = FeatureOf(include);
            if (feature != used && components.contains(include) && !kKits.contains(include))
                if (const auto exception = ExceptionFor(path, include)) needed.insert(*exception);
        }
    }
    for (std::size_t i = 0; i < std::size(kExceptions); ++i)
        EXPECT_TRUE(needed.contains(i)) << kExceptions[i].from << " -> " << kExceptions[i].to
                                        << " is needed no longer: take it off the list";
}

TEST(Layers, TheRulesCatchAWrongInclude) {
    const std::set<std::string> components = {"game/combat/health_script.h", "game/leagues/league_table.h",
                                              "game/versus/selection_scene.h"};
    const std::pair<const char*, const char*> wrong[] = {
        {"engine/ui/text.cpp", "game/core/game_mode.h"},
        {"game/fight/start_script.cpp", "devtools/console/console.h"},
        {"game/core/mode_table.cpp", "game/leagues/league_records.h"},
        {"game/leagues/cup.cpp", "game/versus/selection_scene.h"},
        {"game/career/career.cpp", "game/combat/health_script.h"},
    };
    for (const auto& [from, to] : wrong) EXPECT_NE(Fault(from, to, components), "") << from << " -> " << to;

    const std::pair<const char*, const char*> right[] = {
        {"game/leagues/cup.cpp", "game/core/mode_table.h"},
        {"game/versus/selection_scene.cpp", "game/leagues/league_records.h"},
        {"game/results/ending.cpp", "game/combat/health_script.h"},
        {"game/career/career.cpp", "game/shell/load_level.h"},
        {"game/shell/ui/buttons.cpp", "game/shell/load_level.h"},
        {"app/main.cpp", "game/core/game_mode.h"},
    };
    for (const auto& [from, to] : right) EXPECT_EQ(Fault(from, to, components), "") << from << " -> " << to;
}

}  // namespace
