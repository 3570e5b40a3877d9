/*
 * Runs the screen that shows a ladder, a bracket or a league's play-offs and starts its next bout.
 * CheckGameMode picks a builder by mode; the builder loads the entrant, gathers the opponents and
 * ends in ShowLadder or ShowBracket, or in ShowUnbuildable when something is lacking. The result
 * lives in currentStats, YourStageInt and either ChallengeSorted_List or shownBracket, which
 * StartDelay later reads to store the bout. Draws that must look the same on the next visit are
 * written to the run's files once and read back afterwards. The launching and cashing flags keep
 * the player's actions from overlapping a scene change.
 */
#include "game/events/challenge_script.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/ui/bracket.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/upload_db.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/economy/wallet.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"
#include "game/leagues/league_sorting.h"
#include "game/shell/exit_routes.h"
#include "game/shell/load_level.h"
#include "game/shell/play_single_audio.h"
#include "game/shell/shell_records.h"
#include "game/venues/venue.h"

namespace game {
namespace {

using enum GameMode;

// Seconds between the tap on the fight button and the moment the bout's keys are written and the
// scene loads.
constexpr float kLaunchDelay = 2.5f;
constexpr float kCashOutDelay = 0.5f;
constexpr const char* kLadderScene = "Ch_Tree";
constexpr const char* kBracketScene = "Tournament_Tree";
constexpr const char* kLadderEntryScene = "Ch_Selection";
constexpr const char* kBracketEntryScene = "TournamentSelection";
/// The runs of the menus that switch between each other by the tree's tabs, in the order of the tabs.
constexpr GameMode kMenuTabs[] = {Rumble_Challenge, Rumble_Tournament};

// A fighter without a ShownName goes by his surname alone, which avoids a leading space.
std::string FullName(const FighterStats& fighter) {
    return fighter.ShownName.empty() ? fighter.Surname : fighter.ShownName + " " + fighter.Surname;
}

std::string Pairing(const FighterStats& player, const FighterStats& opponent) {
    return player.Surname + " VS " + opponent.Surname;
}

/// The title over the tree.
std::string_view TitleOf(GameMode mode) {
    switch (mode) {
        // CheckGameMode replaces the titles of the LW and MW modes with the event's own name
        // whenever the event is found.
        case LW_Challenge:
        case MW_Challenge: return "EVENT LADDER";
        case HW_Challenge: return "HEAVYWEIGHT LADDER";
        case Rumble_Challenge: return "WAR ZONE LADDER";
        case Prison_Challenge: return "PRISON LADDER";
        case LW_Tournament:
        case MW_Tournament: return "EVENT TOURNAMENT";
        case HW_Tournament: return "HEAVYWEIGHT TOURNAMENT";
        case Rumble_Tournament: return "RUMBLE TOURNAMENT";
        default: return "PLAY-OFFS";
    }
}

/// A copy of the opponent with the strength that the bout will give it.
FighterStats WithAttributes(const FighterStats& opponent, const std::array<float, kAttributes.size()>& values) {
    FighterStats shown = opponent;
    // The array is indexed by the enum's value, as ReadCurrentOpponent and WriteCurrentOpponent
    // also do, so the three must keep the same order.
    for (Attribute attribute : kAttributes) shown[attribute] = values[static_cast<size_t>(attribute)];
    return shown;
}

// No file means that no strength has been stored yet, which the caller takes as a first visit. A
// file that lacks the factor reads it as 1.
std::optional<CurrentOpponent> ReadCurrentOpponent(const engine::SaveFile& file) {
    if (!file.Exists()) return std::nullopt;
    CurrentOpponent stored{.ourTotal = file[kOpponentOurTotal].Get(),
                           .stage = file[kOpponentStage].Get(),
                           .rng = file[kOpponentFactor].GetOr(1.0f),
                           .total = file[kOpponentTotal].Get()};
    for (Attribute attribute : kAttributes)
        stored.attributes[static_cast<size_t>(attribute)] = file.Get<float>(AttributeName(attribute));
    return stored;
}

// Without withFactor the factor in the file stays as it was, even if next carries another one.
void WriteCurrentOpponent(const engine::SaveFile& file, const CurrentOpponent& next, bool withFactor) {
    file[kOpponentOurTotal].Set(next.ourTotal);
    file[kOpponentStage].Set(next.stage);
    if (withFactor) file[kOpponentFactor].Set(next.rng);
    for (Attribute attribute : kAttributes)
        file.Set(AttributeName(attribute), next.attributes[static_cast<size_t>(attribute)]);
    file[kOpponentTotal].Set(next.total);
}

}  // namespace

RC_COMPONENT(LadderStep) {
    RC_FIELDS(portrait, name, number, ring, wonMark, currentMark, lockedMark, goldMark);
}

RC_COMPONENT(Tournament_Opponents) {
    RC_FIELDS(left, right, arrow, arrow1);
}

RC_COMPONENT(ChallengeScript) {
    RC_FIELDS(Challange_Fighters_HW, Challange_Fighters_Warzone, Challange_Fighters_Prison, DummyFighter_LW,
              DummyFighter_HW, standardRingsSprites, prisonRingsSprites, LoadLevelGO, cashSound, title, stand,
              playerCard, CurrentMatchText, stageText, fightButton, emptyNotice);
    RC_FIELDS(comparison);
    // One component serves both the ladder scene and the bracket scene, so what belongs to just
    // one of them is optional.
    RC_OPTIONAL(ladder, bracket, goldPanel, currentGoldReward, goldCase, resetButton, ChallengeImages,
                brawlingRingNames, venuePanel, venuePicker);
    RC_OPERATIONS(CheckGameMode, StartChallengeNew, StartChallenge, TakeTheGold, Reset_Challenge, GoBack,
                  ChangeGameMode, SaveGameMap);
}

RC_COMPONENT(CompetitionEntry) {
    RC_FIELDS(LoadLevelGO);
    RC_OPERATIONS(Enter);
}

// The three marks follow a single state, so at most one of them is lit. The index counts from 0
// and the card shows it from 1.
void LadderStep::Fill(const LadderLine& line, int index) {
    const FighterStats& opponent = *line.opponent;
    portrait->SetPicture("Icons/" + opponent.Name);
    portrait->color = line.state == StepState::Upcoming ? Color::Bytes(70, 70, 70) : Color(1.0f, 1.0f, 1.0f, 1.0f);
    name->SetText(FullName(opponent));
    number->SetText(std::to_string(index + 1));
    ring->SetText(line.ring);
    ring->Owner().SetActive(!line.ring.empty());
    wonMark->SetActive(line.state == StepState::Won);
    currentMark->SetActive(line.state == StepState::Current);
    lockedMark->SetActive(line.state == StepState::Upcoming);
    goldMark->SetActive(line.cashOut);
}

// shown is the opponent as the bout will make him, or null while that is not settled; null also
// puts out both arrows. Totals are compared after rounding, so 80.4 against 79.6 is 80 against 80
// and lights neither.
void Tournament_Opponents::Fill(const FighterStats& player, const FighterStats& opponent, const FighterStats* shown) {
    left->Show(player);
    right->Show(shown ? *shown : opponent);
    // The bout sizes this opponent up against the player only as it starts.
    if (!shown) right->ShowUnknown();
    // The arrows weigh the fighters as they are, whatever the bout will make of them.
    const int ours = RoundToInt(player.Total());
    const int theirs = RoundToInt(opponent.Total());
    arrow->SetActive(shown && ours > theirs);
    arrow1->SetActive(shown && theirs > ours);
}

void ChallengeScript::OnStart() {
    // Scenes without a bracket have nothing to pick a match from, so the handler is attached only
    // where one exists.
    if (bracket) bracket->OnPicked([this](int match) { CompareMatch(match); });
    CheckGameMode(std::string(NameOf(CurrentGameMode(Stores()))));
    // Arrived with a mode that no tree runs: nothing to fight.
    if (!shownBracket && ChallengeSorted_List.empty()) ShowUnbuildable();
}

void ChallengeScript::CompareMatch(int match) {
    if (!shownBracket || match < 0 || match >= shownDraw.Matches()) return;
    const int round = shownDraw.RoundOf(match);
    // Matches are numbered through the whole draw, so the round's first match is taken off. If the
    // semi-finals begin at match 4, match 5 is pair 1 of round 1 and its fighters sit in slots 2
    // and 3. The player's own match is pair 0 of the round he stands at.
    const int pair = match - shownDraw.FirstMatchOf(round);
    // A match whose two fighters are not both decided leaves the comparison as it is; the test
    // also guards the pointers followed below.
    if (!shownDraw.Slot(round, 2 * pair) || !shownDraw.Slot(round, 2 * pair + 1)) return;
    const FighterStats* const* slots = round == 0   ? shownBracket->quarter.data()
                                       : round == 1 ? shownBracket->semi.data()
                                                    : shownBracket->final.data();
    const FighterStats& upper = *slots[2 * pair];
    const FighterStats& lower = *slots[2 * pair + 1];
    // The player's coming bout shows the opponent as the bout will meet them; the others as they are.
    if (round == YourStageInt && pair == 0) return ShowComingBout();
    // lower is passed a second time as the shown opponent, because null would mark him unknown and
    // put out the arrows.
    comparison->Fill(upper, lower, &lower);
}

const FighterStats* ChallengeScript::Template(const std::string& name) const {
    return FindFighterTemplate(Service<Resources>(), name);
}

// currentStats is kept without the permanent boost: the card gets the boost beside it, and Boosted
// raises a copy. Adding it here would count it twice in the comparison.
void ChallengeScript::CreatePlayer(const std::string& name) {
    currentStats = LoadOwnFighter(GetWorld(), name);
    const BoostPercents boosts{.permanent = kPermanentBoost(Stores(), name).Get()};
    playerCard->Show(currentStats, boosts);
    stand->Show(currentStats);
}

// Empties both the bracket and the ladder list as well as hiding the controls, because
// StartChallenge and OnStart test those two to learn whether there is anything to fight.
void ChallengeScript::ShowUnbuildable() {
    shownBracket.reset();
    ChallengeSorted_List.clear();
    emptyNotice->Show();
    fightButton->Hide();
    comparison->Owner().Hide();
    if (resetButton) resetButton->Hide();
    if (goldPanel) goldPanel->Hide();
    if (venuePanel) venuePanel->Hide();
}

void ChallengeScript::CheckGameMode(const std::string& GameModeString) {
    mode = ParseGameMode(GameModeString);
    const ModeTraits& row = TraitsOf(mode);
    // Any other kind of mode leaves the screen untouched; OnStart then finds neither tree filled
    // and shows the notice.
    if (row.kind != ModeKind::Challenge && row.kind != ModeKind::Tournament && !row.playOffs) return;
    title->SetText(std::string(TitleOf(mode)));
    const bool tabbed = std::ranges::find(kMenuTabs, mode) != std::end(kMenuTabs);
    // Pictures and kMenuTabs are matched by position, so both must keep one order. A picture
    // beyond the array gets no mark, and outside the tabbed modes the pictures' parents are
    // hidden.
    for (int tab = 0; tab < ChallengeImages.Count(); ++tab) {
        ChallengeImages[tab]->Parent()->SetActive(tabbed);
        if (Handle<Object> mark = ChallengeImages[tab]->Find("Mark"))
            mark->SetActive(tab < std::ssize(kMenuTabs) && kMenuTabs[tab] == mode);
    }
    // Brings back what ShowUnbuildable may have hidden, since Reset_Challenge can call this again
    // within the same scene.
    emptyNotice->Hide();
    fightButton->Show();
    comparison->Owner().Show();
    if (resetButton) resetButton->Show();
    if (goldPanel) goldPanel->SetActive(mode == Rumble_Challenge || mode == Prison_Challenge);
    if (venuePanel) venuePanel->Hide();

    Resources& resources = Service<Resources>();
    // Dereferenced below just for challenge and tournament modes. Play-offs keep their state in
    // LeagueFiles, and StartDelay likewise treats a mode without a run as play-offs.
    const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode);
    // The MW modes look among the custom events and everything else among the career events, but
    // the result is used for the LW and MW modes alone.
    const CupGroups* event = mode == MW_Challenge || mode == MW_Tournament
                                 ? EventAt(CustomEvents(resources), kCurrentCustomEventId(Stores()).Get())
                                 : EventAt(CareerEvents(resources), kCurrentEventId(Stores()).Get());
    // A career or weekly event goes by its own name, so that the player sees which of them he is in.
    const bool named = mode == LW_Challenge || mode == MW_Challenge || mode == LW_Tournament || mode == MW_Tournament;
    if (named && event) title->SetText(engine::ToUpper(event->Name));
    switch (mode) {
        case LW_Challenge:
        case MW_Challenge: return event ? BuildEventLadder(*run, *event) : ShowUnbuildable();
        case HW_Challenge: return BuildHeavyweightLadder(*run);
        case Rumble_Challenge:
        case Prison_Challenge: return BuildStreetLadder(*run);
        case LW_Tournament:
        case MW_Tournament: return event ? BuildEventBracket(*run, *event) : ShowUnbuildable();
        case HW_Tournament:
        case Rumble_Tournament: return BuildMenuBracket(*run);
        default: break;
    }

    // A league's play-offs: the player's own row against the league's top eight, the player seeded first.
    // A mode that none of the trees is for (the tree opened while another kind of event is stored) has none to show.
    const std::optional<LeagueFiles> files = LeagueFiles::Of(Stores(), mode);
    if (!files) return ShowUnbuildable();
    const LeagueFiles& league = *files;
    const engine::SaveFile finals = league.FinalsFile();
    const std::string entrant = league.TableFile().Get<std::string>(fmt::format("Opponent{}", LeagueFiles::kPlayerRow));
    // Turned away here, before the finals are reordered or any key is written.
    if (entrant.empty() || !Template(entrant)) return ShowUnbuildable();
    YourStageInt = league.PlayOffStage().Get();
    if (IsEventLeague(mode)) {
        // A hired fighter need not be owned: their template and the file of their hire make them.
        currentStats = FighterTemplate(resources, entrant);
        ReadFighterFile(GetWorld(), FighterFile::Hired(Stores(), entrant), currentStats, {.markOwned = false});
        playerCard->Show(currentStats);
        stand->Show(currentStats);
    } else {
        CreatePlayer(entrant);
    }
    kPlayer1(Stores()).Set(currentStats.Name);
    std::array<const FighterStats*, kBracketOpponents> places{};
    int found = 0;
    // Swaps the player into place 0 of the finals and saves the swap. If he stands at place 3, the
    // fighter from place 0 moves to 3 and is collected there, which is why place 0 itself can be
    // passed over. On the next visit he is already first and nothing moves.
    for (int place = 0; place < 8; ++place) {
        const std::string tag = fmt::format("Opponent{}", place);
        if (!finals.Has(tag)) continue;
        if (finals.Get<std::string>(tag) == currentStats.Name && place > 0) {
            const std::string first = finals.Get<std::string>("Opponent0");
            finals.Set("Opponent0", currentStats.Name);
            finals.Set(tag, first);
        }
        if (place == 0) continue;
        const FighterStats* fighter = Template(finals.Get<std::string>(tag));
        if (fighter && found < kBracketOpponents) places[found++] = fighter;
    }
    // A shorter field would leave null pointers in places, so all the opponents must be found
    // before seeding.
    if (found < kBracketOpponents) return ShowUnbuildable();
    const auto seeded = SeedPlayOffs(places);
    ShowBracket(List<const FighterStats*>(seeded.begin(), seeded.end()));
}

void ChallengeScript::BuildEventLadder(const RunFiles& run, const CupGroups& event) {
    const ModeTraits& row = TraitsOf(mode);
    const std::string owner = kCareerFighter(Stores()).Get();
    // The career fighter is entered on the first visit; an entrant already stored is kept.
    run.Entrant().SetIfAbsent(owner);
    if (!Template(run.Entrant().Get())) return ShowUnbuildable();
    CreatePlayer(run.Entrant().Get());
    ChallengeSorted_List.clear();
    // Names without a template are passed over and the next ones move up, so an event may list
    // more fighters than the ladder has steps.
    for (const std::string& name : event.fighters)
        if (const FighterStats* fighter = Template(name); fighter && ChallengeSorted_List.Count() < kLadderSteps)
            ChallengeSorted_List.push_back(fighter);
    if (ChallengeSorted_List.Count() < kLadderSteps) return ShowUnbuildable();
    // ShowLadder uses the stage as an index without testing it, so a stored value outside the
    // ladder is pulled back to its nearest step.
    YourStageInt = std::clamp(run.Stage().Get(), 0, kLadderSteps - 1);
    if (row.venue == VenueFrom::StreetMap) ShowVenueChoice();
    // An empty list of rings means that the cards show neither ring names nor cash-out marks.
    ShowLadder({});
}

void ChallengeScript::ShowVenueChoice() {
    if (!venuePanel || !venuePicker || brawlingRingNames.empty()) return;
    List<std::string> titles;
    for (const std::string& name : brawlingRingNames) {
        const Venue* venue = FindVenue(Service<Resources>(), name);
        titles.push_back(venue ? venue->title : name);
    }
    // The options keep the order of brawlingRingNames, so the picker's value is directly the index
    // that SaveGameMap expects.
    venuePicker->options = titles;
    const auto stored = std::ranges::find(brawlingRingNames, kMap(Stores()).Get());
    // A stored map that is not on the list selects the first entry.
    venuePicker->value = stored == brawlingRingNames.end() ? 0 : int(stored - brawlingRingNames.begin());
    // A bout is never fought nowhere: until the player chooses, at the first of them.
    SaveGameMap(venuePicker->value);
    venuePanel->Show();
}

void ChallengeScript::SaveGameMap(int gameMap) {
    // An index outside the list leaves the stored map unchanged.
    if (!brawlingRingNames.HasIndex(gameMap)) return;
    kMap(Stores()).Set(brawlingRingNames[gameMap]);
    engine::LogDebug("Map is {}", brawlingRingNames[gameMap]);
}

void ChallengeScript::BuildHeavyweightLadder(const RunFiles& run) {
    const FighterStats* entrant = Template(run.Entrant().Get());
    if (!entrant) return ShowUnbuildable();
    CreatePlayer(entrant->Name);
    // The order is not stored but worked out on each visit from the field and the entrant, so it
    // stays the same while those two do.
    const std::vector<const FighterStats*> ordered =
        LadderByStrength(Challange_Fighters_HW, entrant->Name, DummyFighter_HW.get());
    ChallengeSorted_List.assign(ordered.begin(), ordered.end());
    // Tested before the resize, which must shorten the list and not lengthen it with entries that
    // point to no fighter. As the list is sorted by then, the cut drops the end of the order.
    if (ChallengeSorted_List.Count() < kLadderSteps) return ShowUnbuildable();
    ChallengeSorted_List.resize(kLadderSteps);
    YourStageInt = std::clamp(run.Stage().Get(), 0, kLadderSteps - 1);
    ShowLadder({});
}

void ChallengeScript::BuildStreetLadder(const RunFiles& run) {
    const FighterStats* entrant = Template(run.Entrant().Get());
    if (!entrant) return ShowUnbuildable();
    CreatePlayer(entrant->Name);

    // The rings and the opponents are drawn once a run, so every visit shows the same ladder.
    const bool prison = mode == Prison_Challenge;
    // Despite their names these lists hold venue names: FindVenue looks them up, and the name
    // itself is the label when no venue is found.
    const List<std::string>& venues = prison ? prisonRingsSprites : standardRingsSprites;
    const engine::SaveFile rings = run.RingsFile();
    std::vector<std::string> shownRings;
    // Testing for an empty list here also keeps the clamp below from getting an upper bound of -1.
    for (int step = 0; step < kLadderSteps && !venues.empty(); ++step) {
        const std::string tag = std::to_string(step);
        if (!rings.Has(tag)) rings.Set(tag, GetWorld().Rng().Int(0, venues.Count()));
        // Guards against a stored index that the list no longer reaches: with 4 venues, a stored 6
        // reads as 3.
        const int index = std::clamp(rings.Get<int>(tag), 0, venues.Count() - 1);
        const Venue* venue = FindVenue(Service<Resources>(), venues[index]);
        shownRings.push_back(venue ? venue->title : venues[index]);
    }

    const engine::SaveFile opponents = run.OpponentsFile();
    const List<Asset<FighterStats>>& pool = prison ? Challange_Fighters_Prison : Challange_Fighters_Warzone;
    ChallengeSorted_List.clear();
    for (int step = 0; step < kLadderSteps; ++step) {
        const std::string tag = fmt::format("Opponent{}", step);
        // The pool is dealt out in its own order and starts over when it runs out: with five
        // fighters, step 5 would take entry 0 again. Names already stored win over the pool.
        if (!opponents.Has(tag) && !pool.empty()) opponents.Set(tag, pool[step % pool.Count()]->Name);
        if (const FighterStats* fighter = Template(opponents.Get<std::string>(tag)))
            ChallengeSorted_List.push_back(fighter);
    }
    if (ChallengeSorted_List.Count() < kLadderSteps) return ShowUnbuildable();

    YourStageInt = std::clamp(run.Stage().Get(), 0, kLadderSteps - 1);
    const int banked = run.Bank()->Get();
    currentGoldReward->SetText(DottedThousands(banked));
    // Needs both a stage that allows cashing out and a stored bank, because TakeTheGold does
    // nothing without one.
    goldCase->SetActive(OffersCashOut(YourStageInt) && run.Bank()->Exists());
    ShowLadder(shownRings);
}

void ChallengeScript::ShowLadder(const std::vector<std::string>& rings) {
    List<LadderLine> lines;
    // The cash-out mark asks about step + 1, the stage the run stands at once that step is won. If
    // stage 3 offers a cash-out, the card at index 2 carries the mark, in line with the gold case
    // that BuildStreetLadder shows at stage 3.
    for (int step = 0; step < ChallengeSorted_List.Count(); ++step)
        lines.push_back({.opponent = ChallengeSorted_List[step],
                         .state = StepStateOf(step, YourStageInt),
                         .ring = step < std::ssize(rings) ? rings[step] : "",
                         .cashOut = !rings.empty() && OffersCashOut(step + 1)});
    // The counter numbers the cards, so it relies on the callback running in list order.
    int index = 0;
    ladder->Fill<LadderStep>(lines, [&](LadderStep& card, const LadderLine& line) { card.Fill(line, index++); });
    stageText->SetText(fmt::format("{}/{}", YourStageInt + 1, kLadderSteps));

    const FighterStats& opponent = *ChallengeSorted_List[YourStageInt];
    CurrentMatchText->SetText(Pairing(currentStats, opponent));
    const FighterStats player = Boosted();
    // The other ladders pass null, which leaves the opponent marked unknown and the arrows out.
    if (mode != LW_Challenge && mode != MW_Challenge) return comparison->Fill(player, opponent, nullptr);
    // The bout gives the opponent the player's own attributes, without his boost, times the stage's share.
    FighterStats shown = opponent;
    const float multiplier = CalculateOpponentStats(*RunFiles::Of(Stores(), mode), YourStageInt);
    // With a multiplier of 0.8 an attribute of 50 shows as 40 on the opponent, whatever his
    // template says.
    for (Attribute attribute : kAttributes) shown[attribute] = currentStats[attribute] * multiplier;
    // A ladder's opponent is nothing but these numbers, so the arrows weigh them too.
    comparison->Fill(player, shown, &shown);
}

// Raises a copy, so repeated calls do not stack the boost. Just the permanent boost counts here,
// while StartDelay takes the fighter file's boosts for a league's player strength.
FighterStats ChallengeScript::Boosted() const {
    FighterStats boosted = currentStats;
    const BoostPercents boosts{.permanent = kPermanentBoost(Stores(), currentStats.Name).Get()};
    for (Attribute attribute : kAttributes) boosted[attribute] = boosts.Raise(currentStats[attribute]);
    return boosted;
}

// The first call of a run draws and stores the multipliers for all stages together, so an opponent
// keeps his strength between visits; a stage without a stored value reads as 1. The call also
// writes the result to run.Strength(), which therefore holds the multiplier of the stage last
// asked for.
float ChallengeScript::CalculateOpponentStats(const RunFiles& run, int stage) {
    const engine::SaveFile file = run.MultipliersFile();
    if (!file.Exists()) {
        const std::array<float, 8> drawn = DrawLadderMultipliers(GetWorld().Rng(), mode);
        for (size_t index = 0; index < drawn.size(); ++index)
            file.Set(fmt::format("OpponentMultiplier{}", index), drawn[index]);
    }
    const float multiplier = file.Get<float>(fmt::format("OpponentMultiplier{}", stage), 1.0f);
    run.Strength().Set(multiplier);
    return multiplier;
}

void ChallengeScript::BuildEventBracket(const RunFiles& run, const CupGroups& event) {
    // Loaded first, because the entrant and Name0 are both stored from currentStats.
    CreatePlayer(kCareerFighter(Stores()).Get());
    run.Entrant().SetIfAbsent(currentStats.Name);
    const engine::SaveFile opponents = run.OpponentsFile();
    if (!opponents.Exists()) {
        // The draw is the event's first seven, fixed for the run even if the event changes.
        opponents.Set("Name0", currentStats.Name);
        // Slot 0 is the player's, so slot 1 takes the event's entry 0. A shorter event simply
        // leaves the later names unset.
        for (int slot = 1; slot <= kBracketOpponents && slot <= std::ssize(event.fighters); ++slot)
            opponents.Set(fmt::format("Name{}", slot), event.fighters[slot - 1]);
    }
    run.Stage().SetIfAbsent(0);
    // From here the stored run is read back like a menu tournament's, so a first visit and a
    // return take the same path.
    BuildMenuBracket(run);
}

void ChallengeScript::BuildMenuBracket(const RunFiles& run) {
    const std::string entrant = run.Entrant().Get();
    if (!Template(entrant)) return ShowUnbuildable();
    // BuildEventBracket has usually loaded this fighter already; he is loaded again only if the
    // stored entrant is someone else.
    if (currentStats.Name != entrant) CreatePlayer(entrant);
    kPlayer1(Stores()).Set(entrant);
    // ShowBracket asks for the opponent of this stage, so it must stay within the rounds.
    YourStageInt = std::clamp(run.Stage().Get(), 0, kBracketRounds - 1);

    // Nobody fights themself: a placeholder comes in at the end for each.
    const std::vector<const FighterStats*> opponents =
        StandInFor(DrawnOpponents(Service<Resources>(), run), entrant, DummyFighter_LW.get());
    ShowBracket(List<const FighterStats*>(opponents.begin(), opponents.end()));
}

void ChallengeScript::ShowBracket(const List<const FighterStats*>& opponents) {
    // The span below has a fixed length, so a list of any other size must be turned away first.
    if (opponents.Count() != kBracketOpponents) return ShowUnbuildable();
    shownBracket =
        BuildBracket(currentStats, std::span<const FighterStats* const, kBracketOpponents>(opponents.data(), 7));
    shownDraw = DrawAt(*shownBracket, YourStageInt, FullName);
    bracket->Show(shownDraw);
    stageText->SetText(std::string(BracketRoundTitle(YourStageInt)));
    // Comes last because it reads shownBracket for the opponent.
    ShowComingBout();
}

void ChallengeScript::ShowComingBout() {
    const FighterStats& opponent = shownBracket->OpponentAt(YourStageInt);
    CurrentMatchText->SetText(Pairing(currentStats, opponent));
    // Modes that do not rescale pass null, so the opponent stays unknown on the right side.
    if (!RescalesOpponent(mode)) return comparison->Fill(Boosted(), opponent, nullptr);
    const FighterStats shown = CalcCurrentOpponentStrength(opponent, YourStageInt);
    // The opponent goes in as he is for the arrows and rescaled for the numbers, whereas
    // ShowLadder uses the rescaled one for both.
    comparison->Fill(Boosted(), opponent, &shown);
}

// Settles the strength that the comparison shows and stores it, so merely opening the screen or
// picking the coming match can write the opponent's file.
FighterStats ChallengeScript::CalcCurrentOpponentStrength(const FighterStats& opponent, int stage) {
    // The permanent boost is added on a copy, once a call, so coming back never raises it again.
    FighterStats player = currentStats;
    const int boost = kPermanentBoost(Stores(), player.Name).Get();
    const bool tournament = IsTournament(mode);
    // Play-offs go on with the plain attributes; the permanent boost counts towards the opponent's
    // strength in tournaments alone.
    if (tournament)
        for (Attribute attribute : kAttributes) player[attribute] = BoostPercents{boost}.Raise(player[attribute]);
    const float base = StrengthBase(player, Template(player.Name));
    // The range of the random factor depends on whether the player's base is above the opponent's
    // own total; equal values count as not above.
    const FactorRange range = RescaleFactorRange(mode, base > opponent.Total());
    // Drawn on each call, even when a record exists. The file still keeps the first factor,
    // because it is written only when nothing was stored.
    const float fresh = GetWorld().Rng().Real(range.low, range.high);

    const engine::SaveFile file = tournament
                                      ? RunFiles::Of(Stores(), mode)->CurrentOpponentFile()
                                      : Stores().Saves().File(LeagueFiles::Of(Stores(), mode)->OpponentFile(true));
    const std::optional<CurrentOpponent> stored = ReadCurrentOpponent(file);
    // An empty result means that the stored record still holds. Without a stored record there must
    // be a result, since the return below then has nothing else to read.
    const std::optional<CurrentOpponent> next = RescaleOpponent(
        {.mode = mode, .player = &player, .opponent = &opponent, .base = base, .stage = stage, .fresh = fresh}, stored);
    if (next) WriteCurrentOpponent(file, *next, !stored);
    return WithAttributes(opponent, (next ? *next : *stored).attributes);
}

void ChallengeScript::StartChallengeNew() {
    StartChallenge(YourStageInt);
}

void ChallengeScript::StartChallenge(int StageID) {
    // Once launching is set nothing here clears it, so further taps during the delay are ignored
    // until the fight scene takes over.
    if (launching || emptyNotice->ActiveSelf() || (!shownBracket && ChallengeSorted_List.empty())) return;
    if (mode == LW_Challenge || mode == MW_Challenge)
        kLastOpponentStage(Stores(), RunFiles::Of(Stores(), mode)->WeightClass()).Set(YourStageInt);
    launching = true;
    Run(StartDelay(StageID));
}

Routine ChallengeScript::StartDelay(int StageID_Send) {
    co_await Seconds(kLaunchDelay);
    // The tapped step does not matter: the bout is always the one the run stands at.
    static_cast<void>(StageID_Send);
    // Read after the wait, yet still what the player saw: Reset_Challenge, ChangeGameMode and
    // GoBack all refuse while launching is set.
    const int stage = YourStageInt;
    const std::string opponent =
        shownBracket ? shownBracket->OpponentAt(stage).Name : ChallengeSorted_List[stage]->Name;
    if (const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode)) {
        run->Opponent().Set(opponent);
        kPlayer2(Stores()).Set(run->Opponent().Get());
        (IsChallenge(mode) ? kSelectedChallengeStage : kSelectedTournamentStage)(Stores()).Set(stage);
    } else {
        // Play-offs have no run to keep the opponent in, so his name goes straight to the bout's
        // key and the stage to a key of its own.
        kPlayer2(Stores()).Set(opponent);
        kSelectedPlayOffStage(Stores()).Set(stage);
        // A league's play-offs pay by the player's strength, boosts included, as its season did.
        const BoostPercents boosts = FighterFile(Stores(), currentStats.Name).Boosts();
        kLeaguePlayerStrength(Stores()).Set(RoundToInt(boosts.Raise(currentStats.Total())));
        // The street league's final is fought for its belt.
        if (mode == CyberLeague_PlayOffs && stage == kBracketRounds - 1) kBeltPending(Stores()).Set(1);
    }
    kPlayer1(Stores()).Set(currentStats.Name);
    // Clears any board bout still stored, since this fight comes from a tree.
    kBoardBout(Stores()).Delete();
    if (mode == LW_Challenge || mode == LW_Tournament || TraitsOf(mode).playOffs)
        LoadLevelGO->LoadLevelFuncInstant(std::string(kFightScene));
    else
        LoadLevelGO->LoadLevelFunc(std::string(kFightScene));
}

Routine ChallengeScript::TakeTheGold() {
    const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode);
    const auto bank = run ? run->Bank() : std::nullopt;
    // A mode without a bank, or a bank not yet stored, ends here without a sound or a payment.
    if (cashing || launching || !bank || !bank->Exists()) co_return;
    // Set before the wait, so a second tap during the half second cannot pay the bank twice.
    cashing = true;
    cashSound->SucessSound();
    co_await Seconds(kCashOutDelay);
    // Paid and closed in one frame, so that a kill keeps either the bank or the gold, never both or neither.
    Wallet(Stores()).Add(Currency::Gold, bank->Get());
    run->Reset();
    kChangedData(Stores()).Set(1);
    // The entry screen opens once the backend has the new balance, or at once for a player who is not signed in.
    if (const Handle<UploadDB> sync = Database_FirstSessionManager::Instance(GetWorld()).DatabaseScript()) {
        // The scene is named before the upload starts, so that it is known by the time the upload
        // ends.
        sync->LoadAfterUpload(kBracketEntryScene);
        sync->ConnectToDB_GlobalCurrencies(Connection::Upload);
        co_return;
    }
    LoadLevelGO->LoadLevelFunc(kBracketEntryScene);
}

void ChallengeScript::Reset_Challenge() {
    const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode);
    if (!run || launching || cashing) return;
    // Comes before TreeSceneFor is asked, because a stored entrant would lead back to the tree
    // instead of the entry screen.
    run->Reset();
    // A career or weekly run begins again at once; one of the menus needs a new entrant.
    if (TraitsOf(mode).hub == Hub::Menu)
        LoadLevelGO->LoadLevelFunc(TreeSceneFor(Stores(), mode));
    else
        CheckGameMode(std::string(NameOf(mode)));
}

void ChallengeScript::ChangeGameMode(const std::string& GameModeString_ToChange) {
    const GameMode chosen = ParseGameMode(GameModeString_ToChange);
    // Only the modes of the two menu tabs can be chosen; any other name, or the mode already
    // shown, does nothing.
    if (launching || cashing || chosen == mode || std::ranges::find(kMenuTabs, chosen) == std::end(kMenuTabs)) return;
    // A ladder and a bracket are drawn by scenes of their own.
    SetGameMode(Stores(), chosen);
    // The next scene's OnStart reads the mode from storage, so it has to be stored before the
    // load.
    LoadLevelGO->LoadLevelFunc(TreeSceneFor(Stores(), chosen));
}

void ChallengeScript::GoBack() {
    if (launching || cashing) return;
    if (TraitsOf(mode).hub == Hub::Events) return LoadLevelGO->LoadLevelFunc(kEventsScene);
    // Play-offs of an ordinary league return to the career whatever their hub. Those of an event
    // league do not get this exception and go to the main menu unless their hub says otherwise.
    const bool career = TraitsOf(mode).hub == Hub::Career || (TraitsOf(mode).playOffs && !IsEventLeague(mode));
    LoadLevelGO->LoadLevelFunc(career ? kCareerScene : kMainMenuScene);
}

std::vector<const FighterStats*> LadderByStrength(const List<Asset<FighterStats>>& field, std::string_view entrant,
                                                  const FighterStats* placeholder) {
    std::vector<const FighterStats*> fighters;
    for (const Asset<FighterStats>& fighter : field) fighters.push_back(fighter.get());
    // The entrant is replaced before the sort, so the placeholder lands where its own strength
    // puts it and not where the entrant stood.
    return OrderByStrength(StandInFor(fighters, entrant, placeholder));
}

// A stored entrant is what marks a run as under way. A mode without run files counts as not
// running, and whatever is not a challenge gets one of the bracket scenes.
std::string TreeSceneFor(engine::Storage& stores, GameMode mode) {
    const std::optional<RunFiles> run = RunFiles::Of(stores, mode);
    const bool running = run && run->Entrant().Exists();
    if (IsChallenge(mode)) return running ? kLadderScene : kLadderEntryScene;
    return running ? kBracketScene : kBracketEntryScene;
}

// Gives "Ch_Tree EVENT" or "Tournament_Tree EVENT" without asking whether a run is under way,
// unlike TreeSceneFor.
std::string WeeklyTreeScene(GameMode mode) {
    return std::string(IsChallenge(mode) ? kLadderScene : kBracketScene) + " EVENT";
}

void CompetitionEntry::Enter(const std::string& gameMode) {
    const GameMode chosen = ParseGameMode(gameMode);
    // Leaves before the stored mode is changed, so a name that has no run keeps the current mode
    // intact. Otherwise the player lands in his unfinished run or on the entry screen, as
    // TreeSceneFor decides.
    if (!RunFiles::Of(Stores(), chosen)) return;
    SetGameMode(Stores(), chosen);
    LoadLevelGO->LoadLevelFunc(TreeSceneFor(Stores(), chosen));
}

}  // namespace game
