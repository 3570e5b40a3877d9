/*
 * Runs the cup screen in one pass when it starts: it loads or draws the cup, plays the computer
 * bouts that are due, and shows either the next group bout or the knockout. The saves hold the
 * cup's state, and later steps read back what earlier ones wrote, so the order matters. `LoadCup`
 * fills `groups`, `FirstMatch` stores the opponent's index, and `Opponent_StatsMaker` uses that
 * index to show the opponent. `StartFight` repeats the last step and loads the fight, whose result
 * is picked up on the next visit from the stage counts in `CupFiles`.
 */
#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/ui/bracket.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/cup_rules.h"
#include "game/leagues/league_records.h"
#include "game/leagues/opponent_cache.h"
#include "game/shell/load_level.h"

namespace game {
namespace {

constexpr FactorRange kWeakerCupOpponent{0.97f, 1.0f};
constexpr FactorRange kStrongerCupOpponent{1.01f, 1.02f};

std::string Tag(std::string_view column, char group, int slot) {
    return CupGroupTag(column, std::string_view(&group, 1), slot);
}

std::string Contestant(int position) {
    return fmt::format("Contestant{}", position);
}

}  // namespace

/// The screen of a career cup: the group tables with the coming bout, then the knockout. Each visit draws a new cup or
/// moves the running one on, in one frame: it plays the computer bouts of the matchday or round that the player's last
/// bout finished, and announces the player's next.
class CupSystem : public GameComponent {
public:
    /// One table for each group, A to D; a cup of twelve hides the last two.
    List<Handle<engine::Table>> groupTables;
    Handle<Object> groupsPanel;
    Handle<engine::Bracket> bracket;
    Handle<Object> bracketPanel;
    Handle<FighterCard> playerCard;
    Handle<FighterCard> opponentCard;
    Handle<Text> versusText;
    Handle<Text> stageText;
    /// Says so when the group's bouts still to come can no longer put the player in the knockout or leave him out.
    Handle<Text> stakesText;
    /// The screen's heading, which names the cup.
    Handle<Text> title;
    // Hidden until a bout is announced, so it cannot be pressed before there is an opponent or
    // after the cup is decided.
    Handle<Object> fightButton;
    // Shown at stage 0 of the knockout, on each visit until the player has won a bout there.
    Handle<Object> playOffPanelWon;
    Handle<Object> playOffPanelLost;
    /// The cover that hides the screen while it is built; it ends hidden.
    Handle<Object> preLoader;
    Handle<Object> loadingPanel;
    Handle<LoadLevel> loader;

    /// The fight button: on to the player's next bout.
    void StartFight() {
        const std::optional<std::string> opponent = NextOpponent();
        // A visible loading panel means that a fight is already being loaded, so a second press
        // does nothing.
        if (!opponent || loadingPanel->ActiveSelf()) return;
        LogInfo("Current Cup opponent is {}!", *opponent);
        kPlayer1(Stores()).Set(fighter);
        kPlayer2(Stores()).Set(*opponent);
        Opponent_StatsMaker();
        loadingPanel->Show();
        loader->LoadLevelFuncInstant("MMA_GameScene");
    }

    /// Removes the whole cup.
    void DeleteAll() { CupFiles(Stores()).Delete(); }

private:
    // Everything is hidden first and each path shows what it needs, so the early return leaves
    // neither a fight button nor a verdict on the screen.
    void OnStart() override {
        preLoader->Show();
        fightButton->Hide();
        playOffPanelWon->Hide();
        playOffPanelLost->Hide();
        bracketPanel->Hide();
        fighter = kCareerFighter(Stores()).Get();
        // Each visit starts in the group mode, even during the knockout; `Cup_MatchMaker` switches
        // the mode once the matchdays are over.
        SetGameMode(Stores(), GameMode::Cup);
        cup = FindEvent(Service<Resources>(), kCurrentCup(Stores()).Get());
        // Another size has to stop here, since `GroupCount` would treat it as four groups.
        if (!cup || std::ranges::find(kCupSizes, cup->contestantCount) == kCupSizes.end()) {
            LogWarning("There is no cup called {}", kCurrentCup(Stores()).Get());
            return preLoader->Hide();
        }
        if (title) title->SetText(cup->Name);
        // A copy, so reading the saved fighter into it leaves the template as it was.
        ourFigher = FighterTemplate(Service<Resources>(), fighter);
        ReadFighterFile(GetWorld(), FighterFile(Stores(), fighter), ourFigher, {.markOwned = false});
        playerCard->Show(ourFigher, FighterFile(Stores(), fighter).Boosts());

        const CupFiles files(Stores());
        if (!files.GroupFile().Exists()) GenerateCup();
        LoadCup();
        // A cup file that names someone unknown, or lacks a slot, cannot go on: the cup is drawn again.
        if (!Whole()) {
            LogWarning("The cup file of {} is incomplete; drawing the cup again", fighter);
            // Deleting comes before drawing: `GenerateCup` keeps a stage that is already there,
            // and knockout files of the old cup would be taken for those of the new one.
            DeleteAll();
            GenerateCup();
            LoadCup();
        }
        Cup_MatchMaker();
        preLoader->Hide();
    }

    int Contestants() const { return cup->contestantCount; }

    void GenerateCup() {
        LogInfo("Generating new Cup...");
        std::vector<std::string> contestants = cup->fighters;
        // The player joins the draw last.
        contestants.push_back(fighter);
        const std::vector<int> drawn = DrawGroups(Contestants(), Rng());
        std::vector<int> filled(static_cast<std::size_t>(GroupCount(Contestants())));
        const SaveFile file = CupFiles(Stores()).GroupFile();
        // Contestants take the next free slot of the group that they drew: draws of 0, 2, 0 give
        // slot 0 of A, slot 0 of C and slot 1 of A. The loop stops at the shorter list, so neither
        // index runs past its end.
        for (std::size_t i = 0; i < contestants.size() && i < drawn.size(); ++i) {
            const int group = drawn[i];
            const int slot = filled[group]++;
            file.Set(Tag(kCupName, GroupLetter(group), slot), contestants[i]);
            for (const std::string_view column : kCupCounts) file.Set(Tag(column, GroupLetter(group), slot), 0);
        }
        CupFiles(Stores()).GroupStage().SetIfAbsent(0);
    }

    // Copies the names into `groups` by group and slot, and writes the player's group and slot to
    // their keys. Those keys are not kept per fighter, and `EnterGroupBout` reads them, so each
    // visit has to set them again for the career fighter on the screen.
    void LoadCup() {
        const SaveFile file = CupFiles(Stores()).GroupFile();
        groups.assign(static_cast<std::size_t>(GroupCount(Contestants())), {});
        playerGroup = 0;
        for (int group = 0; group < GroupCount(Contestants()); ++group) {
            for (int slot = 0; slot < GroupSize(Contestants()); ++slot) {
                const std::string name = file.Get<std::string>(Tag(kCupName, GroupLetter(group), slot));
                groups[group].push_back(name);
                if (name == fighter) {
                    kCupGroup(Stores()).Set(std::string(1, GroupLetter(group)));
                    kCupPlayerIndex(Stores()).Set(slot);
                    playerGroup = group;
                }
            }
        }
    }

    // Checks that the names have templates and that the player is in a group. The player needs no
    // template here, because `Record` takes the player's figures from `ourFigher`; for the others
    // `Record` relies on this check.
    bool Whole() const {
        bool found = false;
        for (const std::vector<std::string>& group : groups)
            for (const std::string& name : group) {
                if (name != fighter && !FindFighterTemplate(Service<Resources>(), name)) return false;
                found = found || name == fighter;
            }
        return found;
    }

    const FighterStats& Record(const std::string& name) const {
        return name == fighter ? ourFigher : FighterTemplate(Service<Resources>(), name);
    }

    // Reads the file each time, so a count includes the bouts that `AI_Match` has just entered.
    int Count(std::string_view column, int group, int slot) const {
        return CupFiles(Stores()).GroupFile().Get<int>(Tag(column, GroupLetter(group), slot));
    }

    // The stage counts the player's finished matchdays, and the computer bouts follow one visit
    // behind. In a cup of 16, stage 0 plays nothing and announces matchday 1, stage 1 plays the
    // others' matchday 1 and announces matchday 2, and stage 3 plays the last matchday and goes on
    // to the knockout.
    void Cup_MatchMaker() {
        const int stage = CupFiles(Stores()).ReadGroupStage();
        kCupStage(Stores()).Set(stage);
        if (stage >= 1 && stage <= Matchdays(Contestants())) {
            // The table says which bouts are due, so that another fighter's cup, or a visit cut short, neither plays
            // a matchday twice nor skips one.
            for (int group = 0; group < GroupCount(Contestants()); ++group)
                for (const Fixture& pair : GroupMatchday(Contestants(), stage)) AI_Match(group, pair, stage);
            kCupStageDone(Stores()).Set(1);
        }
        if (stage < Matchdays(Contestants())) {
            stageText->SetFormat(Tr("MATCHDAY {0} OF {1}"), stage + 1, Matchdays(Contestants()));
            // `FirstMatch` ignores the pairs without the player. It must run before
            // `Opponent_StatsMaker`, which reads the index that it stores.
            for (const Fixture& pair : GroupMatchday(Contestants(), stage + 1)) FirstMatch(groups[playerGroup], pair);
            ShowStakes(stage);
            ShowTables();
            Opponent_StatsMaker();
            fightButton->Show();
            return;
        }
        LogInfo("Finished Qualifications!");
        // `NextOpponent` picks the group file or the knockout file by this mode, so the mode
        // changes before the play-offs look for an opponent.
        SetGameMode(Stores(), GameMode::Cup_PlayOffs);
        Cup_PlayOffs();
    }

    // Needs the points after the whole of matchday `stage`, which is why the computer bouts are
    // entered first: a bout missing from the table would count neither as played nor as still to
    // come.
    void ShowStakes(int stage) {
        std::vector<int> points;
        int player = 0;
        for (int slot = 0; slot < GroupSize(Contestants()); ++slot) {
            points.push_back(Count(kCupPoints, playerGroup, slot));
            if (groups[playerGroup][slot] == fighter) player = slot;
        }
        const GroupFate fate = FateInGroup(Contestants(), points, stage, player);
        stakesText->Owner().SetActive(fate != GroupFate::Open);
        if (fate == GroupFate::Through)
            stakesText->SetText(Tr("Already through to the play-offs, whatever this result."));
        if (fate == GroupFate::Out) stakesText->SetText(Tr("Already out of the play-offs, whatever this result."));
    }

    void AI_Match(int group, const Fixture& pair, int matchday) {
        const std::string& first = groups[group][pair.first];
        const std::string& second = groups[group][pair.second];
        // The player's own bouts are entered by `EnterGroupBout`.
        if (first == fighter || second == fighter) return;
        const auto fought = [&](int slot) {
            return engine::SaturatingAdd(Count(kCupWins, group, slot), Count(kCupDefeats, group, slot));
        };
        // After matchday n each slot has n bouts, so n or more means that this bout is already
        // entered: matchday 2 is played at counts of 1 and 1, and skipped at 2 and 2.
        if (fought(pair.first) >= matchday || fought(pair.second) >= matchday) return;
        const bool firstWins = CupFirstWins(Record(first).Total(), Record(second).Total());
        const int winner = firstWins ? pair.first : pair.second;
        const char letter = GroupLetter(group);
        CupFiles(Stores()).EnterGroupResult(std::string_view(&letter, 1), winner, firstWins ? pair.second : pair.first);
    }

    /// Announces the player's bout of a pair, if it is the player's.
    void FirstMatch(const std::vector<std::string>& list, const Fixture& pair) {
        const bool first = list[pair.first] == fighter;
        if (!first && list[pair.second] != fighter) return;
        const int other = first ? pair.second : pair.first;
        // The index is a slot in a group or a position in a knockout round, depending on `list`,
        // and `NextOpponent` has to look it up in the same one.
        kCupOpponentIndex(Stores()).Set(other);
        const std::string theirs = Record(list[other]).Surname;
        versusText->SetText(first ? ourFigher.Surname + " / " + theirs : theirs + " / " + ourFigher.Surname);
    }

    struct Row {
        std::string name;
        int slot = 0;
        int wins = 0;
        int defeats = 0;
        int points = 0;
    };

    /// A group's table, by points, equal points in slot order.
    std::vector<Row> Ordered(int group) const {
        std::vector<Row> rows;
        for (int slot = 0; slot < GroupSize(Contestants()); ++slot)
            rows.push_back({groups[group][slot], slot, Count(kCupWins, group, slot), Count(kCupDefeats, group, slot),
                            Count(kCupPoints, group, slot)});
        // A stable sort keeps equal points in slot order, the rule that `FateInGroup` uses, so the
        // table and the stakes text agree: points 1, 2, 2 put the slots in the order 1, 2, 0.
        std::ranges::stable_sort(rows, std::greater{}, &Row::points);
        return rows;
    }

    void ShowTables() {
        groupsPanel->Show();
        // The unused groups are put away first: a table decides whether to pin the player's row on the height that it
        // has when it is filled, and the used ones grow into their room.
        const int used = GroupCount(Contestants());
        for (int group = 0; group < std::ssize(groupTables); ++group)
            groupTables[group]->Owner().Parent()->SetActive(group < used);
        for (int group = 0; group < std::min<int>(used, std::ssize(groupTables)); ++group) {
            List<TableRow> lines;
            int place = 0;
            for (const Row& row : Ordered(group))
                lines.push_back({.cells = {std::to_string(++place), Record(row.name).Surname, std::to_string(row.wins),
                                           std::to_string(row.defeats), std::to_string(row.points)},
                                 .own = row.name == fighter});
            groupTables[group]->Fill(std::move(lines));
        }
    }

    std::vector<std::string> Round(int stage) const {
        const SaveFile file = CupFiles(Stores()).KnockoutFile(stage);
        std::vector<std::string> names;
        // Stops at the first missing position, so an absent file gives an empty list and a gap
        // hides what comes after it.
        for (int position = 0; file.Has(Contestant(position)); ++position)
            names.push_back(file.Get<std::string>(Contestant(position)));
        return names;
    }

    // Fills the positions from 0 without a gap, as `Round` needs. A round is drawn once: from then
    // on its file exists, and the play-off methods leave it alone.
    void WriteRound(int stage, const std::vector<std::string>& names) const {
        const SaveFile file = CupFiles(Stores()).KnockoutFile(stage);
        for (int position = 0; position < std::ssize(names); ++position)
            file.Set(Contestant(position), names[position]);
    }

    /// Who goes on from a pair of a round. The player goes on by the stage that the round has reached, which is the
    /// player's own: no other fighter's cup can change it.
    std::string Decide(const std::vector<std::string>& list, const Fixture& pair, int stage, int reached) const {
        const std::string& first = list[pair.first];
        const std::string& second = list[pair.second];
        // The player's pair is not weighed by strength. For the semi-final list `stage` is 1, so a
        // `reached` of 1 puts the player through and a `reached` of 0 the opponent.
        if (first == fighter || second == fighter)
            return reached >= stage ? fighter : (first == fighter ? second : first);
        const bool firstWins = CupFirstWins(Record(first).Total(), Record(second).Total());
        if (firstWins) LogInfo("{} Won against {}", first, second);
        return firstWins ? first : second;
    }

    // Seeds the quarter-finals when their file is absent, and otherwise carries on from the saved
    // stage. If the player did not qualify, the whole cup is deleted, so the next visit draws a
    // new one.
    void Cup_PlayOffs() {
        const CupFiles files(Stores());
        fightButton->Hide();
        if (!files.KnockoutFile(0).Exists()) {
            LogInfo("No play off file, Creating Play Offs...");
            std::vector<std::string> seeds;
            std::vector<std::vector<Row>> tables;
            for (int group = 0; group < GroupCount(Contestants()); ++group) tables.push_back(Ordered(group));
            for (const GroupPlace& seed : QuarterFinalSeeds(Contestants()))
                seeds.push_back(tables[seed.group][seed.place].name);
            // The names go in before the stage because both share one file: with only a stage in
            // it the file would exist, and the seeding would be skipped on the next visit.
            WriteRound(0, seeds);
            files.PlayOffStage().Set(0);
            // The group opponent's figures are not the first knockout opponent's, whatever their numbers.
            files.ForgetOpponent();
        }
        const std::vector<std::string> quarterFinalists = Round(0);
        if (std::ranges::find(quarterFinalists, fighter) == quarterFinalists.end()) {
            // The final tables stay on show behind the verdict, so that the player sees where the cup was lost.
            ShowTables();
            // Has to follow `ShowTables`, which reads its counts from the group file that this
            // deletes.
            DeleteAll();
            return playOffPanelLost->Show();
        }
        groupsPanel->Hide();
        const int stage = files.ReadPlayOffStage();
        // `NextOpponent` reads this key, so it is brought in line with the file before the next
        // bout is prepared.
        kCupPlayOffStage(Stores()).Set(stage);
        if (stage == 0) playOffPanelWon->Show();
        PlayOff_MatchMaker(stage);
    }

    void PlayOff_MatchMaker(int stage) {
        const std::array<Fixture, 4> quarterFinals = QuarterFinals(Contestants());
        std::vector<std::string> quarter = Round(0);
        if (stage >= 1 && !CupFiles(Stores()).KnockoutFile(1).Exists()) {
            std::vector<std::string> semi;
            // The winner of quarter-final k lands at position k, which is what `kSemiFinals`
            // refers to.
            for (const Fixture& pair : quarterFinals) semi.push_back(Decide(quarter, pair, 1, stage));
            WriteRound(1, semi);
        }
        if (stage >= 2 && !CupFiles(Stores()).KnockoutFile(2).Exists()) {
            const std::vector<std::string> semi = Round(1);
            std::vector<std::string> finalists;
            for (const Fixture& pair : kSemiFinals) finalists.push_back(Decide(semi, pair, 2, stage));
            WriteRound(2, finalists);
        }
        ShowBracket(stage);
        // Stage 3 means that the final is won: the bracket stays on show without a fight button,
        // and the lookups below go no further than stage 2.
        if (stage > 2) return;
        const std::vector<std::string> list = Round(stage);
        constexpr Fixture kFinal{0, 1};
        if (stage == 0)
            for (const Fixture& pair : quarterFinals) FirstMatch(list, pair);
        if (stage == 1)
            for (const Fixture& pair : kSemiFinals) FirstMatch(list, pair);
        if (stage == 2) FirstMatch(list, kFinal);
        constexpr std::array<const char*, 3> kRounds{"QUARTER-FINAL", "SEMI-FINAL", "FINAL"};
        stageText->SetText(Tr(kRounds[static_cast<std::size_t>(stage)]));
        Opponent_StatsMaker();
        fightButton->Show();
    }

    void ShowBracket(int stage) {
        bracketPanel->Show();
        const std::vector<std::string> quarter = Round(0);
        const std::array<Fixture, 4> pairs = QuarterFinals(Contestants());
        // The knockout's pairs in the bracket's order: the first and third quarter-finals feed the first semi-final.
        List<BracketEntrant> entrants;
        // In a cup of twelve this gives the list positions 0, 7, 1, 6, 4, 3, 5, 2.
        for (const std::size_t pair : {0u, 2u, 1u, 3u})
            for (const int position : {pairs[pair].first, pairs[pair].second})
                entrants.push_back({.name = Record(quarter[position]).Surname, .own = quarter[position] == fighter});
        KnockoutDraw draw(entrants);
        // A match goes to side 0 if its upper fighter stands in the next round's list, and to side
        // 1 otherwise.
        const auto decide = [&](int match, const std::string& upper, const std::vector<std::string>& next) {
            if (std::ranges::find(next, upper) != next.end())
                draw.Decide(match, 0);
            else
                draw.Decide(match, 1);
        };
        if (stage >= 1) {
            const std::vector<std::string> semi = Round(1);
            // The small table turns the bracket's match number into that of the quarter-final:
            // match 1 is quarter-final 2.
            for (int match = 0; match < 4; ++match)
                decide(match, quarter[pairs[std::array{0, 2, 1, 3}[match]].first], semi);
            if (stage >= 2) {
                const std::vector<std::string> finalists = Round(2);
                for (int match = 0; match < 2; ++match) decide(4 + match, semi[kSemiFinals[match].first], finalists);
            }
        }
        bracket->Show(draw);
    }

    // Works from saved keys and files alone, so `StartFight` finds the same opponent that the
    // screen announced. It gives nothing when the file for the current mode is absent.
    std::optional<std::string> NextOpponent() const {
        const CupFiles files(Stores());
        const int id = kCupOpponentIndex(Stores()).Get();
        if (CurrentGameMode(Stores()) == GameMode::Cup) {
            const std::string group = kCupGroup(Stores()).Get();
            if (!files.GroupFile().Exists() || group.empty()) return std::nullopt;
            return files.GroupFile().Get<std::string>(Tag("", group.front(), id));
        }
        const int stage = kCupPlayOffStage(Stores()).Get();
        if (stage < 0 || stage > 2 || !files.KnockoutFile(stage).Exists()) return std::nullopt;
        return files.KnockoutFile(stage).Get<std::string>(Contestant(id));
    }

    void Opponent_StatsMaker() {
        const std::optional<std::string> name = NextOpponent();
        if (!name || name->empty()) return;
        // The permanent boost goes into a copy, so `ourFigher` keeps the figures without it.
        FighterStats boosted = ourFigher;
        const BoostPercents permanent{.permanent = kPermanentBoost(Stores(), fighter).Get()};
        for (const Attribute attribute : kAttributes) boosted[attribute] = permanent.Raise(ourFigher[attribute]);
        // `player` points at the local `boosted`, so this value must not outlive the call. The id
        // is a bare slot or position, and the same number can mean another fighter in the
        // knockout, which is why `Cup_PlayOffs` forgets the stored opponent after the groups.
        const OpponentScaling scaling{.idTag = "OpponentID",
                                      .id = kCupOpponentIndex(Stores()).Get(),
                                      .player = &boosted,
                                      .base = StrengthBase(boosted, FindFighterTemplate(Service<Resources>(), fighter)),
                                      .weaker = kWeakerCupOpponent,
                                      .stronger = kStrongerCupOpponent};
        const SaveFile cache = Stores().Saves().File(CupFiles(Stores()).OpponentFile());
        opponentCard->Show(ScaleOpponent(cache, Record(*name), scaling, Rng()));
    }

    std::string fighter;
    // Points into the event tables; it is null until `OnStart` finds the event, and `OnStart` goes
    // no further without one.
    const CupGroups* cup = nullptr;
    FighterStats ourFigher;
    /// The template names of each group, by slot.
    std::vector<std::vector<std::string>> groups;
    int playerGroup = 0;
};

RC_COMPONENT(CupSystem) {
    RC_FIELDS(groupTables, groupsPanel, bracket, bracketPanel, playerCard, opponentCard, versusText, stageText,
              stakesText, fightButton, playOffPanelWon, playOffPanelLost, preLoader, loadingPanel, loader);
    RC_OPTIONAL(title);
    RC_OPERATIONS(StartFight, DeleteAll);
}

}  // namespace game
