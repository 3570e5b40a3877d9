/*
 * Turns the current game mode into a venue. The mode table says where the name comes from: a fixed
 * list indexed by progress, a random pool, an event's own locations, the stored map or the mode
 * itself. Every route ends in a lookup in the venue table, and null means that no venue was
 * chosen. Only the event route writes to the stores.
 */
#include "game/venues/venue_choice.h"

#include "engine/core/random.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/event_records.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"

namespace game {
namespace {

using Names = std::span<const std::string_view>;

constexpr int kStagesInATier = 10;
constexpr int kLastStageWithAVenue = 200;
// Twenty tiers of ten stages cover stages 0 to 199. Adding or removing a tier means changing
// `kLastStageWithAVenue` too.
constexpr std::string_view kCareerTiers[] = {"Favela",     "Mexico",       "Beijing",    "Dubai",       "Belgrade",
                                             "Moscow",     "Dublin",       "London",     "Brooklyn",    "Bronx",
                                             "SmallArena", "MediumArena",  "MidArena",   "RipperArena", "ToroArena",
                                             "ViperArena", "CorvaneArena", "PrimeArena", "BigArenaHOF", "MegaArena"};
constexpr std::string_view kJourneyChapters[] = {"Brooklyn", "Prison", "Bronx"};
// Indexed by stage from 0, so repeated names are deliberate slots: stage 0 is small, 1 to 3 are
// medium and 4 to 7 are big.
constexpr std::string_view kLadderStages[] = {"SmallArena", "MediumArena", "MediumArena", "MediumArena",
                                              "BigArena",   "BigArena",    "BigArena",    "BigArena"};
constexpr std::string_view kBracketRounds[] = {"SmallArena", "MediumArena", "BigArena"};
constexpr std::string_view kRingPool[] = {"SmallArena", "MidArena",  "MediumArena", "RipperArena",
                                          "ViperArena", "ToroArena", "BigArena"};
constexpr std::string_view kStreetPool[] = {
    "Mexico", "Favela", "Brooklyn", "Moscow",    "Beijing",           "Dubai", "Belgrade", "Dublin",
    "MadDog", "London", "Bronx",    "Antarctic", "Brawling_WorldTour"};
// With a single entry the draw has one possible result.
constexpr std::string_view kRingFinals[] = {"MegaArena"};
constexpr std::string_view kStreetFinals[] = {"Manhattan", "ColosseumArena"};

// Stored progress may lie outside a list, so the index is checked here and not by the callers.
std::string_view At(Names names, int index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

class Chooser {
public:
    Chooser(engine::Storage& stores, engine::Resources& resources, engine::Random& random)
        : stores(stores), resources(resources), random(random) {}

    // `rules` matters to the ladder alone; the league routes read their own rule set from the
    // stores.
    const Venue* Choose(RuleSet rules) {
        const ModeTraits& mode = TraitsOf(CurrentGameMode(stores));
        switch (mode.venue) {
            case VenueFrom::EventGroups: return OfEvent(&CupGroups::groupLocations);
            case VenueFrom::EventPlayOffs: return OfEvent(&CupGroups::playOffsLocations);
            case VenueFrom::LeaguePool: return ByLeagueRules(kRingPool, kStreetPool);
            case VenueFrom::LeagueFinals: return ByLeagueRules(kRingFinals, kStreetFinals);
            case VenueFrom::RingMap: return OfMap({VenueKind::Ring});
            case VenueFrom::StreetMap: return OfMap({VenueKind::Street});
            case VenueFrom::AnyMap: return OfMap({VenueKind::Ring, VenueKind::Street});
            case VenueFrom::CareerTier: return Named(CareerVenue(CareerFile(stores).ReadStage()));
            case VenueFrom::JourneyChapter:
                // Progress is kept per fighter, so the career fighter is read first to find the
                // right chapter.
                return Named(At(kJourneyChapters, kJourneyChapter(stores, kCareerFighter(stores).Get()).Get()));
            case VenueFrom::LadderStage: return OfLadder(rules);
            case VenueFrom::BracketRound: return Named(At(kBracketRounds, kSelectedTournamentStage(stores).Get()));
            case VenueFrom::Named: return Named(mode.venueName);
            case VenueFrom::None: return nullptr;
        }
        // Reached only by a value that has no case above.
        return nullptr;
    }

private:
    const Venue* Named(std::string_view name) const { return FindVenue(resources, name); }

    // A stored map of the wrong kind is refused, not replaced: a street venue left from an earlier
    // bout gives null in a ring mode. Unlisted venues are refused by all the modes that come here.
    const Venue* OfMap(std::initializer_list<VenueKind> kinds) const {
        const Venue* venue = Named(kMap(stores).Get());
        return venue && std::ranges::count(kinds, venue->kind) > 0 ? venue : nullptr;
    }

    // The member pointer lets the group stage and the play-offs share this code. The custom event
    // flag selects both the table and the stored id, which must be used together.
    const Venue* OfEvent(std::vector<std::string> CupGroups::*locations) {
        const CupGroups* event = kCustomEvent(stores).Get() != 0
                                     ? EventAt(CustomEvents(resources), kCurrentCustomEventId(stores).Get())
                                     : EventAt(CareerEvents(resources), kCurrentEventId(stores).Get());
        // Leaves before the draw, so the stored map keeps its value when there is nothing to pick
        // from.
        if (!event || (event->*locations).empty()) return nullptr;
        // The draw is stored and then read back through `OfMap`, so it passes the same check of
        // kind. A name that fails it gives null, but stays stored.
        kMap(stores).Set(random.Pick(event->*locations));
        return OfMap({VenueKind::Ring, VenueKind::Street});
    }

    const Venue* ByLeagueRules(Names ring, Names street) {
        const std::optional<RuleSet> rules = ParseRuleSet(kLeagueMode(stores).Get());
        // A stored league mode that does not parse gives null instead of falling back to one of
        // the pools.
        return rules ? Named(random.Pick(rules == RuleSet::Ring ? ring : street)) : nullptr;
    }

    const Venue* OfLadder(RuleSet rules) const {
        const int stage = kSelectedChallengeStage(stores).Get();
        // The last of the eight stages, number 7, leaves the list under street rules; by ring
        // rules it stays at "BigArena".
        const bool streetFinal = stage == std::ssize(kLadderStages) - 1 && rules == RuleSet::Street;
        return Named(streetFinal ? "Brawling_WorldTour" : At(kLadderStages, stage));
    }

    engine::Storage& stores;
    engine::Resources& resources;
    engine::Random& random;
};

}  // namespace

std::string_view CareerVenue(int stage) {
    if (stage < 0 || stage > kLastStageWithAVenue) return "";
    // Stage 9 gives tier 0 and stage 10 gives tier 1. Stage 200 is lowered to 199 and so shares
    // the last tier, 19; undivided by that step it would give 20, one past the end.
    return At(kCareerTiers, std::min(stage, kLastStageWithAVenue - 1) / kStagesInATier);
}

const Venue* ChooseVenue(engine::Storage& stores, engine::Resources& resources, engine::Random& random, RuleSet rules) {
    return Chooser(stores, resources, random).Choose(rules);
}

// Must name the same sources that use `random` in `Choose`. For these, two calls of `ChooseVenue`
// may differ; for the others, unchanged stores and rules give the same venue again.
bool DrawsVenue(GameMode mode) {
    switch (TraitsOf(mode).venue) {
        case VenueFrom::EventGroups:
        case VenueFrom::EventPlayOffs:
        case VenueFrom::LeaguePool:
        case VenueFrom::LeagueFinals: return true;
        default: return false;
    }
}

}  // namespace game
