/*
 * Turns stored values into plain terms, so that the damage rules can compute without touching
 * storage. A BoutContext is read first; its mode, through the mode's traits, then decides which
 * files and keys ReadOpponentTerms and ReadDifficultyTerms consult. Title and rivals bouts are
 * checked apart from those traits' sources, because they override them. Two more functions write
 * instead of read: they move the survival file on after a wave or reset it after a defeat.
 */
#include "game/fight/bout_records.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/career/career_records.h"
#include "game/career/survival_records.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_stats.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/shell/options.h"

namespace game {
namespace {

using engine::Storage;

// An event that was not found arrives as null and simply leaves the rules unset.
std::optional<RuleSet> RulesOf(const CupGroups* event) {
    return event ? std::optional(event->Rules()) : std::nullopt;
}

/// The file in which a competition keeps its next opponent's attributes.
std::optional<std::string> OpponentFile(Storage& stores, GameMode mode) {
    const ModeTraits& traits = TraitsOf(mode);
    switch (traits.opponentFile) {
        case OpponentFile::Cup: return CupFiles(stores).OpponentFile();
        // The result is dereferenced directly, so a mode whose traits name League must be one that
        // LeagueFiles::Of knows.
        case OpponentFile::League: return LeagueFiles::Of(stores, mode)->OpponentFile(traits.playOffs);
        case OpponentFile::None: return std::nullopt;
    }
    return std::nullopt;
}

// Starts from a copy of `own` and falls back attribute by attribute: a file with only power stored
// gives that power and the other four from `own`. None is returned when the mode neither meets an
// online opponent nor names an opponent file.
std::optional<AttributeSet> StoredOpponent(Storage& stores, GameMode mode, const AttributeSet& own) {
    AttributeSet stored = own;
    if (TraitsOf(mode).opponent == OpponentFrom::Online) {
        for (Attribute attribute : kAttributes)
            stored[attribute] = OnlineShownAttribute(stores, attribute).GetOr(own[attribute]);
        return stored;
    }
    const std::optional<std::string> name = OpponentFile(stores, mode);
    if (!name) return std::nullopt;
    const engine::SaveFile file = stores.Saves().File(*name);
    for (Attribute attribute : kAttributes) stored[attribute] = file.Get(AttributeName(attribute), own[attribute]);
    return stored;
}

// The order is the priority: a title bout's multiplier wins over a rivals bout's, and both win
// over the source that the mode's traits name.
std::optional<float> StrengthMultiplier(Storage& stores, const BoutContext& bout) {
    if (IsTitleBout(stores, bout.mode)) return kTitleStrengthMultiplier(stores).Get();
    if (IsRivalsBout(bout)) return kRivalsPlayer2Multiplier(stores).Get();
    switch (TraitsOf(bout.mode).strength) {
        case StrengthFrom::Run: return RunFiles::Of(stores, bout.mode)->Strength().Get();
        // The run's strength is stored here as an addition, so 0.25 gives 1.25 and a missing one
        // gives 1.
        case StrengthFrom::RunBonus: return 1.0f + RunFiles::Of(stores, bout.mode)->Strength().GetOr(0.0f);
        // Without online rules the result is none, even if a multiplier is still stored.
        case StrengthFrom::Online: return bout.onlineRules ? kOnlineStrengthMultiplier(stores).Find() : std::nullopt;
        case StrengthFrom::None: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

AttributeSet AttributesOf(const FighterStats& fighter) {
    return {fighter.Health, fighter.Power, fighter.Speed, fighter.Stamina, fighter.Defense};
}

void SetAttributes(FighterStats& fighter, const AttributeSet& attributes) {
    fighter.Health = attributes.health;
    fighter.Power = attributes.power;
    fighter.Speed = attributes.speed;
    fighter.Stamina = attributes.stamina;
    fighter.Defense = attributes.defense;
}

BoutContext ReadBoutContext(engine::World& world) {
    auto& stores = world.Service<Storage>();
    BoutContext bout{
        .mode = CurrentGameMode(stores),
        .careerStage = CareerFile(stores).FindStage(),
        .eventLeagueRules = ParseRuleSet(kLeagueMode(stores).Get()),
        .onlineRules = ParseRuleSet(kOnlineRules(stores).Get()),
        .map = kMap(stores).Get(),
        .customEvent = kCustomEvent(stores).Get() == 1,
    };
    // Events are looked up only in career event modes; elsewhere both rule sets stay unset,
    // whatever event name or id the stores still hold.
    if (IsCareerEvent(bout.mode)) {
        auto& resources = world.Service<engine::Resources>();
        bout.namedEventRules = RulesOf(FindEvent(resources, kCurrentEventName(stores).Get()));
        bout.indexedEventRules = RulesOf(EventAt(CareerEvents(resources), kCurrentEventId(stores).Get()));
    }
    return bout;
}

bool IsTitleBout(Storage& stores, GameMode mode) {
    // Both halves are needed: a title mark left in the stores has no effect in a mode without
    // title bouts.
    return TraitsOf(mode).titleBouts && kTitleBout(stores).Get() == 1;
}

int SurvivalWave(Storage& stores) {
    return survival::FileOf(stores, kCareerFighter(stores).Get())[survival::kCurrentWave].Get();
}

void CountSurvivedWave(Storage& stores, std::string_view beatenBody, float remainingLife) {
    using namespace survival;
    const engine::SaveFile file = FileOf(stores, kPlayer1(stores).Get());
    // A file with no current wave has no run to count, and counting would create one.
    if (!file[kCurrentWave].Exists()) return;

    const int wave = file[kCurrentWave].Add(1);
    file[kWavesSurvived].Add(1);
    if (beatenBody == "ZombieBase") file[kInfectedKilled].Add(1);
    if (beatenBody == "Mutant") file[kMutantsKilled].Add(1);
    // The high score can only rise: a best of 12 stays 12 when the wave is 5.
    file[kWaveHighscore].Set(std::max(file[kWaveHighscore].Get(), wave));
    file[kRemainingHealth].Set(remainingLife);
}

void CountSurvivalDefeat(Storage& stores) {
    using namespace survival;
    const engine::SaveFile file = FileOf(stores, kPlayer1(stores).Get());
    // The same test as for a survived wave: without a run, no defeat is counted.
    if (!file[kCurrentWave].Exists()) return;

    file[kTimesDefeated].Add(1);
    // Set to 0 and not deleted, so the key still exists and the next survived wave is counted.
    file[kCurrentWave].Set(0);
    file[kRemainingHealth].Set(file[kMaxHealth].Get());
}

// The stage is the survival wave in a survival climb and otherwise the career stage, or 0 when
// there is none. `stored` and `multiplier` stay unset where the bout has no source for them.
OpponentTerms ReadOpponentTerms(Storage& stores, const BoutContext& bout, const AttributeSet& own) {
    return {
        .mode = bout.mode,
        .stage = TraitsOf(bout.mode).opponent == OpponentFrom::SurvivalClimb ? SurvivalWave(stores)
                                                                             : bout.careerStage.value_or(0),
        .stored = StoredOpponent(stores, bout.mode, own),
        .multiplier = StrengthMultiplier(stores, bout),
        .titleBout = IsTitleBout(stores, bout.mode),
    };
}

DifficultyTerms ReadDifficultyTerms(Storage& stores, const BoutContext& bout) {
    DifficultyTerms terms{
        .mode = bout.mode,
        .difficulty = DifficultyMultiplier(NameOf(kDifficultyOption(stores).Get())),
        .careerStage = kCareerStageMultiplier(stores).Get(),
    };
    const Keeper keeper = TraitsOf(bout.mode).keeper;
    // The online value is already a number and is used as it stands; without one, the options'
    // difficulty remains.
    if (keeper == Keeper::OnlineHub) terms.difficulty = kOnlineDifficulty(stores).GetOr(terms.difficulty);
    // The event league stores a difficulty name under a key made of the hired fighter and the
    // rules. Without rules there is no key to ask, and the options' difficulty remains.
    if (keeper == Keeper::EventLeague && bout.eventLeagueRules) {
        const auto name = kEventLeagueDifficulty(stores, kHiredFighter(stores).Get(), NameOf(*bout.eventLeagueRules));
        terms.difficulty = DifficultyMultiplier(name.Get());
    }
    // An unknown rivals name counts as 1, unlike an unknown options name, which counts as normal,
    // 1.2.
    if (IsRivalsBout(bout)) terms.rivals = RivalsMultiplier(kRivalsDifficulty(stores).Get()).value_or(1.0f);
    if (IsTitleBout(stores, bout.mode)) terms.title = kTitleDamageMultiplier(stores).Get();
    return terms;
}

}  // namespace game
