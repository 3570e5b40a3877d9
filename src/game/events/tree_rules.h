#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/bracket.h"
#include "game/core/game_mode.h"
#include "game/fighter/attributes.h"

/// The arithmetic of the event tree: the ladder's steps, the bracket's computer bouts, the play-off seeding, the
/// ladder's strength curve and the rescale of the player's next bracket opponent.
namespace game {

struct FighterStats;

inline constexpr int kLadderSteps = 7;
inline constexpr int kBracketOpponents = 7;
/// The rounds of an eight-fighter bracket: the quarter-finals, the semi-finals and the final.
inline constexpr int kBracketRounds = 3;
/// The base that a created lightweight is measured against, whatever its template.
inline constexpr float kCreatedFighterBase = 15200.0f;

/// What a player's strength is measured against when an opponent is sized up: the fighter's own template `stock`, or
/// the fixed base of the created lightweight whom every new player starts with. A fighter without a template is
/// measured against the player's own total, so that the opponent keeps its own strength rather than one measured
/// against nothing.
float StrengthBase(const FighterStats& player, const FighterStats* stock);

/// The stronger of a computer bout: the first only when its five attributes add up to strictly more.
const FighterStats& Stronger(const FighterStats& first, const FighterStats& second);

/// An eight-fighter bracket, the player always in slot 0 of each round. Quarter-finals are the pairs (0, 1), (2, 3),
/// (4, 5), (6, 7); the semi-finals (0, 1), (2, 3); every bout without the player goes to the stronger.
struct TreeBracket {
    std::array<const FighterStats*, 8> quarter{};
    std::array<const FighterStats*, 4> semi{};
    std::array<const FighterStats*, 2> final{};

    /// The player's opponent in round `stage` (0 to 2).
    const FighterStats& OpponentAt(int stage) const;
};

TreeBracket BuildBracket(const FighterStats& entrant,
                         std::span<const FighterStats* const, kBracketOpponents> opponents);

/// A field without the entrant: each entry that is the entrant's own template leaves its place, and the placeholder
/// (if any) comes in after the others for it.
std::vector<const FighterStats*> StandInFor(std::span<const FighterStats* const> field, std::string_view entrant,
                                            const FighterStats* placeholder);

/// The draw as the bracket part shows it at `stage`: the rounds before it decided, the player's own bouts won.
engine::KnockoutDraw DrawAt(const TreeBracket& bracket, int stage, const std::array<std::string, 8>& names,
                            const std::array<std::string, 8>& pictures);
/// The same, each fighter shown under the name that `nameOf` gives them, with their icon.
engine::KnockoutDraw DrawAt(const TreeBracket& bracket, int stage, std::string (*nameOf)(const FighterStats&));

/// The round of a bracket that the player's bout at `stage` (0 to 2) belongs to, as the screens title it.
std::string_view BracketRoundTitle(int stage);

/// A league's top eight as its play-offs seed them. `places` holds places 2 to 8; the result meets the player with
/// place 8, place 4 with 5, place 3 with 6 and place 2 with 7.
template <class T>
std::array<T, kBracketOpponents> SeedPlayOffs(const std::array<T, kBracketOpponents>& places) {
    return {places[6], places[2], places[3], places[1], places[4], places[0], places[5]};
}

enum class StepState { Won, Current, Upcoming };
constexpr StepState StepStateOf(int step, int stage) {
    return step < stage ? StepState::Won : step == stage ? StepState::Current : StepState::Upcoming;
}

/// The street ladders let the player walk away with their banked gold before the fourth and the seventh bout.
constexpr bool OffersCashOut(int stage) {
    return stage == 3 || stage == 6;
}

/// The opponent's strength against the player's at each of a career or weekly ladder's eight stages, drawn once a run.
std::array<float, 8> DrawLadderMultipliers(engine::Random& random, GameMode mode);

/// What a bracket keeps of the player's next opponent, so that coming back to the screen never draws them anew.
struct CurrentOpponent {
    float ourTotal = 0.0f;
    int stage = 0;
    float rng = 1.0f;
    std::array<float, kAttributes.size()> attributes{};
    float total = 0.0f;
};

/// An opponent as a bout sizes them up against the player: the player's attributes, times the opponent's share of
/// what the player is measured against, times a random factor.
std::array<float, kAttributes.size()> ScaledToPlayer(const FighterStats& player, float share, float factor);

/// The factor for an opponent met again after the player's total has changed: the one kept with them, unless it was
/// kept while the player stood at the base itself, when `fresh` is taken.
constexpr float KeptFactor(float keptOurTotal, float base, float kept, float fresh) {
    return keptOurTotal != base ? kept : fresh;
}

/// Scales the opponent of the player's bout at `stage` to the player. `player` is the player's fighter as the bout
/// will see it (raised by the permanent boost in the tournaments), `base` what the opponent is measured against, and
/// `fresh` the factor drawn for this call. Returns what to store, or nothing when the stored opponent stands.
struct RescaleInput {
    GameMode mode = GameMode::None;
    const FighterStats* player = nullptr;
    const FighterStats* opponent = nullptr;
    float base = 0.0f;
    int stage = 0;
    float fresh = 1.0f;
};
std::optional<CurrentOpponent> RescaleOpponent(const RescaleInput& input, const std::optional<CurrentOpponent>& stored);

/// The random factor's range for the mode: whether the opponent is weaker than the base picks one of the two.
struct FactorRange {
    float low = 1.0f;
    float high = 1.0f;
};
FactorRange RescaleFactorRange(GameMode mode, bool weaker);
/// Whether the mode keeps a rescaled next opponent at all.
bool RescalesOpponent(GameMode mode);
/// Whether the tree can tell before the bout how strong the next opponent will be: an event ladder's share of the
/// player, or a bracket's rescaled opponent. Any other opponent is sized only as the bout starts.
bool KnowsOpponentBeforeBout(GameMode mode);

}  // namespace game
