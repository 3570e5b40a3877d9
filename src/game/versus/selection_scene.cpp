/*
 * Pairs two fighters for a bout and shows them side by side. `CheckGameMode` picks one of three
 * routes: a free choice from the lists, the pair that a run has stored, or an online opponent once
 * his file is announced. The routes meet in `CreatePlayer1` and `CreatePlayer2`, which store the
 * name, size the opponent and refresh cards, moves and locks. Player one has to come first, as the
 * opponent is sized against him. `competition` steers both calls and stays `None` for a free
 * choice, so a route that needs another value sets it beforehand.
 */
#include "game/versus/selection_scene.h"

#include <numeric>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/core/notices.h"
#include "game/economy/online_boosters.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/load_custom_players.h"
#include "game/fighter/roster.h"
#include "game/leagues/league_records.h"
#include "game/moves/ability_rows.h"
#include "game/moves/boosts.h"
#include "game/moves/fighting_styles.h"
#include "game/moves/move_records.h"
#include "game/moves/purchase_records.h"
#include "game/multiplayer/online_belts.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_profile.h"
#include "game/shell/natural_sort.h"
#include "game/versus/versus_opponent.h"

namespace game {
namespace {

using Fighters = VersusSide::Fighters;

// An index into the sorted list of opponents, not a fighter's number; a shorter list uses its last
// entry.
constexpr int kDefaultOpponent = 7;
// The spelling is part of where the value is stored, so changing it would lose sight of strengths
// saved before.
constexpr SaveKey<int> kOpponentStrength{"OpponentStrenght.txt?tag=OpponentStrenght"};
/// The last player 1 of a quick bout here. Other screens write "Player1" too; this tells the player's own choice apart.
constexpr ObscuredKey<std::string> kQuickBoutPlayer1{"QuickBout_Player1"};

// Gives the first match, or -1 when there is none; callers test for that before they index.
int IndexOf(const Fighters& fighters, const std::string& name) {
    const auto found =
        std::ranges::find(fighters, name, [](const Asset<FighterStats>& fighter) { return fighter->Name; });
    return found == fighters.end() ? -1 : static_cast<int>(found - fighters.begin());
}

void SortBySurname(Fighters& fighters) {
    // Stable, so fighters with the same surname keep the order in which they were added.
    std::ranges::stable_sort(
        fighters, [](const auto& a, const auto& b) { return CompareAlphabetically(a->Surname, b->Surname) < 0; });
}

// Wider than `IsCustomMove`, which the online lists use: double and critical moves count here as
// well.
bool HasIcon(const Moves& move) {
    return move.doubleBool || move.signature || move.specialCombo || move.critical || move.knockout;
}

/// Numbers that tell like-named templates apart are not for the screen.
FighterStats AsAnnounced(FighterStats fighter) {
    // Works on the caller's copy and leaves `Name` alone, since saves and lists are searched by
    // it. A surname "Stone2" is shown as "Stone".
    for (std::string* name : {&fighter.ShownName, &fighter.Surname})
        std::erase_if(*name, [](char c) { return c >= '0' && c <= '9'; });
    return fighter;
}

}  // namespace

void SelectionScene::OnStart() {
    constexpr float kNeedleDelay = 1.0f;
    // The lists and the pool of custom moves have to be filled before the mode is handled, because
    // a quick bout reads the lists at once.
    BuildLists();
    for (const Moves& move : StandUpMoveTemplates(Service<Resources>()))
        if (IsCustomMove(move)) customMoves.push_back(move);
    CheckGameMode(std::string(NameOf(CurrentGameMode(Stores()))));
    // A drawn pair does not turn the dial itself, so this delayed call does it. Online it finds no
    // fighters if the opponent is still being sought, and returns.
    After(kNeedleDelay, [this] { CalculatePower(); });
}

void SelectionScene::BuildLists() {
    // Player one chooses among his own fighters and the stock ones, player two among stock alone.
    // Where the roster has a fighter of the same name, that one stands in for the stock entry.
    Light_Weight_list = roster->All_MY_Avaible_CustomFighters;
    for (const FighterStats* stock : AllFighterTemplates(Service<Resources>())) {
        if (!stock->QuickFight || stock->Name == kMyLightweight) continue;
        const auto fighter = std::make_shared<FighterStats>(*stock);
        if (roster->IndexOf(stock->Name) < 0) Light_Weight_list.push_back(fighter);
        Light_Weight_list_Player2.push_back(fighter);
        // The list of women is not sorted with the others, so its indices do not match theirs;
        // `CheckPairing` goes by name to get from one to the other.
        if (stock->Female) Light_Weight_list_Female.push_back(fighter);
    }
    SortBySurname(Light_Weight_list);
    SortBySurname(Light_Weight_list_Player2);
}

void SelectionScene::CheckGameMode(std::string GameModeString) {
    const GameMode mode = ParseGameMode(GameModeString);
    switch (TraitsOf(mode).selection) {
        case Selection::Pick: return ShowFighters_QuickFight();
        case Selection::Drawn: return ShowCompetition(mode);
        case Selection::Online:
            // The search tells when the opponent's file is written.
            return Notices<OnlineOpponentGenerated>::Of(GetWorld())
                .Listen(*this,
                        [this](const OnlineOpponentGenerated& generated) { ShowFighters_Online(generated.tuning); });
        case Selection::None: return;
    }
}

bool SelectionScene::StandsAChance(const FighterStats& fighter) const {
    constexpr float kHopelessShare = 0.5f;
    return std::ranges::any_of(Light_Weight_list_Player2, [&](const Asset<FighterStats>& stock) {
        // The fighter's own template is passed over, or he would be measured against himself. With
        // a total of 300 he needs another stock fighter of 600 or less.
        return stock->Name != fighter.Name && fighter.Total() >= kHopelessShare * stock->Total();
    });
}

void SelectionScene::ShowFighters_QuickFight() {
    if (Light_Weight_list.empty() || Light_Weight_list_Player2.empty()) return;
    const std::string name1 = kPlayer1(Stores()).Get();
    int last1 = IndexOf(Light_Weight_list, name1);
    // A player 1 left by another screen, such as a career's beginner, who stands no chance against any stock fighter
    // gives way to the even default pair. One chosen here comes back, however weak.
    if (last1 >= 0 && name1 != kQuickBoutPlayer1(Stores()).Get() && !StandsAChance(*Light_Weight_list[last1]))
        last1 = -1;
    const int last2 = IndexOf(Light_Weight_list_Player2, kPlayer2(Stores()).Get());
    // The stored opponent returns only together with the stored player one. Otherwise the pair is
    // the last fighter of the first list and entry 7 of the second, or its last: a list of 5 gives
    // entry 4.
    Player1Counter = last1 >= 0 ? last1 : Light_Weight_list.Count() - 1;
    Player2Counter =
        last1 >= 0 && last2 >= 0 ? last2 : std::min(kDefaultOpponent, Light_Weight_list_Player2.Count() - 1);
    // Read before `CreatePlayer1` overwrites the stored name. A man is not in this list and gives
    // 0.
    femaleCounter = std::max(IndexOf(Light_Weight_list_Female, kPlayer1(Stores()).Get()), 0);
    CreatePlayer1(Light_Weight_list[Player1Counter]);
    CreatePlayer2(Light_Weight_list_Player2[Player2Counter]);
    CalculatePower();
}

void SelectionScene::ShowCompetition(GameMode mode) {
    const std::optional<RunFiles> run = RunFiles::Of(Stores(), mode);
    // A mode without run files takes the play-off's entrant and the stored player two.
    const std::string entrant = (run ? run->Shared().Entrant() : kPlayOffEntrant(Stores())).Get();
    const std::string opponent = (run ? run->Shared().Opponent() : kPlayer2(Stores())).Get();
    // Set before the two are created: it decides the gear and the sizing, and keeps the entrant
    // from being stored as the player's own quick choice.
    competition = mode;
    // A run that is fought by street rules from the outset has the street backdrop.
    if (TournamentOrChallenegeSelectionScene && TraitsOf(mode).buildUpRules == RulesFrom::Street)
        background->picture = brawlingBG;
    CreatePlayer1(std::make_shared<FighterStats>(LoadOwnFighter(GetWorld(), entrant)));
    CreatePlayer2(std::make_shared<FighterStats>(FighterTemplate(Service<Resources>(), opponent)));
}

void SelectionScene::ShowFighters_Online(const server::OnlineSliders& tuning) {
    constexpr float kLevelsAfter = 1.0f;
    competition = GameMode::Multiplayer;
    // Kept before the opponent is created, since his strength and boosters are drawn from these
    // ranges.
    onlineTuning = tuning;
    Resources& resources = Service<Resources>();
    CreatePlayer1(std::make_shared<FighterStats>(LoadOwnFighter(GetWorld(), kMyOnlineFighter)));
    const FighterStats& player = *Script_Prefab_Player1;
    for (const Moves& move : StyleNamed(resources, player.FightinStyle_String).Standup_List) {
        ourMoves.push_back(move);
        // A move without a stored level counts as level 1 in the average.
        ourMoveLevels.push_back(kMoveLevel(Stores(), player.Name, move.Name).Find().value_or(1));
    }

    CreatePlayer2(std::make_shared<FighterStats>(LoadOwnFighter(GetWorld(), kOnlineOpponent)));
    const FighterStats& opponent = *Script_Prefab_Player2;
    // The style by the name of its number; one without a template fights as a classic boxer.
    constexpr std::array<std::string_view, 8> kStyleNames{"STANDARD", "CLASSIC", "FREESTYLE", "BRAWLER",
                                                          "BRUISER",  "STING",   "FURY",      "OLD_SCHOOLD"};
    // A number past the eight names, or a negative one, which turns huge in this cast, falls back
    // to "STANDARD". The number 3 loads "Styles/BRAWLER".
    const auto style = static_cast<std::size_t>(opponent.fightingStyle);
    std::shared_ptr<Fighting_Styles> moves = Fighting_Styles::Load(
        resources, fmt::format("Styles/{}", style < kStyleNames.size() ? kStyleNames[style] : "STANDARD"));
    if (!moves) moves = Fighting_Styles::Load(resources, "Styles/CLASSIC");
    if (moves)
        for (const Moves& move : moves->Standup_List)
            if (move.Name != "Clinch") opponentMoves.push_back(move);
    // Clears the levels stored under this opponent's name, so none from an earlier bout remain
    // when `UpdateMovesOpponent` writes the new ones a second later.
    kMoveLevel.File(Stores(), opponent.Name).DeleteFile();
    After(kLevelsAfter, [this] { UpdateMovesOpponent(); });
    CheckForBoosters();
    CalculatePower();
}

void SelectionScene::SizeUpOnline(FighterStats& opponent) {
    // Two separate draws: `base` goes to the sizing alone, while `fighter` goes into the
    // difficulty that is stored and that chooses the boosters.
    const float base = Rng().Real(minStrength, maxStrength);
    const float fighter = Rng().Real(onlineTuning.strengthMin, onlineTuning.strengthMax);
    const float stage = kOnlineStageStrength(Stores()).Get();
    // The backend's multiplier is what each division above the first adds.
    const float division = 1.0f + onlineTuning.divisionMultiplier * static_cast<float>(kDivision(Stores()).Get());
    // A draw of 1.2 at a stage strength of 1.5, with a multiplier of 0.1 and division 2, gives 1.2
    // * 1.5 * 1.2 = 2.16.
    const float difficulty = fighter * stage * division;
    LogDebug("Online opponent: base {:.2f}, fighter {:.2f}, stage {:.2f}, difficulty {:.2f}", base, fighter, stage,
             difficulty);
    kOnlineDifficulty(Stores()).Set(difficulty);
    CheckForBoostersP2(difficulty);
    SizeUpOnlineOpponent(Stores(), base, *Script_Prefab_Player1, opponent);
}

// Returns the names of the moves to show for one side. For the opponent it does more: it draws his
// moves out of `customMoves`, adds them to his picks and saves them, so a second call would draw
// again from a smaller pool.
List<std::string> SelectionScene::CheckSpecialMoves_MP(bool player) {
    const auto showCount = [](const Handle<Text>& label, const Handle<Text>& value, int count) {
        if (value) {
            // The number is hidden at 0, where the caption alone says that there are none.
            value->Owner().SetActive(count != 0);
            value->SetText(std::to_string(count));
        }
        if (label) label->SetText(CustomMovesCaption(count));
    };
    const std::optional<std::string> rules =
        kOnlineRules(Stores()).Exists() ? std::optional(kOnlineRules(Stores()).Get()) : std::nullopt;
    List<std::string> names;
    if (!player) {
        const int most = MostCustomMoves(maxMovesByDivision, kDivision(Stores()).Get());
        // The upper bound is left out, so `most + 1` makes the full number possible: a most of 3
        // draws 0 to 3.
        const int count = Rng().Int(0, most + 1);
        LogDebug("Opponent custom moves: {} of at most {}", count, most);
        // The caption tells the number drawn, even when the pool ran out before it.
        showCount(player2_CustomMovesMP, player2_CustomMovesMP_Value, count);
        PickOpponentCustomMoves(Rng(), count, rules, customMoves, customMoves_Opponent);
        const SaveFile file = Stores().Saves().File(kOnlineOpponentMovesFile);
        // Emptied first, so that the file holds this opponent's picks and none of an earlier one.
        // The attack number is both key and value: attack 12 is stored as "12" with 12.
        file.DeleteFile();
        for (const Moves& move : customMoves_Opponent) {
            if (IsCustomMove(move)) names.push_back(move.Name);
            file.Set<int>(std::to_string(move.Attack_Int), move.Attack_Int);
        }
        return names;
    }
    const FighterStats& fighter = *Script_Prefab_Player1;
    Resources& resources = Service<Resources>();
    // A fighter other than the online one has no bought moves to look up, so his listed specials
    // are used, and the counter on screen is left as it was.
    if (fighter.Name != kMyOnlineFighter) {
        for (const std::string& name : fighter.Specials)
            if (const Asset<Moves> move = resources.Load<Moves>("MovesPrefab/" + name); move && IsCustomMove(*move))
                names.push_back(name);
        return names;
    }
    for (const Moves& move : StandUpMoveTemplates(resources)) {
        if (!kPurchasedMove(Stores(), fighter.Name, move.Name).Exists()) continue;
        // Without a rule set every bought move shows; under street rules, only those for the street.
        if (!rules || *rules == "PARAGON" || (*rules == "BRAWLING" && !move.notBrawling)) names.push_back(move.Name);
    }
    for (const Moves& move : StyleNamed(resources, fighter.FightinStyle_String).Standup_List)
        if (IsCustomMove(move)) names.push_back(move.Name);
    showCount(player1_CustomMovesMP, player1_CustomMovesMP_Value, names.Count());
    return names;
}

void SelectionScene::UpdateMovesOpponent() {
    const int stage = kOnlineStage(Stores()).Get();
    // The mean is cut to a whole number: levels 2, 3 and 3 give 8 / 3 = 2. Without levels the
    // division is skipped and the average keeps its value.
    if (!ourMoveLevels.empty())
        ourMoveLevelAverage =
            std::accumulate(ourMoveLevels.begin(), ourMoveLevels.end(), 0) / static_cast<int>(ourMoveLevels.size());
    for (const Moves& move : opponentMoves)
        kMoveLevel(Stores(), Script_Prefab_Player2->Name, move.Name)
            .Set(OpponentMoveLevel(Rng(), stage, ourMoveLevelAverage));
}

void SelectionScene::AddBoosterIcon(Object& grid, List<Handle<Object>>& icons, std::optional<OnlineBooster> booster) {
    Object& icon = GetWorld().Instantiate(*boosterSlot, &grid);
    icon.Show();
    // Listed before the picture is chosen, so a slot whose booster is unknown is still kept with
    // the others.
    icons.push_back(icon);
    // A booster of a name not known keeps the pattern's icon.
    const Handle<Icon> picture = icon.Find("Picture") ? icon.Find("Picture")->Get<Icon>() : Handle<Icon>();
    if (!booster || !picture) return;
    switch (*booster) {
        case OnlineBooster::SteelWall: return picture->SetIcon(defBooster);
        case OnlineBooster::RagingBull: return picture->SetIcon(atkBooster);
        case OnlineBooster::GodMode: return picture->SetIcon(godBooster);
        case OnlineBooster::Club: return picture->SetIcon(clubBooster);
    }
}

void SelectionScene::CheckForBoosters() {
    if (!boosterSlot || !boosterGrid || !kOnlineBoosterActive(Stores()).Exists()) return;
    AddBoosterIcon(*boosterGrid, boosterSlots, OnlineBoosterNamed(kOnlineBoosterType(Stores()).Get()));
}

// Adds to the icons already in the grid and clears none, so calling it twice shows the boosters
// twice.
void SelectionScene::CheckForBoostersP2(float sliderValue) {
    if (!boosterSlot || !boosterGridP2) return;
    for (const OnlineBooster booster : OpponentBoosters(sliderValue, onlineTuning, clubBoostRangeMin))
        AddBoosterIcon(*boosterGridP2, boosterSlotsP2, booster);
}

void SelectionScene::CreatePlayer1(Asset<FighterStats> List_Player) {
    Script_Prefab_Player1 = std::move(List_Player);
    const FighterStats& fighter = *Script_Prefab_Player1;
    // Holds the total with the permanent boost, while `fighter.Total()` stays without it.
    // `CreatePlayer2` hands this figure to the sizing of an offline opponent.
    TotalStrengthPlayer1 = BoostPercents{kPermanentBoost(Stores(), fighter.Name).Get()}.Raise(fighter.Total());
    kPlayer1(Stores()).Set(fighter.Name);
    if (competition == GameMode::None) kQuickBoutPlayer1(Stores()).Set(fighter.Name);
    ShowCards();
    // Of a mode's gear, the screen shows the war zone's.
    const List<std::string> moves =
        competition == GameMode::Multiplayer ? CheckSpecialMoves_MP(true) : SpecialMovesOf(fighter, true);
    player1Side->Show(fighter, moves, TraitsOf(competition).gear == Gear::WarZone);
    // Online, the two stand posed as on a match card.
    if (competition == GameMode::Multiplayer) player1Side->stand->SetController("PoseAnimator LeagueP1");
    if (abilities) {
        // The perks are loaded into a copy, because the fighter may be shared with the selection
        // lists and would otherwise carry them on.
        FighterStats withPerks = fighter;
        abilities->LoadSpecialAbillities(withPerks);
        abilities->ShowAbilitesPlayer1(withPerks);
    }
    CheckPairing();
}

// Takes a copy before sizing, which rewrites the attributes. The list keeps the plain fighter, so
// choosing him again sizes him from his own values rather than from an earlier result. Without a
// player one he is shown unsized.
void SelectionScene::CreatePlayer2(Asset<FighterStats> List_Player) {
    Script_Prefab_Player2 = std::make_shared<FighterStats>(*List_Player);
    FighterStats& fighter = *Script_Prefab_Player2;
    const bool online = competition == GameMode::Multiplayer;
    if (online && Script_Prefab_Player1)
        SizeUpOnline(fighter);
    else if (Script_Prefab_Player1)
        SizeUpOpponent(Stores(), Rng(), competition, {*Script_Prefab_Player1, TotalStrengthPlayer1}, fighter);
    kPlayer2(Stores()).Set(fighter.Name);
    ShowCards();
    player2Side->Show(fighter, online ? CheckSpecialMoves_MP(false) : SpecialMovesOf(fighter, false), false);
    if (online) player2Side->stand->SetController("PoseAnimator LeagueP2");
    // The holder of an online belt wears it into the bout.
    if (online && kOnlineBeltFight(Stores()).Get() == 1 && player2Side->stand->Model())
        WearOnlineBelt(*player2Side->stand->Model(), kOnlineBeltName(Stores()).Get());
    if (abilities) abilities->ShowAbilitesPlayer2(fighter);
    CheckPairing();
}

void SelectionScene::ShowCards() {
    for (const Handle<VersusSide>& side : {player1Side, player2Side}) {
        // Both cards start again from 0 and make room for both fighters, so their bars share one
        // scale and can be compared. That is why a change on one side redraws the other side too.
        side->card->fullBar = 0.0f;
        for (const Asset<FighterStats>& fighter : {Script_Prefab_Player1, Script_Prefab_Player2})
            if (fighter) side->card->MakeRoomFor(*fighter);
    }
    if (const Asset<FighterStats>& one = Script_Prefab_Player1) {
        FighterStats shown = AsAnnounced(*one);
        if (competition == GameMode::Multiplayer) shown = AnnouncedAsAccount(Stores(), std::move(shown));
        player1Side->card->Show(shown, {.permanent = kPermanentBoost(Stores(), one->Name).Get()});
    }
    if (Script_Prefab_Player2) player2Side->card->Show(AsAnnounced(*Script_Prefab_Player2));
    if (const Handle<Boosts> boosts = GetWorld().FindFirst<Boosts>()) boosts->CalcAndShow_Boosts();
}

List<std::string> SelectionScene::SpecialMovesOf(const FighterStats& fighter, bool player1) const {
    Resources& resources = Service<Resources>();
    List<std::string> names;
    // The player's own fighter shows what he has bought and what his style brings. For others the
    // listed specials count, and a name that loads no move is passed over.
    if (player1 && fighter.Name == kMyLightweight) {
        for (const Moves& move : StandUpMoveTemplates(resources))
            if (kPurchasedMove(Stores(), fighter.Name, move.Name).Exists()) names.push_back(move.Name);
        for (const Moves& move : StyleNamed(resources, fighter.FightinStyle_String).Standup_List)
            if (HasIcon(move)) names.push_back(move.Name);
        return names;
    }
    for (const std::string& name : fighter.Specials)
        if (const Asset<Moves> move = resources.Load<Moves>("MovesPrefab/" + name); move && HasIcon(*move))
            names.push_back(name);
    return names;
}

// Keeps a man from facing a woman in a free choice by replacing player one with a woman. It calls
// `CreatePlayer1`, which calls this again; the round ends once the fighter taken is a woman, and
// the slots are locked then.
void SelectionScene::CheckPairing() {
    const bool woman1 = Script_Prefab_Player1 && Script_Prefab_Player1->Female;
    const bool woman2 = Script_Prefab_Player2 && Script_Prefab_Player2->Female;
    // A competition's entrant is never swapped for another fighter.
    if (woman2 && !woman1 && competition == GameMode::None && !Light_Weight_list_Female.empty()) {
        const Asset<FighterStats> stock = Light_Weight_list_Female.Clamped(femaleCounter);
        // Prefers the entry of the same name in player one's list, which may be the roster's
        // version of her.
        const int listed = IndexOf(Light_Weight_list, stock->Name);
        return CreatePlayer1(listed >= 0 ? Light_Weight_list[listed] : stock);
    }
    player1Side->LockSlots(false, woman2);
    player2Side->LockSlots(true, !woman1);
}

void SelectionScene::StepPlayer1(int step) {
    if (WeightClass_Counter == 0 && !Light_Weight_list.empty()) {
        Player1Counter = SteppedIndex(Player1Counter, step, Light_Weight_list.Count());
        // Steps along with the main list: against a woman, `CheckPairing` replaces a man by the
        // entry at this counter, so each swipe can still bring up a different woman.
        femaleCounter = SteppedIndex(femaleCounter, step, Light_Weight_list_Female.Count());
        CreatePlayer1(Light_Weight_list[Player1Counter]);
    }
    CalculatePower();
}

void SelectionScene::StepPlayer2(int step) {
    if (WeightClass_Counter_Player2 == 0 && !Light_Weight_list_Player2.empty()) {
        Player2Counter = SteppedIndex(Player2Counter, step, Light_Weight_list_Player2.Count());
        CreatePlayer2(Light_Weight_list_Player2[Player2Counter]);
    }
    CalculatePower();
}

void SelectionScene::SwipeL_WeightClass_player1() {
    // Flips between 0 and 1 ahead of the swipe. `StepPlayer1` changes the fighter just at 0,
    // though it turns the dial either way.
    WeightClass_Counter ^= 1;
    Player1SwipeL();
}

void SelectionScene::SwipeR_WeightClass_player1() {
    WeightClass_Counter ^= 1;
    Player1SwipeR();
}

void SelectionScene::SwipeR_WeightClass_player2() {
    WeightClass_Counter_Player2 ^= 1;
    Player2SwipeR();
}

void SelectionScene::SelectFighterSpecific(std::string name) {
    // The counter moves with the choice, so that later swipes go on from this fighter. An unknown
    // name changes nothing, and the dial is left to a separate call of `CalculatePower`.
    if (const int index = IndexOf(Light_Weight_list, name); index >= 0)
        CreatePlayer1(Light_Weight_list[Player1Counter = index]);
}

void SelectionScene::SelectFighterSpecificP2(std::string name) {
    if (const int index = IndexOf(Light_Weight_list_Player2, name); index >= 0)
        CreatePlayer2(Light_Weight_list_Player2[Player2Counter = index]);
}

void SelectionScene::GenerateSlots(bool player2) {
    VersusSide& side = *(player2 ? player2Side : player1Side);
    side.FillSlots(player2 ? Light_Weight_list_Player2 : Light_Weight_list);
    side.MarkSelected((player2 ? kPlayer2 : kPlayer1)(Stores()).Get());
    // Comes after the filling, as the new slots have yet to get their locks.
    CheckPairing();
}

void SelectionScene::CalculatePower() {
    constexpr float kTurnSeconds = 1.0f;
    if (!Script_Prefab_Player1 || !Script_Prefab_Player2 || Script_Prefab_Player1->Total() <= 0.0f) return;
    const float value = StrengthDialReading(Script_Prefab_Player2->Total(), Script_Prefab_Player1->Total());
    // Stops a turn still under way, which would otherwise go on moving the needle against the new
    // one.
    turning.Cancel();
    if (value > kStrengthDialEnd || value < 0.0f) {
        // Off the scale the needle jumps to its stop without a turn. The clamped value is kept, so
        // the next turn starts from that stop.
        prevClockValue = std::clamp(value, 0.0f, kStrengthDialEnd);
        return powerCalculator->SetLocalEuler(value < 0.0f ? minAngle : maxAngle);
    }
    turning = Tween(prevClockValue, value, kTurnSeconds, [this](float angle) {
        // Noted at each step, so a turn that is cut short hands its present angle to the next one
        // and the needle does not jump.
        prevClockValue = angle;
        powerCalculator->SetLocalEuler({0.0f, -180.0f, angle});
    });
}

void SelectionScene::SaveMultiplayerOppoenentStrenght(int StrenghtInt) {
    kOpponentStrength(Stores()).Set(StrenghtInt);
}

RC_COMPONENT(SelectionScene) {
    RC_FIELDS(roster, player1Side, player2Side, powerCalculator, minAngle, maxAngle,
              TournamentOrChallenegeSelectionScene);
    RC_OPTIONAL(background, brawlingBG, abilities, minStrength, maxStrength, maxMovesByDivision, clubBoostRangeMin);
    RC_OPTIONAL(player1_CustomMovesMP, player1_CustomMovesMP_Value, player2_CustomMovesMP, player2_CustomMovesMP_Value,
                boosterGrid, boosterGridP2, boosterSlot, defBooster, atkBooster, godBooster, clubBooster);
    RC_OPERATIONS(CheckGameMode, Player1SwipeL, Player1SwipeR, Player2SwipeL, Player2SwipeR, SwipeL_WeightClass_player1,
                  SwipeR_WeightClass_player1, SwipeL_WeightClass_player2, SwipeR_WeightClass_player2);
    RC_OPERATIONS(SelectFighterSpecific, SelectFighterSpecificP2, GenerateSlots, ClearSlots, CalculatePower,
                  SaveMultiplayerOppoenentStrenght, CheckForBoostersP2);
}

}  // namespace game
