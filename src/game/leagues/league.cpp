/*
 * Runs one visit to the league season screen. OnStart restores the fighter and the season table,
 * drawing a new season where none is usable, and then MatchMaker enters the computer bouts that
 * are due and either sets up the next opponent or closes the season. The standings are filled
 * last, from the table those steps have written. The other methods rely on the mode, run files and
 * fighter that OnStart sets, and the run files stay empty when the mode has no such screen.
 * Progress lives in saved files and shared keys, so a level load ends the visit and the next one
 * resumes from them.
 */
#include "game/leagues/league.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"
#include "game/leagues/league_rules.h"
#include "game/leagues/opponent_cache.h"
#include "game/shell/debug_switch.h"
#include "game/shell/load_level.h"

namespace game {
namespace {

/// Never drawn into an event league.
constexpr std::string_view kKeptOutOfEvents = "Oriska";

// Play-off modes are turned away even when their kind is a league, so OnStart stops early for
// them.
bool IsLeagueScreenMode(GameMode mode) {
    const ModeTraits& row = TraitsOf(mode);
    return (row.kind == ModeKind::League || row.kind == ModeKind::EventLeague) && !row.playOffs;
}

/// Who may be drawn into a standard or street league that no career event fills.
std::vector<std::string> GeneralPool(engine::Resources& resources) {
    std::vector<std::string> names;
    for (const FighterStats* fighter : AllFighterTemplates(resources))
        if (!fighter->notForLeague && !fighter->YourFighter && fighter->Name != kOnlineOpponent &&
            fighter->Name != kMyOnlineFighter)
            names.push_back(fighter->Name);
    return names;
}

// Unlike the general pool, this one does not look at notForLeague or YourFighter, so a woman
// barred from the other leagues can still be drawn here.
std::vector<std::string> WomenPool(engine::Resources& resources) {
    std::vector<std::string> names;
    for (const FighterStats* fighter : AllFighterTemplates(resources))
        if (fighter->Female && fighter->Name != kKeptOutOfEvents) names.push_back(fighter->Name);
    return names;
}

}  // namespace

RC_RECORD(LeagueLook) {
    RC_FIELDS(logo, background, title);
}

RC_COMPONENT(League) {
    RC_FIELDS(standings, playerCard, opponentCard, currentOpponentName, roundText, FightButton, playOffsBTN,
              resetLeague, POFFwinPanel, POFFlosePanel, positionGoldReward, playOffPosGoldReward, loader);
    // The code tests these handles before using them. A look left blank is also fine, because
    // ShowLook skips its empty pieces.
    RC_OPTIONAL(detailCard, playerFighter, matchNumber, title, leagueCategory, leagueBackground, standardLook,
                streetLook, eventRingLook, eventStreetLook);
    RC_OPERATIONS(ResetLeagueF, PlayOffsMode, PlayOffsModeStandard, StartPlayOffs, Fight, DebugSkipStage,
                  PreviewStandardUI, PreviewBrawlingUI);
}

void League::OnStart() {
    leagueMode = CurrentGameMode(Stores());
    // Returning here leaves files empty, which is what the button handlers test before they touch
    // a season.
    if (!IsLeagueScreenMode(leagueMode)) return;
    files = LeagueFiles::Of(Stores(), leagueMode);
    const bool event = IsEventLeague(leagueMode);
    // This flag follows the mode's table row and steers the simulated bouts, the opponent factors
    // and the entry to the play-offs. An event league's look follows the rules named by its run
    // files instead.
    street = TraitsOf(leagueMode).seasonRules == RulesFrom::Street;

    const std::optional<RuleSet> eventRules = ParseRuleSet(files->Rules());
    if (!event)
        ShowLook(street ? streetLook : standardLook);
    else if (eventRules)
        ShowLook(*eventRules == RuleSet::Street ? eventStreetLook : eventRingLook);
    // The career event's look goes on after the standard or street one, so its own pieces win and
    // any it lacks keep the picture or title already set.
    if (const CupGroups* gate = event ? nullptr : CareerGate()) ShowLook({gate->logo, gate->background, gate->Name});

    // The run file names the season's fighter; a new run file takes the owner.
    std::string name = files->Owner();
    // An event league without a recognised rule set neither reads nor writes the fighter's name in
    // the run file, and goes on with the owner.
    if (!event || eventRules) {
        if (const auto stored = files->FighterName().Find())
            name = *stored;
        else
            files->FighterName().Set(name);
    }
    // A copy of the template, so that the save laid over it changes no other screen's fighter.
    ourFighterStats = FighterTemplate(Service<Resources>(), name);
    // An event league reads the attributes of the hired fighter's file, while the detail card
    // below takes its boosts from the fighter's ordinary file in either case.
    const FighterFile save = event ? FighterFile::Hired(Stores(), name) : FighterFile(Stores(), name);
    ReadFighterFile(GetWorld(), save, ourFighterStats, {.markOwned = false});
    playerCard->Show(ourFighterStats);
    if (detailCard) detailCard->Show(ourFighterStats, FighterFile(Stores(), name).Boosts());
    if (playerFighter) playerFighter->Show(ourFighterStats);
    kPlayer1(Stores()).Set(name);

    // This check needs ourFighterStats filled, since it compares the player's row with that name.
    // Deleting the table makes the test below draw a new one.
    if (files->TableFile().Exists() && !TableIsWhole()) {
        LogWarning("The season table of {} names someone unknown; drawing the season again", name);
        files->TableFile().DeleteFile();
    }
    // The draw has to come before the stage is read, because it puts the stage back to 0.
    if (!files->TableFile().Exists()) DrawSeason();
    // A stage that the run file lacks is the one that the screen keeps.
    if (const auto stage = files->Stage().Find())
        kLeagueStage(Stores()).Set(*stage);
    else
        files->Stage().Set(kLeagueStage(Stores()).Get());
    // Matchmaking goes first, so that the standings already count the computer bouts it enters.
    MatchMaker();
    ShowStandings();
}

void League::OnFrame() {
    if (Service<DebugSwitch>().on && Service<Input>().WasPressed(Key::RightControl)) DebugSkipStage();
}

// An empty piece leaves what is on screen, which lets one look be laid over another.
void League::ShowLook(const LeagueLook& look) {
    if (leagueCategory && !look.logo.empty()) leagueCategory->SetPicture(look.logo);
    if (leagueBackground && !look.background.empty()) leagueBackground->SetPicture(look.background);
    if (title && !look.title.empty()) title->SetText(look.title);
}

void League::DrawSeason() {
    Resources& resources = Service<Resources>();
    std::vector<std::string> pool;
    std::vector<std::string> reserve = GeneralPool(resources);
    if (IsEventLeague(leagueMode)) {
        // The women come first and the general pool stands behind them as the reserve. A career
        // event's fighters are backed by the same reserve.
        pool = WomenPool(resources);
    } else if (const CupGroups* gate = CareerGate()) {
        pool = gate->fighters;
    } else {
        // With no special pool the general one becomes the pool itself. A moved-from vector has no
        // promised content, so the clear makes sure that no name is offered a second time as
        // reserve.
        pool = std::move(reserve);
        reserve.clear();
    }

    // The game:: prefix reaches the free function; without it the name would find this method.
    const std::vector<int> drawn = game::DrawSeason(pool, reserve, ourFighterStats.Name, Rng());
    for (int row = 0; row < std::ssize(drawn); ++row) {
        const int index = drawn[row];
        // Indices run through the pool and on into the reserve: with 5 names in the pool, index 4
        // is pool[4] and index 7 is reserve[2].
        const std::string& name = index < std::ssize(pool) ? pool[index] : reserve[index - pool.size()];
        files->EnterRow(row, name, FighterTemplate(resources, name).ShownName);
    }
    files->EnterRow(LeagueFiles::kPlayerRow, ourFighterStats.Name, ourFighterStats.ShownName);
    // A new season starts at its first round, whatever another season left in the shared keys.
    files->Stage().Set(0);
    kLeagueStage(Stores()).Set(0);
    // The gold collected belongs to the other leagues, which pay it out in WrapUpSeason, so a new
    // event season must not wipe it.
    if (!IsEventLeague(leagueMode)) kLeagueCollectedGold(Stores()).Set(0);
}

// Each computer row must name a known template, because RowFighter later looks the rows up by
// name, and the player's row must carry the save name of the fighter now loaded.
bool League::TableIsWhole() const {
    for (int row = 0; row < LeagueFiles::kPlayerRow; ++row)
        if (!FindFighterTemplate(Service<Resources>(), files->ReadRow(row).name)) return false;
    return files->ReadRow(LeagueFiles::kPlayerRow).name == ourFighterStats.Name;
}

// Null means that no career event shapes this season, and the callers then fall back to the
// general look and pool.
const CupGroups* League::CareerGate() const {
    if (kLeagueFromCareer(Stores()).Get() != 1) return nullptr;
    return EventAt(CareerEvents(Service<Resources>()), kCurrentEventId(Stores()).Get());
}

// The player's row gives the copy with the save laid over it, so simulated bouts count the
// fighter's saved attributes and not the bare template's.
const FighterStats& League::RowFighter(int row) const {
    if (row == LeagueFiles::kPlayerRow) return ourFighterStats;
    return FighterTemplate(Service<Resources>(), files->ReadRow(row).name);
}

void League::MatchMaker() {
    // The stage counts the rounds behind the player: 0 is a fresh season, and kSeasonRounds means
    // no bout is left.
    const int stage = files->Stage().Get();
    LogInfo("Current Stage is {}", stage);
    FightButton->SetActive(stage < kSeasonRounds);
    playOffsBTN->Hide();
    POFFwinPanel->Hide();
    POFFlosePanel->Hide();
    resetLeague->Show();
    if (stage < 0 || stage > kSeasonRounds) return;

    // This runs ahead of the season's end below, so that the last round's computer bouts are in
    // the table before the places are worked out.
    if (stage >= 1) MatchMakerAI(stage);
    if (stage == kSeasonRounds) {
        currentOpponentName->SetText("");
        opponentCard->Owner().Hide();
        roundText->SetText(Tr("SEASON OVER"));
        return WrapUpSeason();
    }

    // Rounds count from 0 here, so stage 2 looks up the third opponent and the label below reads
    // round 3.
    const int row = PlayerOpponentRow(stage);
    const FighterStats& opponent = RowFighter(row);
    kPlayer2(Stores()).Set(opponent.Name);
    kLeagueOpponentRow(Stores()).Set(row);
    currentOpponentName->SetText(opponent.ShownName + " " + opponent.Surname);
    roundText->SetFormat(Tr("ROUND {0} OF {1}"), stage + 1, kSeasonRounds);
    CalcCurrentOpponentStrength(row);
}

void League::MatchMakerAI(int round) {
    // The table says which bouts are due, so a season played in turns with another league's, or a visit cut short,
    // neither plays a round twice nor skips one. All of it lands in the one frame.
    for (const Fixture& bout : ComputerBouts(round))
        if (files->BoutsOf(bout.first) < round && files->BoutsOf(bout.second) < round)
            AI_FightMatch(bout.first, bout.second);
    // The end of the player's bout counts it in the table and raises the stage together, so a player's row that is
    // behind its stage is a bout skipped in the debug console, whichever season's skip the shared key remembers.
    const int opponent = PlayerOpponentRow(round - 1);
    // After a skip from stage 2 to 3 the player's row still holds 2 bouts, so the one against
    // PlayerOpponentRow(2) is simulated. On a later visit both rows have reached 3 and nothing is
    // entered again.
    if (files->BoutsOf(LeagueFiles::kPlayerRow) < round && files->BoutsOf(opponent) < round)
        AI_FightMatch(opponent, LeagueFiles::kPlayerRow);
    kLeagueSkippedBout(Stores()).Set(0);
    kLeagueNextMatch(Stores()).Set(1);
}

void League::AI_FightMatch(int first, int second) {
    const FighterStats& one = RowFighter(first);
    const FighterStats& two = RowFighter(second);
    const int roll = Rng().Int(0, kRollSides);
    const bool firstWins = FirstWins(one.Total(), two.Total(), roll, street);
    LogInfo("Ai_FightMatch {} ({}) against {} ({}): {} wins", one.Name, first, two.Name, second,
            firstWins ? one.Name : two.Name);
    // The winner's row goes first and the loser's second; swapping them would reverse the result
    // in the table.
    files->EnterBout(firstWins ? first : second, firstWins ? second : first);
}

void League::CalcCurrentOpponentStrength(int fighterID) {
    const bool event = IsEventLeague(leagueMode);
    // The boost is laid on a copy, as ourFighterStats also feeds the simulated bouts and the
    // season's reward, which must not take it in from here.
    FighterStats boosted = ourFighterStats;
    const BoostPercents permanent{.permanent = kPermanentBoost(Stores(), ourFighterStats.Name).Get()};
    for (const Attribute attribute : kAttributes) boosted[attribute] = permanent.Raise(ourFighterStats[attribute]);
    // The scaling holds a pointer to the local copy, so it must not outlive this call. The row
    // number serves as the opponent's id.
    OpponentScaling scaling{.idTag = "FighterID",
                            .id = fighterID,
                            .player = &boosted,
                            .base = StrengthBase(boosted, FindFighterTemplate(Service<Resources>(), boosted.Name)),
                            .rewritesWeaker = event};
    // The event league's opponents keep their own attributes.
    if (!event) {
        scaling.weaker = OpponentFactor(street, true);
        scaling.stronger = OpponentFactor(street, false);
    }
    const engine::SaveFile cache = Stores().Saves().File(files->OpponentFile(false));
    // MatchMaker hides this card once the season is over, so it is switched on again whenever
    // there is an opponent.
    opponentCard->Owner().Show();
    opponentCard->Show(ScaleOpponent(cache, RowFighter(fighterID), scaling, Rng()));
}

// Runs on each visit while the stage stands at the season's end, so the finals entries are simply
// rewritten and the payment is guarded by its own mark.
void League::WrapUpSeason() {
    std::vector<SeasonRow> rows;
    for (int row = 0; row < kSeasonFighters; ++row) rows.push_back(files->ReadRow(row));
    const std::vector<SeasonRow> table = OrderStandings(rows);
    // The player is known by the save name, which no namesake shares and a new name leaves as it was.
    const std::string player = files->ReadRow(LeagueFiles::kPlayerRow).name;
    const engine::SaveFile finals = files->FinalsFile();
    bool qualified = false;
    for (int place = 0; place < kPlayOffEntrants; ++place) {
        // Places count from 0, so the leader is stored as Opponent0.
        finals.Set(fmt::format("Opponent{}", place), table[place].name);
        qualified = qualified || table[place].name == player;
    }

    // Under street rules the play-offs open even to a player who missed the places; the losing
    // panel and the reset button then show as well. Elsewhere such a player is left with the reset
    // alone.
    playOffsBTN->SetActive(qualified || street);
    POFFwinPanel->SetActive(qualified);
    POFFlosePanel->SetActive(!qualified && street);
    resetLeague->SetActive(!qualified);
    if (!qualified) return;
    // The event league pays nothing at the season's end, so its panel names no reward.
    const bool pays = !IsEventLeague(leagueMode);
    for (const Handle<Text>& reward : {positionGoldReward, playOffPosGoldReward})
        reward->Owner().Parent()->SetActive(pays);
    if (!pays) return;

    // Each season keeps its own mark, so that no other season's payment or reset decides this one's.
    if (files->RewardPaid().Get() == 1) {
        positionGoldReward->SetText(Tr("Received!"));
        playOffPosGoldReward->SetText(Tr("Received!"));
        return;
    }
    const Wallet wallet(Stores());
    const int collected = kLeagueCollectedGold(Stores()).Get();
    positionGoldReward->SetText(std::to_string(collected));
    const BoostPercents boosts = FighterFile(Stores(), ourFighterStats.Name).Boosts();
    // The strength reward is worked out from the boosted total, not from the bare attributes.
    const int reward = SeasonStrengthReward(boosts.Raise(ourFighterStats.Total()));
    LogInfo("The season pays {} Gold", reward);
    // Both parts are paid in one sum: with 300 collected and a reward of 120 the wallet gains 420,
    // while the two labels show 300 and 120.
    wallet.Add(Currency::Gold, collected + reward);
    // The collected gold is cleared once paid, or another season could pay it out again.
    kLeagueCollectedGold(Stores()).Set(0);
    kChangedData(Stores()).Set(1);
    playOffPosGoldReward->SetText(std::to_string(reward));
    files->RewardPaid().Set(1);
    kLeagueRewardTaken(Stores()).Set(1);
}

void League::ShowStandings() {
    std::vector<SeasonRow> rows;
    for (int row = 0; row < kSeasonFighters; ++row) {
        SeasonRow entry = files->ReadRow(row);
        entry.surname = RowFighter(row).Surname;
        rows.push_back(std::move(entry));
    }
    List<TableRow> lines;
    int place = 0;
    for (const SeasonRow& row : OrderStandings(rows)) {
        // The player's line is marked by its row in the table, which sorting leaves alone, and not
        // by its place. The last cell is the bouts fought: 4 won and 3 lost give 7.
        lines.push_back(
            {.cells = {std::to_string(++place), row.shownName + " " + row.surname, std::to_string(row.won),
                       std::to_string(row.lost), std::to_string(row.points), std::to_string(row.won + row.lost)},
             .own = row.row == LeagueFiles::kPlayerRow});
    }
    // This takes the bouts fought by the fighter in last place, and must read them before the
    // lines are moved into the table below.
    if (matchNumber) matchNumber->SetText(lines.back().cells.back());
    standings->Fill(std::move(lines));
}

// Without a season on screen this just sets the three shared keys to 0 and loads no level.
void League::ResetLeagueF() {
    if (files) files->Delete();
    if (files)
        files->ResetScreenState();
    else
        for (const auto& key : {kLeagueStage, kLeagueNextMatch, kLeagueRewardTaken}) key(Stores()).Set(0);
    if (!files) return;
    // The hired fighter went with the season: hire again.
    loader->LoadLevelFunc(IsEventLeague(leagueMode) ? "League_Fighter" : "League");
}

void League::PlayOffsMode() {
    // The switch goes by the mode seen at the start of the visit; a mode not listed leaves the
    // current one as it is.
    switch (leagueMode) {
        case GameMode::CyberLeague: return SetGameMode(Stores(), GameMode::CyberLeague_PlayOffs);
        case GameMode::StandardLeague: return SetGameMode(Stores(), GameMode::StandardLeague_PlayOffs);
        case GameMode::League_Event: return SetGameMode(Stores(), GameMode::League_Event_PlayOffs);
        default: return;
    }
}

void League::PlayOffsModeStandard() {
    SetGameMode(Stores(), GameMode::StandardLeague_PlayOffs);
}

void League::StartPlayOffs() {
    if (!files) return;
    // The mode must change first, because the tournament's name is read back from it on the next
    // line.
    PlayOffsMode();
    loader->LoadLevel_Tournament(std::string(NameOf(CurrentGameMode(Stores()))));
}

void League::Fight() {
    if (!files || files->Stage().Get() >= kSeasonRounds) return;
    // The opponent needs no passing on, as MatchMaker has already stored the name and row in the
    // shared keys.
    loader->LoadLevelFunc("CareerShow");
}

void League::DebugSkipStage() {
    // Past the last round there is no bout to skip.
    if (!files || files->Stage().Get() >= kSeasonRounds) return;
    // Only the stage is raised here, not the table. The reload then finds the player's row one
    // bout behind and MatchMakerAI simulates the missing one.
    files->Stage().Add(1);
    kLeagueSkippedBout(Stores()).Set(1);
    kLeagueNextMatch(Stores()).Set(0);
    loader->LoadLevelFunc(IsEventLeague(leagueMode) ? "League_Event" : "League");
}

// The previews change pictures and title alone; the mode, the rules and the season stay as they
// are.
void League::PreviewStandardUI() {
    ShowLook(standardLook);
}

void League::PreviewBrawlingUI() {
    ShowLook(streetLook);
}

}  // namespace game
