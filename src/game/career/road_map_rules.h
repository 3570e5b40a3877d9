#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct FighterStats;

inline constexpr int kBoutsPerPage = 10;
inline constexpr int kCareerPages = 20;
inline constexpr int kCareerBouts = kBoutsPerPage * kCareerPages;
/// Earlier stages are fought under street rules.
inline constexpr int kFirstRingStage = 100;

/// Where a stage lies on the road map.
struct RoadMapPlace {
    int page = 0;
    int slot = 0;

    bool operator==(const RoadMapPlace&) const = default;
};

/// The ten stages past the last bout stay on the last page; later ones have no place.
std::optional<RoadMapPlace> PlaceOfStage(int stage);

/// The bouts of `page` that a career at `stage` has won: negative before the page is reached, and past a page's worth
/// after it.
constexpr int BoutsWonOnPage(int stage, int page) {
    return stage - page * kBoutsPerPage;
}

/// The page that the road map opens at: the one that a waiting gate closes, or else the next bout's.
constexpr int OpeningPage(int stage, bool atGate, int nextBoutPage) {
    return atGate ? stage / kBoutsPerPage - 1 : nextBoutPage;
}

/// Where the airplane stands across the panel of `page`, from 0 to 1; it flies the same way on every tenth page.
constexpr float AirplaneAt(int page) {
    return page % kBoutsPerPage / (kBoutsPerPage - 1.0f);
}

/// Whether an event stands between the previous bout and this stage.
constexpr bool IsGateStage(int stage) {
    return stage > 0 && stage <= kCareerBouts && stage % kBoutsPerPage == 0;
}

/// The fifth and the tenth bout of a page open with a press conference.
constexpr bool IsPressSlot(int slot) {
    return slot % 5 == 4;
}

/// The scene in which the two fighters meet before the bout of `stage`.
std::string_view PreFightScene(int stage);

/// The opponent of `stage` as the screens before the bout bill it. In the bout itself, street opponents and the last of
/// each page are somewhat stronger. A stage outside the career is billed as its nearer end.
FighterStats BilledCareerOpponent(const FighterStats& stock, int stage);

/// How hard opponents hit: one straight ramp over the street stages and another over the ring stages.
struct StrengthCurve {
    float streetMin = 1.0f;
    float streetMax = 1.0f;
    float ringMin = 1.0f;
    float ringMax = 1.0f;

    /// Goes on rising past the last bout.
    float At(int stage) const;
};

/// The opponent list of a career that was written when the road map had fewer pages, grown by `added` bouts: the
/// store's lightweights from the weakest up, over again if need be, and `finalOpponent` last. `standIn` replaces the
/// career fighter among them. Empty when no store fighter qualifies.
std::vector<std::string> ExpandedOpponents(std::vector<std::string> opponents, int added,
                                           std::span<const FighterStats* const> templates,
                                           std::string_view careerFighter, const FighterStats& standIn,
                                           const FighterStats& finalOpponent);

/// What the road map's reward box holds.
struct BoxReward {
    int trainingTickets = 0;
    int gold = 0;
    int boosts = 0;

    bool operator==(const BoxReward&) const = default;
};

/// Boxes are counted in fives of stages.
inline constexpr int kStagesPerBoxEntry = 5;

BoxReward CareerBoxReward(int stage);

/// Whether a box waits at `stage`, given the entry of the box that was opened last.
constexpr bool IsBoxDue(int stage, int openedEntry) {
    return openedEntry < stage / kBoutsPerPage;
}

}  // namespace game
