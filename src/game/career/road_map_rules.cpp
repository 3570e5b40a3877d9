/*
 * Works out the career's road map from a stage number alone: its place, scene, opponents, strength
 * and box reward. The functions keep no state and touch no storage, so the same arguments give the
 * same answer. Stages count from 0, ten to a page, and ring rules begin at stage 100.
 */
#include "game/career/road_map_rules.h"

#include <algorithm>

#include "game/fight/opponent_strength.h"
#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

bool JoinsExpansion(const FighterStats& fighter) {
    return fighter.weightclass == FighterStats::WeightClass::Lightweight && fighter.Avaible_Store &&
           !fighter.Your_Customize_Fighter_LW && !fighter.Not_In_Career;
}

}  // namespace

std::optional<RoadMapPlace> PlaceOfStage(int stage) {
    // Stages 200 to 209 land on page 19 with slots 0 to 9, and 210 has no place. A negative stage
    // keeps its negative slot on page 0.
    if (stage >= kCareerBouts + kBoutsPerPage) return std::nullopt;
    if (stage < 0) return RoadMapPlace{.page = 0, .slot = stage};
    return RoadMapPlace{.page = std::min(stage / kBoutsPerPage, kCareerPages - 1), .slot = stage % kBoutsPerPage};
}

std::string_view PreFightScene(int stage) {
    if (!IsPressSlot(stage % kBoutsPerPage)) return "CareerShow";
    return stage >= kFirstRingStage ? "CareerPress" : "CareerPress 1";
}

FighterStats BilledCareerOpponent(const FighterStats& stock, int stage) {
    FighterStats opponent = stock;
    const float total = CareerOpponentTotal(std::clamp(stage, 0, kCareerBouts), RuleSet::Ring);
    // The scaling brings the stock fighter's total to the stage's total; a total of zero is left
    // alone, as it cannot be divided by.
    if (stock.Total() > 0.0f) opponent.ScaleAttributes(total / stock.Total());
    return opponent;
}

float StrengthCurve::At(int stage) const {
    // A ramp of 100 stages has 99 steps, so stage 0 gives streetMin, 99 streetMax, 100 ringMin and
    // 199 ringMax.
    constexpr float kStepsPerRamp = kFirstRingStage - 1;
    if (stage < kFirstRingStage) return (streetMax - streetMin) / kStepsPerRamp * stage + streetMin;
    return (ringMax - ringMin) / kStepsPerRamp * (stage - kFirstRingStage) + ringMin;
}

std::vector<std::string> ExpandedOpponents(std::vector<std::string> opponents, int added,
                                           std::span<const FighterStats* const> templates,
                                           std::string_view careerFighter, const FighterStats& standIn,
                                           const FighterStats& finalOpponent) {
    std::vector<const FighterStats*> pool;
    std::ranges::copy_if(templates, std::back_inserter(pool), [](auto* fighter) { return JoinsExpansion(*fighter); });
    if (std::erase_if(pool, [&](auto* fighter) { return fighter->Name == careerFighter; }) > 0)
        pool.push_back(&standIn);
    // The result is empty here, not the list that was passed in.
    if (pool.empty() || added < 1) return {};

    // Totals are compared as whole numbers, and the stable sort keeps equal ones in template
    // order.
    std::ranges::stable_sort(pool, {}, [](auto* fighter) { return static_cast<int>(fighter->Total()); });
    // With three in the pool and five added, the picks are 0, 1, 2, 0, 1, and the last then gives
    // way to finalOpponent.
    for (int bout = 0; bout < added; ++bout) opponents.push_back(pool[bout % pool.size()]->Name);
    opponents.back() = finalOpponent.Name;
    return opponents;
}

BoxReward CareerBoxReward(int stage) {
    constexpr int kStreetTitleEntry = 20;
    constexpr int kRingTitleEntry = 26;
    // Stage 12 is entry 2 and gives 150 gold. Entry 19 gives 575, entry 20 gives 2000, entry 26
    // gives 3000, and the others past 20 give 1000.
    const int entry = std::max(stage, 0) / kStagesPerBoxEntry;
    int gold = 1000;
    if (entry < kStreetTitleEntry) gold = 100 + 25 * entry;
    if (entry == kStreetTitleEntry) gold = 2000;
    if (entry == kRingTitleEntry) gold = 3000;
    return {.trainingTickets = entry == 0 ? 100 : 3, .gold = gold, .boosts = 5};
}

}  // namespace game
