/*
 * Holds the draws and lookups behind the online versus screen as free functions without state of
 * their own. Chance comes in through the `Random` that the caller passes, and tables and windows
 * come in as arguments. `MostCustomMoves` bounds the count that a caller may draw, and
 * `PickOpponentCustomMoves` then spends that count on the caller's own pool.
 */
#include "game/versus/online_versus.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/ui/translation.h"

namespace game {

bool IsCustomMove(const Moves& move) {
    return move.signature || move.specialCombo || move.knockout;
}

const char* CustomMovesCaption(int count) {
    if (count == 0) return engine::Tr("No Custom Moves");
    return count == 1 ? engine::Tr("Custom Move") : engine::Tr("Custom Moves");
}

int MostCustomMoves(const std::vector<int>& byDivision, int division) {
    if (byDivision.empty()) return 0;
    return byDivision[static_cast<std::size_t>(std::clamp(division, 0, static_cast<int>(byDivision.size()) - 1))];
}

void PickOpponentCustomMoves(engine::Random& random, int count, const std::optional<std::string>& rules,
                             std::vector<Moves>& pool, std::vector<Moves>& picked) {
    const bool street = rules == "BRAWLING";
    const bool known = street || rules == "PARAGON";
    const auto draw = [&] { return static_cast<std::size_t>(random.Int(0, static_cast<int>(pool.size()))); };
    const auto isPicked = [&](std::size_t at) {
        return std::ranges::any_of(picked, [&](const Moves& move) { return move.Name == pool[at].Name; });
    };
    const auto take = [&](std::size_t at) {
        picked.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    };
    const auto drop = [&](std::size_t at) { pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at)); };

    // `count` is an upper bound on what is picked. A draw whose name is already picked is repeated
    // once; if that one is picked too, the step is spent with nothing taken.
    for (int step = 0; step < count && !pool.empty(); ++step) {
        std::size_t at = draw();
        if (isPicked(at)) {
            at = draw();
            if (isPicked(at) || !known) continue;
            if (street && pool[at].notBrawling)
                drop(at);
            else
                take(at);
            continue;
        }
        if (!known) continue;
        if (street && pool[at].notBrawling) {
            drop(at);
            // The drop has shifted the pool, so `at` no longer fits and a new index is drawn,
            // provided that something is left.
            if (!pool.empty()) take(draw());
            continue;
        }
        take(at);
    }
}

int OpponentMoveLevel(engine::Random& random, int stage, int average) {
    // Each stage's range, [lowest, past the highest); an average above 1 takes the lower end's place. Stages beyond
    // the table draw as its last.
    constexpr std::array kLowest{1, 2, 2, 3, 3, 4, 5, 6};
    constexpr std::array kPastHighest{7, 8, 11, 11, 11, 11, 11, 11};
    if (stage < 0) return 0;
    const auto row = static_cast<std::size_t>(std::min(stage, static_cast<int>(kLowest.size()) - 1));
    const int lowest = average > 1 ? average : kLowest[row];
    // Keeps the range from being empty: at stage 0 an average of 7 meets the bound of 7 and is
    // returned. At stage 2 an average of 5 draws 5 to 10.
    if (lowest >= kPastHighest[row]) return average;
    return random.Int(lowest, kPastHighest[row]);
}

std::optional<OnlineBooster> OnlineBoosterNamed(std::string_view name) {
    if (name == "STEEL WALL") return OnlineBooster::SteelWall;
    if (name == "RAGING BULL") return OnlineBooster::RagingBull;
    if (name == "GOD MODE") return OnlineBooster::GodMode;
    return std::nullopt;
}

std::vector<OnlineBooster> OpponentBoosters(float difficulty, const server::OnlineSliders& windows, float clubFrom) {
    const float v = difficulty;
    // The order settles overlaps. This window and the next leave out their upper end, so a value
    // on it can fall to a later window; the third includes its end.
    if (windows.steelWallMin <= v && v < windows.steelWallMax) return {OnlineBooster::SteelWall};
    if (windows.ragingBullMin <= v && v < windows.ragingBullMax) return {OnlineBooster::RagingBull};
    if (windows.godModeMin <= v && v <= windows.godModeMax) return {OnlineBooster::GodMode};
    if (v > clubFrom) return {OnlineBooster::RagingBull, OnlineBooster::Club};
    return {};
}

}  // namespace game
