/*
 * Sets an opponent's attributes in relation to the player's, either by copying each one times a
 * factor or by scaling the opponent's own to a wanted total. The mode's traits choose the way and
 * the source of the factor. Ladder modes also write to storage, so one call can change what the
 * next reads.
 */
#include "game/versus/versus_opponent.h"

#include "engine/core/random.h"
#include "game/core/mode_table.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"
#include "game/leagues/competition_files.h"
#include "game/multiplayer/online_bout_records.h"

namespace game {
namespace {

using engine::Storage;

constexpr int kLadderStages = 8;

/// By stage, the share by which a ladder's opponent is stronger than the player.
struct Window {
    // A negative share makes the opponent weaker: -0.20 against a player total of 1000 asks for
    // 800.
    float low, high;
};
using Windows = std::array<Window, kLadderStages>;
// clang-format off
constexpr Windows kWideWindows{{{-0.20f, -0.15f}, {-0.10f, -0.05f}, {-0.05f, -0.01f}, {0.00f, 0.05f},
                                  {0.10f, 0.15f},   {0.15f, 0.20f},   {0.20f, 0.25f},   {0.30f, 0.50f}}};
constexpr Windows kRisingWindows{{{0.00f, 0.04f}, {0.04f, 0.08f}, {0.08f, 0.12f}, {0.16f, 0.20f},
                                       {0.20f, 0.24f}, {0.24f, 0.28f}, {0.28f, 0.32f}, {0.32f, 0.36f}}};
// clang-format on
constexpr std::array<float, kLadderStages> kLadderMultipliers{1.0f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f, 1.35f};
constexpr std::array kTournamentMultipliers{1.1f, 1.2f, 1.3f};

bool IsLadderStage(int stage) {
    return stage >= 0 && stage < kLadderStages;
}

void Mirror(const FighterStats& player, float factor, FighterStats& opponent) {
    for (Attribute attribute : kAttributes) opponent[attribute] = player[attribute] * factor;
}

// Keeps the opponent's proportions: going from 500 to 600 applies a factor of 1.2. The check
// avoids dividing by zero.
void ScaleToTotal(float total, FighterStats& opponent) {
    if (opponent.Total() > 0.0f) opponent.ScaleAttributes(total / opponent.Total());
}

// Draws only when the stage differs from the last one stored for this weight class, so reopening a
// stage keeps its offset, while leaving for another and coming back draws again. The mode must
// have run files, as the result is dereferenced unchecked.
float LadderOffset(Storage& stores, engine::Random& random, GameMode ladder, const Windows& windows) {
    const int stage = kSelectedChallengeStage(stores).Get();
    const RunFiles run = *RunFiles::Of(stores, ladder);
    const engine::Slot<float> offset = run.Strength();
    if (IsLadderStage(stage) && stage != kLastOpponentStage(stores, run.WeightClass()).Get())
        offset.Set(random.Real(windows[stage].low, windows[stage].high));
    // Has to follow the comparison above; set earlier, the stages would match and nothing would be
    // drawn.
    kLastOpponentStage(stores, run.WeightClass()).Set(stage);
    return offset.Find().value_or(0.0f);
}

// A valid stage overwrites the stored factor on each call; any other stage reuses what the slot
// holds.
float LadderMultiplier(Storage& stores, GameMode ladder) {
    const int stage = kSelectedChallengeStage(stores).Get();
    const engine::Slot<float> multiplier = RunFiles::Of(stores, ladder)->Strength();
    if (IsLadderStage(stage)) multiplier.Set(kLadderMultipliers[stage]);
    return multiplier.Get();
}

// Stages 0 and 1 both give 1.051, and stages past the last bout add nothing more.
float PlayOffMultiplier(int stage) {
    constexpr float kBase = 1.05f, kPerStage = 0.001f;
    return kBase + kPerStage * std::clamp(stage, 1, kPlayOffBouts);
}

}  // namespace

// The mirroring cases start from the player's record, the scaling ones from the shown total, which
// includes the permanent boost.
void SizeUpOpponent(Storage& stores, engine::Random& random, GameMode mode, VersusPlayer player,
                    FighterStats& opponent) {
    switch (TraitsOf(mode).sizeUp) {
        case SizeUp::MirrorRunStrength:
            return Mirror(player.record, RunFiles::Of(stores, mode)->Strength().Get(), opponent);
        case SizeUp::MirrorLadderStage: return Mirror(player.record, LadderMultiplier(stores, mode), opponent);
        case SizeUp::ScaleWideWindows:
            return ScaleToTotal(player.shownTotal * (1.0f + LadderOffset(stores, random, mode, kWideWindows)),
                                opponent);
        case SizeUp::ScaleRisingWindows:
            return ScaleToTotal(player.shownTotal * (1.0f + LadderOffset(stores, random, mode, kRisingWindows)),
                                opponent);
        case SizeUp::ScalePlayOffStage:
            return ScaleToTotal(player.shownTotal * PlayOffMultiplier(kSelectedPlayOffStage(stores).Get()), opponent);
        case SizeUp::MirrorBracketRound: {
            const int stage =
                std::clamp<int>(kSelectedTournamentStage(stores).Get(), 0, kTournamentMultipliers.size() - 1);
            return Mirror(player.record, kTournamentMultipliers[stage], opponent);
        }
        case SizeUp::None: return;
    }
}

void SizeUpOnlineOpponent(Storage& stores, float base, const FighterStats& player, FighterStats& opponent) {
    constexpr float kLeastTotal = 800.0f, kGreatestTotal = 20000.0f, kLeastShown = 100.0f;
    Mirror(player, base, opponent);
    const float total = opponent.Total();
    const float allowed = std::clamp(total, kLeastTotal, kGreatestTotal);
    const FighterFile file(stores, kOnlineOpponent);
    for (Attribute attribute : kAttributes) {
        // Outside the limits the player's proportions are dropped and the allowed total is split
        // evenly: a mirrored total of 500 becomes 800 in equal shares.
        if (allowed != total) opponent[attribute] = allowed / kAttributes.size();
        file[attribute].Set(opponent[attribute]);
        // The floor comes after the fighter file is written, so an attribute of 60 is stored there
        // as 60 but shown as 100.
        opponent[attribute] = std::max(opponent[attribute], kLeastShown);
        OnlineShownAttribute(stores, attribute).Set(opponent[attribute]);
    }
    kOnlineStrengthMultiplier(stores).Set(base);
}

}  // namespace game
