/*
 * Works out who meets whom in a bracket and how strong opponents are, without touching the save
 * files. `BuildBracket` settles every computer bout at once, and `DrawAt` then reveals only the
 * rounds the player has passed. For the player's own next opponent, `StrengthBase` gives the base
 * and `RescaleFactorRange` the range for the random factor, and `RescaleOpponent` combines them
 * with what was stored before. Brackets hold pointers to the fighters handed in, so those fighters
 * must outlive them.
 */
#include "game/events/tree_rules.h"

#include <algorithm>

#include "engine/core/error.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"

namespace game {

const FighterStats& Stronger(const FighterStats& first, const FighterStats& second) {
    // A tie goes to the second. The result refers to one of the arguments, so its address can be
    // kept in a bracket.
    return first.Total() > second.Total() ? first : second;
}

std::vector<const FighterStats*> StandInFor(std::span<const FighterStats* const> field, std::string_view entrant,
                                            const FighterStats* placeholder) {
    std::vector<const FighterStats*> kept;
    int replaced = 0;
    // Both arms yield an int only so that the conditional compiles; the value is dropped. The
    // field must hold no null pointers.
    for (const FighterStats* fighter : field) fighter->Name == entrant ? ++replaced : (kept.push_back(fighter), 0);
    // With field A, B, C, entrant B and placeholder P the result is A, C, P. Without a placeholder
    // it is just A, C, one short of the field.
    for (; replaced > 0 && placeholder; --replaced) kept.push_back(placeholder);
    return kept;
}

const FighterStats& TreeBracket::OpponentAt(int stage) const {
    switch (stage) {
        case 0: return *quarter[1];
        case 1: return *semi[1];
        // Every stage other than 0 and 1 lands here, including the 3 of a bracket already won.
        default: return *final[1];
    }
}

TreeBracket BuildBracket(const FighterStats& entrant,
                         std::span<const FighterStats* const, kBracketOpponents> opponents) {
    TreeBracket bracket;
    bracket.quarter[0] = &entrant;
    std::ranges::copy(opponents, bracket.quarter.begin() + 1);
    bracket.semi[0] = &entrant;
    // Starts at 1 because pair 0 is the player's own. Pair 1 takes slots 2 and 3, pair 2 slots 4
    // and 5, pair 3 slots 6 and 7.
    for (int pair = 1; pair < 4; ++pair)
        bracket.semi[pair] = &Stronger(*bracket.quarter[2 * pair], *bracket.quarter[2 * pair + 1]);
    // `semi[1]` takes no part: it is the player's semi-final opponent, and the player is assumed
    // to win.
    bracket.final = {&entrant, &Stronger(*bracket.semi[2], *bracket.semi[3])};
    return bracket;
}

engine::KnockoutDraw DrawAt(const TreeBracket& bracket, int stage, const std::array<std::string, 8>& names,
                            const std::array<std::string, 8>& pictures) {
    engine::List<engine::BracketEntrant> first;
    for (int slot = 0; slot < 8; ++slot) first.push_back({names[slot], pictures[slot], slot == 0});
    engine::KnockoutDraw draw(first);
    // A round is shown decided once the player has won his bout of it: the later rounds' computer bouts are decided
    // already, but showing them would tell the player who waits for him before he has got there.
    const auto side = [](const FighterStats* upper, const FighterStats* winner) { return upper == winner ? 0 : 1; };
    // Bouts are numbered through the rounds: 0 to 3 are the quarter-finals, 4 and 5 the
    // semi-finals, 6 the final. The conditions add up, so stage 2 decides bouts 0 to 5, and each
    // round is decided before the one it feeds.
    if (stage > 0) {
        draw.Decide(0, 0);
        for (int pair = 1; pair < 4; ++pair) draw.Decide(pair, side(bracket.quarter[2 * pair], bracket.semi[pair]));
    }
    if (stage > 1) {
        draw.Decide(4, 0);
        draw.Decide(5, side(bracket.semi[2], bracket.final[1]));
    }
    if (stage > 2) draw.Decide(6, 0);
    return draw;
}

engine::KnockoutDraw DrawAt(const TreeBracket& bracket, int stage, std::string (*nameOf)(const FighterStats&)) {
    std::array<std::string, 8> names;
    std::array<std::string, 8> pictures;
    for (int slot = 0; slot < 8; ++slot) {
        names[slot] = nameOf(*bracket.quarter[slot]);
        pictures[slot] = "Icons/" + bracket.quarter[slot]->Name;
    }
    return DrawAt(bracket, stage, names, pictures);
}

std::string_view BracketRoundTitle(int stage) {
    static constexpr std::string_view kRounds[] = {"QUARTER-FINAL", "SEMI-FINAL", "FINAL"};
    // The clamp keeps the index valid: stage 3, after a won final, still reads "FINAL".
    return kRounds[std::clamp(stage, 0, int(std::size(kRounds)) - 1)];
}

std::array<float, 8> DrawLadderMultipliers(engine::Random& random, GameMode mode) {
    static constexpr std::array<FactorRange, 8> kLightweight{{{0.80f, 0.85f},
                                                              {0.80f, 0.85f},
                                                              {0.85f, 0.90f},
                                                              {0.90f, 0.95f},
                                                              {0.95f, 1.00f},
                                                              {1.00f, 1.02f},
                                                              {1.01f, 1.03f},
                                                              {1.02f, 1.05f}}};
    static constexpr std::array<FactorRange, 8> kMiddleweight{{{0.80f, 0.85f},
                                                               {0.90f, 0.95f},
                                                               {0.95f, 0.99f},
                                                               {1.00f, 1.02f},
                                                               {1.02f, 1.05f},
                                                               {1.05f, 1.07f},
                                                               {1.07f, 1.09f},
                                                               {1.09f, 1.10f}}};
    // Any mode other than `MW_Challenge` draws from the lightweight ranges.
    const auto& ranges = mode == GameMode::MW_Challenge ? kMiddleweight : kLightweight;
    std::array<float, 8> drawn{};
    for (size_t stage = 0; stage < drawn.size(); ++stage)
        drawn[stage] = random.Real(ranges[stage].low, ranges[stage].high);
    return drawn;
}

bool RescalesOpponent(GameMode mode) {
    using enum GameMode;
    return mode == CyberLeague_PlayOffs || mode == StandardLeague_PlayOffs || mode == League_Event_PlayOffs ||
           mode == LW_Tournament || mode == MW_Tournament;
}

bool KnowsOpponentBeforeBout(GameMode mode) {
    return mode == GameMode::LW_Challenge || mode == GameMode::MW_Challenge || RescalesOpponent(mode);
}

FactorRange RescaleFactorRange(GameMode mode, bool weaker) {
    switch (mode) {
        case GameMode::CyberLeague_PlayOffs:
        case GameMode::StandardLeague_PlayOffs: return weaker ? FactorRange{0.95f, 1.0f} : FactorRange{1.0f, 1.02f};
        case GameMode::LW_Tournament: return weaker ? FactorRange{0.95f, 1.0f} : FactorRange{1.01f, 1.02f};
        // The default range runs from 1 to 1, so a weaker opponent here gets no random change.
        case GameMode::MW_Tournament: return weaker ? FactorRange{} : FactorRange{1.01f, 1.05f};
        default: return {};
    }
}

float StrengthBase(const FighterStats& player, const FighterStats* stock) {
    // Tested before `stock`, so the created lightweight is measured against the fixed base even
    // when a template is passed.
    if (player.Name == kMyLightweight) return kCreatedFighterBase;
    return stock ? stock->Total() : player.Total();
}

std::array<float, kAttributes.size()> ScaledToPlayer(const FighterStats& player, float share, float factor) {
    std::array<float, kAttributes.size()> scaled{};
    for (Attribute attribute : kAttributes) scaled[static_cast<size_t>(attribute)] = player[attribute] * share * factor;
    return scaled;
}

std::optional<CurrentOpponent> RescaleOpponent(const RescaleInput& input,
                                               const std::optional<CurrentOpponent>& stored) {
    if (!input.player || !input.opponent) engine::Fail("an opponent is rescaled to no one");
    const FighterStats& player = *input.player;
    const float opponentTotal = input.opponent->Total();
    const float ourTotal = player.Total();
    // Strict: an opponent whose total equals the base is not weaker.
    const bool weaker = input.base > opponentTotal;
    const bool eventLeague = input.mode == GameMode::League_Event_PlayOffs;
    // The opponent's share of the base, which must not be zero here. An opponent of 800 against a
    // base of 1000 gets 0.8; a player of 1200 then meets 960 at factor 1.
    const float ratio = eventLeague ? 1.0f : opponentTotal / input.base;

    float factor = input.fresh;
    // A stored opponent counts only for its own stage; at another stage the fresh factor applies.
    if (stored && stored->stage == input.stage) {
        // The player has not changed since the opponent was stored, so the opponent stands and
        // nothing needs saving.
        if (stored->ourTotal == ourTotal) return std::nullopt;
        // With a base of 15200, an opponent stored while the player stood at 15200 takes the fresh
        // factor; one stored at 15500 keeps its own.
        factor = KeptFactor(stored->ourTotal, input.base, stored->rng, input.fresh);
    }

    CurrentOpponent next{.ourTotal = ourTotal, .stage = input.stage, .rng = stored ? stored->rng : input.fresh};
    // The hired fighter's play-offs meet a weaker opponent as they are, the first time only.
    if (eventLeague && !stored && weaker) {
        for (Attribute attribute : kAttributes)
            next.attributes[static_cast<size_t>(attribute)] = (*input.opponent)[attribute];
        next.total = opponentTotal;
        return next;
    }
    next.attributes = ScaledToPlayer(player, ratio, factor);
    // Summed from the scaled attributes, so that the stored total agrees with them and not with
    // the opponent's template.
    for (const float value : next.attributes) next.total += value;
    return next;
}

}  // namespace game
