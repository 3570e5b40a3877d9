/*
 * Turns the facts of one finished bout into writes to the stores and a receipt that tells what was
 * written. SettleBout makes a Settlement for a single call. Its steps share the receipt: the
 * verdict is taken first, then belts, competition, records, pay and missions build on what earlier
 * steps left there. Flags in the stores, such as kFinalStageMatch and kOnlineBeltFight, also carry
 * state from step to step, so the order of the steps is part of the result.
 */
#include "game/results/settlement.h"

#include "engine/cipher/cipher.h"
#include "engine/core/math.h"
#include "game/career/bag_slots.h"
#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/economy/account_records.h"
#include "game/economy/reputation.h"
#include "game/economy/season_pass_records.h"
#include "game/economy/wallet.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/events/title_records.h"
#include "game/fight/bout_records.h"
#include "game/fighter/fighter_file.h"
#include "game/leagues/competition_files.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_rules.h"
#include "game/results/missions.h"
#include "game/results/run_completion.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {
namespace {

using engine::Storage;
using enum GameMode;

/// The stage that stands for a competition's own belt.
constexpr int kCompetitionBelt = 10;
/// The stages of a bracket, of the career's ladder and of the play-offs from which the belt is at stake.
constexpr int kBracketBeltStage = 3;
constexpr int kLadderBeltStage = 6;
constexpr int kPlayOffBeltStage = 2;
constexpr std::size_t kInstallNameBytes = 12;

bool IsMilestone(int stage) {
    return IsGateStage(stage) || stage == 85 || stage == 95;
}

/// A stage whose bout is fought for a belt puts it on the winner.
bool WearsBelt(int stage) {
    return IsGateStage(stage);
}

class Settlement {
public:
    Settlement(Storage& stores, const SettlementBooks& books, const BoutFacts& facts)
        : stores(stores), books(books), facts(facts) {
        receipt.mode = facts.mode;
        receipt.won = facts.Won();
    }

    // The order matters. The belts are judged before AdvanceRun moves the competition on.
    // CompleteTheCompetition sets receipt.titleBout, which SettleTheRecords reads, and deletes the
    // previous bout's amounts, which the pay steps then set anew. The online step needs the points
    // and cash from PayTheBout, and the missions need its flags for how the bout was won.
    Receipt Apply() {
        RecordTheResult();
        TakeTheBelts();
        CompleteTheCompetition();
        SettleTheRecords();
        PayTheBout();
        if (facts.mode == Multiplayer) SettleTheOnlineBout();
        CreditTheMissions();
        return std::move(receipt);
    }

private:
    bool Won() const { return receipt.won; }

    /// A won bout, off line, counts for the season pass. The count is saved with the bout, and every currencies upload
    /// reports it, so a report that a kill or a refused upload lost is made good by the next.
    void CountForTheSeason() {
        // The install gets its name once, with its first counted win; later wins find it and only
        // add to the count.
        if (const auto install = kSeasonInstall(stores); !install.Exists())
            install.Set(engine::ToHex(engine::SecureRandomBytes(kInstallNameBytes)));
        kSeasonWonBouts(stores).Add(1);
    }

    void RecordTheResult() {
        const RecordedResult& result = receipt.recorded = RecordResult(stores, facts.mode, Won());
        if (result.stageReached && IsMilestone(*result.stageReached)) {
            kCareerIsBelt(stores).Set(1);
            receipt.careerMilestone = true;
            Celebrate();
        }
        if (result.celebration != RecordedResult::Celebration::None) Celebrate();
        if (result.beltStage && WearsBelt(*result.beltStage)) receipt.winnersBelt = true;
    }

    // Sets the flag in the stores as well as in the receipt, because TakeTheBelts and
    // CompleteTheCompetition read kFinalStageMatch later in the same settlement: a career
    // milestone can so bring the winner's belt and count as a final for the exits.
    void Celebrate() {
        receipt.bigCelebration = true;
        kFinalStageMatch(stores).Set(1);
    }

    /// A belt that a competition holds back for its final is worn once it has been fought for.
    void TakePendingBelt() {
        const engine::Slot<int> pending = kBeltPending(stores);
        if (pending.Get() == 1) receipt.winnersBelt = true;
        // A pending belt is used up once taken, and a missing slot is written as 0. Other stored
        // values stay as they are.
        if (pending.Get() == 1 || !pending.Exists()) pending.Set(0);
    }

    void TakeTheRunBelt() {
        const RunFiles run = *RunFiles::Of(stores, facts.mode);
        const int stage = run.FoughtStage();
        // Goes on only when the stored stage is the one just fought; a missing stage also differs
        // and ends the check.
        if (run.Stage().Find() != stage) return;
        if (IsChallenge(facts.mode)) TakePendingBelt();
        // A tournament puts its belt at stake from stage 3, a career event's ladder from stage 6,
        // so stage 4 counts in the first but not in the second. The verdict is not asked, as the
        // belt goes to whoever won.
        if (IsTournament(facts.mode) ? stage >= kBracketBeltStage
                                     : TraitsOf(facts.mode).careerEvent && stage >= kLadderBeltStage)
            receipt.winnersBelt = true;
    }

    void TakeThePlayOffBelt() {
        const std::optional<int> stage = LeagueFiles::Of(stores, facts.mode)->PlayOffStage().Find();
        if (stage && !IsEventLeague(facts.mode)) TakePendingBelt();
        // An empty optional compares less than a number, so a missing play-off stage fails this
        // test without a check of its own.
        if (stage >= kPlayOffBeltStage) receipt.winnersBelt = true;
    }

    void TakeTheBelts() {
        const GameMode mode = facts.mode;
        if (IsTitleBout(stores, mode)) {
            if (Won()) kCareerIsBelt(stores).Set(1);
            // Title bouts are celebrated whoever wins; SettleTheTitleBout takes the stored flag
            // back when it settles a loss.
            Celebrate();
            receipt.championBelt = kTitleCategory(stores).Get();
        } else if (mode == Multiplayer && kOnlineBeltFight(stores).Get() == 1) {
            receipt.onlineBelt = true;
        } else {
            switch (TraitsOf(mode).standing) {
                case Standing::Run:
                    if (TraitsOf(mode).runBelt) TakeTheRunBelt();
                    break;
                case Standing::PlayOffs: TakeThePlayOffBelt(); break;
                case Standing::Career:
                    TakePendingBelt();
                    if (kFinalStageMatch(stores).Get() == 1) receipt.winnersBelt = true;
                    break;
                default: break;
            }
        }
    }

    void PayGold(int amount) {
        Wallet(stores).Add(Currency::Gold, amount);
        receipt.gold.push_back(amount);
    }

    void DropTheCareerBag() {
        const CareerFile career(stores);
        if (!career.Stage().Exists() || !FighterFile(stores, career.Fighter()).Exists()) return;
        if (const auto bag = CareerBag(books.resources, career.ReadStage())) {
            DropBag(stores, *bag);
            receipt.careerBag = bag->rarity;
        }
    }

    void CompleteTheCompetition() {
        // The previous bout's amounts must go first, since a bout that pays nothing of a kind does
        // not write that slot.
        for (const auto& earlierPay : {kDoubleCash, kDoubleGold, kDoubleReputation}) earlierPay(stores).Delete();
        receipt.buffBag = receipt.recorded.showsBuffBag;
        if (facts.mode == Career && Won()) DropTheCareerBag();

        const RunProgress progress = AdvanceRun(stores, facts.mode, Won(), facts.player1.strength);
        for (const int prize : progress.prizes) PayGold(prize);
        // The table prize and the bank are one payment, but only the prize goes into kDoubleGold:
        // a prize of 50 with a bank of 20 pays 70 and stores 50. Paid after the fixed prizes, it
        // becomes the receipt's last entry, the one the board shows.
        if (progress.tablePrize > 0) {
            PayGold(progress.tablePrize + progress.bank);
            kDoubleGold(stores).Set(progress.tablePrize);
        }
        receipt.buffBag |= progress.showsBuffBag;
        receipt.champion = progress.showsBelt;
        receipt.panel = progress.panel;
        receipt.runEnded = progress.ended;

        const bool closedPage = facts.mode == Career && kFinalStageMatch(stores).Get() == 1;
        const bool online = facts.mode == Multiplayer;
        // The mode picks the flag to read. It has to be read by now, because WinTheOnlineBelt
        // later sets the online one to 0.
        receipt.titleBout = (online ? kOnlineBeltFight : kTitleBout)(stores).Get() == 1;
        receipt.exits = ExitsFor({
            .mode = facts.mode,
            .won = Won(),
            .wasFinal = progress.completed || closedPage,
            .titleBout = receipt.titleBout,
            .rivalsBout = facts.rivalsBout,
            .careerComplete = CareerFile(stores).ReadStage() >= kCareerBouts,
        });
    }

    // Takes at most one branch: a career bout skips the title and rivals records, and a title bout
    // skips the rivals records.
    void SettleTheRecords() {
        if (facts.mode == Career)
            CloseCareerBout(stores, Won());
        else if (TraitsOf(facts.mode).titleBouts && receipt.titleBout)
            SettleTheTitleBout();
        else if (facts.rivalsBout)
            SettleTheRivalsBout();
    }

    /// A won belt is the online fighter's for good: its Gold and Cash are paid here, and the backend, told in a kept
    /// post, credits its reputation and online points from the shared table, which the device shows until the sync.
    void WinTheOnlineBelt() {
        const auto belt =
            std::ranges::find(server::kOnlineBelts, kOnlineBeltName(stores).Get(), &server::OnlineBelt::name);
        // Cleared before the lookup's result is checked, so a belt name that the table lacks also
        // ends the belt fight, without pay.
        kOnlineBeltFight(stores).Set(0);
        if (belt == server::kOnlineBelts.end()) return;
        const engine::SaveFile won = stores.Saves().File(OnlineBeltsFile(facts.player1.name));
        // The fighter's own belt file guards against paying twice: a belt already in it pays
        // nothing and posts nothing.
        if (won.Has(belt->name)) return;
        won.Set<std::string>(std::string(belt->name), std::string(belt->name));
        PayGold(belt->gold);
        Wallet(stores).Add(Currency::Silver, belt->cash);
        kOnlineReputation(stores).Add(belt->reputation);
        kOnlineRewardReputation(stores).Set(belt->reputation);
        Wallet(stores).Add(Currency::MultiplayerAbillityPoints, belt->abilityPoints);
        if (kOnlineUserId(stores).Get() <= 0) return;
        KeepOnlinePost(stores, server::kOnlineBeltCelebrationPath,
                       {{server::kUserIdField, ""},
                        {server::kGeneralValuesField, "{}"},
                        {"mp_reputation", std::to_string(belt->reputation)},
                        {"belts_won_location", std::string(belt->name)}});
    }

    /// Pays the online stage's rewards and keeps the result's post for the backend, in the same frame, so that a kill
    /// loses neither or both; the post goes with the bout's own id, which the backend counts once.
    void SettleTheOnlineBout() {
        const int stage = ClampedOnlineStage(kOnlineStage(stores).Get());
        const server::OnlineStage& paid = OnlineStageAt(stage);
        const FighterFile fighter(stores, facts.player1.name);
        const auto counter = [&](const engine::SaveTag<int>& tag, int added) { fighter[tag].Add(added); };
        counter(fighter_tag::kMultiplayerWins, Won() ? 1 : 0);
        counter(fighter_tag::kMultiplayerLoses, Won() ? 0 : 1);
        counter(fighter_tag::kMultiplayerTotalFights, 1);
        kOnlineStageCounter(stores).Add(Won() ? 1 : -1);
        kOnlineRewardCash(stores).Set(receipt.pay.cash);
        if (Won()) {
            kOnlineRewardExperience(stores).Set(paid.experience);
            kOnlineRewardPoints(stores).Set(paid.abilityPoints);
            kOnlineRewardGold(stores).Set(paid.gold);
            kOnlineRewardPanel(stores).Set(1);
            PayGold(paid.gold);
            kDoubleGold(stores).Set(paid.gold);
            kOnlineExperience(stores).Add(paid.experience);
            Wallet(stores).Add(Currency::MultiplayerAbillityPoints, paid.abilityPoints);
            kOnlineWins(stores).Add(1);
            // Under BRAWLING rules a win adds 1 to the streak; otherwise it adds the markers won,
            // so a win with 2 markers adds 2.
            const int streak = kOnlineRules(stores).Get() == "BRAWLING" ? 1 : facts.markersWon;
            // The sum saturates instead of overflowing and is then capped at kOnlineWinStreakBag.
            // A loss leaves the streak alone.
            kOnlineWinStreak(stores).Set(
                std::min(engine::SaturatingAdd(kOnlineWinStreak(stores).Get(), streak), kOnlineWinStreakBag));
        } else {
            kOnlineLosses(stores).Add(1);
        }

        int reputation = BoutReputation(receipt.points);
        const bool beltFight = kOnlineBeltFight(stores).Get() == 1;
        if (!beltFight) {
            kOnlineReputation(stores).Add(reputation);
            kDoubleReputation(stores).Set(reputation);
            kOnlineRewardReputation(stores).Set(reputation);
        } else if (!Won()) {
            const auto belt =
                std::ranges::find(server::kOnlineBelts, kOnlineBeltName(stores).Get(), &server::OnlineBelt::name);
            // For a belt name that the table lacks, the bout's own reputation serves as the size
            // of the loss.
            if (belt != server::kOnlineBelts.end()) reputation = LostBeltReputation(*belt);
            // The stored reputation stops at 0 while the receipt tells the full loss: 30 held
            // against a loss of 50 stores 0 and reports -50.
            kOnlineReputation(stores).Set(std::max(0, kOnlineReputation(stores).Get() - reputation));
            reputation = -reputation;
        } else {
            // The belt credits its reputation itself and reports it in its own post, so the bout's
            // figure becomes 0 and the post below does not count it again.
            WinTheOnlineBelt();
            reputation = 0;
        }
        receipt.reputation = reputation;
        if (kOnlineUserId(stores).Get() <= 0) return;
        // Only the post holds reputation within the limit per bout; the stores have already been
        // changed by the unclamped amount. A lost bout is posted too, with 0 experience, 0 ability
        // points and, in a belt fight, reputation as a negative number.
        KeepOnlinePost(stores, server::kOnlineFightPath,
                       {{server::kUserIdField, ""},
                        {"mp_fight_status", Won() ? "1" : "0"},
                        {server::kGeneralValuesField, "{}"},
                        {"mp_user_xp", std::to_string(Won() ? paid.experience : 0)},
                        {"division_step", std::to_string(std::max(0, kDivisionStep(stores).Get()))},
                        {"mp_reputation", std::to_string(std::clamp(reputation, -server::kMostReputationPerBout,
                                                                    server::kMostReputationPerBout))},
                        {"mp_ability_points", std::to_string(Won() ? paid.abilityPoints : 0)},
                        {server::kOnlineStageField, std::to_string(stage)},
                        {server::kBoutIdField, OnlineBoutId(stores)}});
    }

    void SettleTheTitleBout() {
        const engine::List<BeltFighters>& titles = facts.titles;
        const auto named = std::ranges::find(titles, kTitleCategory(stores).Get(), &BeltFighters::Category);
        // Needs at least one entry in titles, since a category without an entry of its own falls
        // back on the first.
        const BeltFighters& belt = named == titles.end() ? titles[0] : *named;
        const int change = Won() ? belt.reputationReward : -belt.reputationLost;
        // Only career rewards start a fighter's reputation.
        const EarnedReputation reputation(stores, kCareerFighter(stores).Get());
        // Without a reputation record the change is not stored, yet the receipt still shows it as
        // the stake.
        if (reputation.Exists()) reputation.Change(change);
        receipt.reputation = change;
        receipt.reputationAtStake = true;

        if (Won()) return RecordTitleWin(stores, kPlayer2(stores).Get());
        RecordTitleLoss(stores);
        // Takes back the flag that Celebrate sets, so that it does not outlast a lost title bout;
        // bigCelebration in the receipt stays set.
        if (kFinalStageMatch(stores).Get() == 1) kFinalStageMatch(stores).Set(0);
    }

    // Quick fights earn stars by markers won and lost, other modes by the life left against the
    // life at the start. The same split picks the record for a loss.
    void SettleTheRivalsBout() {
        const bool ringRules = facts.mode == QuickFight;
        if (Won())
            RecordRivalsWin(stores, ringRules ? StarsByMarkers(facts.markersWon, facts.markersLost)
                                              : StarsByHealth(facts.remainingLife, facts.startingLife));
        else if (ringRules)
            RecordRivalsLoss(stores);
        else
            RecordRivalsStreetLoss(stores);
    }

    void PayTheBout() {
        receipt.wonOnPoints = facts.decision && Won();
        receipt.wonByKnockOut = Won() && facts.knockOut;
        receipt.wonBySubmission = Won() && facts.submission;
        receipt.punches1 = facts.player1.punchesLanded;
        // Holds player 2's count between 0 and the punches he started: 12 landed of 9 started
        // counts as 9, and a negative count as 0. Player 1's count is taken as it is.
        receipt.punches2 = std::max(0, std::min(facts.player2.punchesLanded, facts.player2.punchesStarted));
        receipt.points = BoutPoints(facts.mode, {.strength = facts.player1.strength,
                                                 .opponentStrength = facts.player2.strength,
                                                 .punchesLanded = receipt.punches1,
                                                 .won = Won()});
        const BoutPay pay = receipt.pay = PayFor(receipt.points);
        Wallet(stores).Add(Currency::Silver, pay.cash);
        kDoubleCash(stores).Set(pay.cash);
        receipt.seasonPoint = Won();
        if (receipt.seasonPoint) kSeasonPassPoints(stores).Add(1);
        // An online bout has its Cash and season point by now. Its experience comes from the stage
        // in SettleTheOnlineBout, and it stays out of the season's count of won bouts.
        if (facts.mode == Multiplayer) return;

        if (Won()) CountForTheSeason();
        kExperience(stores).Add(pay.experience);
        // A career bout earns as much reputation as experience, won or lost, and kDoubleReputation
        // keeps the same amount.
        if (facts.mode == Career) {
            EarnedReputation(stores, kCareerFighter(stores).Get()).Change(pay.experience);
            kDoubleReputation(stores).Set(pay.experience);
            receipt.reputation = pay.experience;
        }
    }

    // Takes the punch counts and the ways of winning from the receipt, so that the missions judge
    // the bout by the figures it was paid for.
    void CreditTheMissions() {
        const MissionBout bout{
            .mode = facts.mode,
            .wonByKnockOut = receipt.wonByKnockOut,
            .wonOnPoints = receipt.wonOnPoints,
            .wonBySubmission = receipt.wonBySubmission,
            .player = {facts.player1.name, facts.player1.strength, receipt.punches1},
            .opponent = {facts.player2.name, facts.player2.strength, receipt.punches2},
        };
        receipt.missions = MissionLog(stores).Credit(books.missions, bout);
    }

    Storage& stores;
    const SettlementBooks& books;
    const BoutFacts& facts;
    Receipt receipt;
};

}  // namespace

Receipt SettleBout(Storage& stores, const SettlementBooks& books, const BoutFacts& facts) {
    return Settlement(stores, books, facts).Apply();
}

}  // namespace game
