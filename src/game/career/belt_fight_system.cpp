/*
 * Keeps the belt slots of the career hub in step with the belt records in the stores. On start it
 * clears the marks of the last title bout, then either leaves for the reward scene or restores the
 * slots: CheckIfDefending finds the belts the player holds, RefreshBeltFight fills in holders and
 * requirements around them, and CheckPassedTime puts saved countdowns in place of fresh ones. From
 * then on a routine per running slot counts down and saves as it goes. The bout starters meet in
 * WriteBout, which leaves the bout in the stores and heads for the locker room.
 */
#include "game/career/belt_fight_system.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/reputation_system.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/events/belt_records.h"
#include "game/events/belt_rewards.h"
#include "game/events/belt_rules.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/shell/load_level.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

/// The belt screen draws from a sequence of its own, seeded as the game is, so that the hub's other draws stay as
/// they were.
struct BeltDraws {
    // XOR with a constant other than zero gives a seed that differs from the configured one, yet
    // the same configured seed still repeats the same draws.
    explicit BeltDraws(World& world) : random(world.Config().seed ^ 0x62656c7473ULL) {}
    Random random;
};

}  // namespace

RC_RECORD(TimerLength) {
    RC_OPTIONAL(hours, minutes, seconds);
}

RC_COMPONENT(BeltFightSystem) {
    RC_FIELDS(reputation, LL, minShuffleStages, maxShuffleStages, minChallengeStagesNeeded, maxChallengeStagesNeeded,
              defenceTimes, countdowns, challengeButtons, defenceButtons, fighterSprites, holderNames,
              fighterRenderTextures, heldViews, fighterRepNeeded, timerPanels, slotCountdowns, beltFightPanel,
              beltFightAnimator, rejectSound, beltChallengedPanel, beltChallengeOpponentIcon, beltChallengeOpponentName,
              beltChallengeIcon, beltChallengeBeltName, beltChallengeRejectedAmount, lostBeltFromRejectionPanel,
              lostBeltIcon, lostBeltName, Special100KPanel);
    RC_OPTIONAL(ownReputation);
    RC_OPERATIONS(RefreshBeltFight, RefreshReputationBeltFight, StartBeltPress, StartDefendBeltPress, StartBeltDefense,
                  RejectBeltChallenge, Start100KFight, ResetBeltFight, CheckForUI, OpenBelts, ReopenBelts, ReloadScene,
                  ChangeFighterBlock, CheckIfDefending, CheckTime, CheckPassedTime, CheckReputationForSpecialEvent,
                  CreateBeltChallenge);
}

// The order counts. CheckIfDefending sets `defending` and `held`, which RefreshBeltFight reads,
// and can start a countdown from its full length, which CheckPassedTime then replaces with the
// saved one. Refreshed too early, a slot up for defence would get a holder from the ordinary draw.
void BeltFightSystem::OnStart() {
    // Back on the hub, no title bout is on any more.
    kTitleBout(Stores()).Delete();
    kTitleBoutBegun(Stores()).Delete();
    // A belt won before the game was closed on its way to the reward screen is paid there now, not at the next defence.
    if (LL && BeltRewardsOwed(Stores())) return LL->LoadLevelFuncInstant("BeltRewards");
    CheckForUI();
    // Must be set before CheckPassedTime, which measures the saved countdowns of all slots against
    // this one moment.
    currentDate = Time().WallNow();
    for (const std::string_view category : kBeltCategories) CheckIfDefending(std::string(category));
    RefreshBeltFight();
    CheckPassedTime();
    CheckReputationForSpecialEvent();
}

std::string BeltFightSystem::Fighter() const {
    return kCareerFighter(Stores()).Get();
}

int BeltFightSystem::Reputation() const {
    return reputation ? reputation->currentReputation : 0;
}

// The lookup is dereferenced at once, so the slot must have a category with an entry in the belt
// table. Methods that take a slot from outside test BeltCategory for an empty name before they
// come here.
const BeltFighters& BeltFightSystem::Category(int slot) const {
    return *FindBelt(BeltTable(Service<Resources>()), BeltCategory(slot));
}

// Keeps the name even when no template matches it; the slot then has no portrait and shows "-".
// The name kept here is the opponent that StartBeltPress and StartDefendBeltPress write into the
// bout.
void BeltFightSystem::ShowHolder(int slot, const std::string& name) {
    currentBeltHolders[slot] = name;
    // The portrait waits behind the player's own fighter for the belt to be lost; the name under the champion's badge
    // stays the player's.
    const FighterStats* holder = FindFighterTemplate(Service<Resources>(), name);
    if (fighterSprites.HasIndex(slot))
        fighterSprites[slot]->picture = holder ? holder->profileImage(Service<Resources>()) : nullptr;
    if (holderNames.HasIndex(slot) && !held[slot])
        holderNames[slot]->SetText(holder ? holder->ShownName + " " + holder->Surname : std::string("-"));
}

// A slot without a stand is left as it is: `held` stays false there, so ShowHolder goes on writing
// the holder's name.
void BeltFightSystem::ShowOwnFighter(int slot) {
    if (!fighterRenderTextures.HasIndex(slot)) return;
    // The slot's own view of the player's fighter takes the place of the holder's portrait.
    fighterSprites[slot]->Owner().Hide();
    heldViews[slot]->Show();
    held[slot] = true;
    FighterStand& stand = *fighterRenderTextures[slot];
    const FighterStats own = LoadOwnFighter(GetWorld(), Fighter());
    stand.Show(own);
    stand.SetController(beltFightAnimator);
    if (holderNames.HasIndex(slot)) holderNames[slot]->SetText(own.ShownName + " " + own.Surname);
}

void BeltFightSystem::CheckIfDefending(const std::string& category) {
    const std::optional<int> found = BeltSlot(category);
    if (!found) return;
    const int slot = *found;
    const BeltRecord belt(Stores(), category, Fighter());
    switch (belt.State()) {
        case BeltRecord::Held::Won:
            LogInfo("{} won, defend the belt!", category);
            // CheckTime branches on this status and starts the countdown only for Running, so it
            // has to be set first.
            belt.Timer().SetStatus(SlotStatus::Running);
            CheckTime(slot);
            ShowOwnFighter(slot);
            defending[slot] = true;
            challengeButtons[slot]->Owner().Hide();
            defenceButtons[slot]->Show();
            break;
        case BeltRecord::Held::Defended:
            // May open the challenge panel at once, when the bouts until the next challenger have
            // run out.
            ChallengeCheck(slot);
            ShowOwnFighter(slot);
            challengeButtons[slot]->Owner().Hide();
            defenceButtons[slot]->Hide();
            break;
        case BeltRecord::Held::No: break;
    }
}

// Acts on the stored status: Ready takes the belt away, Running starts the slot's countdown, and
// other states change nothing. Step comes back here after it has set Ready.
void BeltFightSystem::CheckTime(int id) {
    if (BeltCategory(id).empty()) return;
    const BeltRecord belt(Stores(), BeltCategory(id), Fighter());
    switch (belt.Timer().Status()) {
        case SlotStatus::Ready:
            // The first slot says what happened; the others fold their countdown away.
            slotCountdowns[id]->SetText(id == 0 ? Tr("LOST!") : std::string("24:00:00"));
            slotCountdowns[id]->Owner().SetActive(id == 0);
            timerPanels[id]->Hide();
            belt.Lose();
            kTitleCategory(Stores()).Delete();
            // Nothing is left to defend: the slot shows its holder and offers the title bout again at once.
            defending[id] = held[id] = false;
            // `held` has just been cleared, and ShowHolder writes the name only for a slot that is
            // not held. Called earlier, it would leave the player's own name on the lost belt.
            if (!currentBeltHolders[id].empty()) ShowHolder(id, currentBeltHolders[id]);
            defenceButtons[id]->Hide();
            challengeButtons[id]->Owner().Show();
            if (heldViews.HasIndex(id)) heldViews[id]->Hide();
            fighterSprites[id]->Owner().Show();
            fighterRepNeeded[id]->Owner().Show();
            // Shows the first listed figure, or 0 for an empty list, where RefreshBeltFight draws
            // one from the whole list.
            fighterRepNeeded[id]->SetText(
                FormatThousands(Category(id).reputationNeeded.empty() ? 0 : Category(id).reputationNeeded.front()));
            break;
        case SlotStatus::Running:
            // A missing setting counts like 0 and gives the full length.
            if (!countdowns.HasIndex(id) || countdowns[id] <= 0) remainingSeconds[id] = defenceTimes[id].Seconds();
            timerPanels[id]->Show();
            slotCountdowns[id]->Owner().Show();
            slotCountdowns[id]->SetText(ClockText(remainingSeconds[id], ClockFace::HoursMinutes));
            // Ends an earlier routine of this slot first; two of them would take two seconds off
            // for each one that passes.
            StopCountdown(id);
            countdownRoutines[id] = Every(1.0f, 1.0f, [this, id] { Step(id); });
            break;
        default: break;
    }
}

void BeltFightSystem::Step(int slot) {
    const BeltRecord belt(Stores(), BeltCategory(slot), Fighter());
    const SlotStatus status = belt.Timer().Status();
    // Fighter() is read afresh from the stores, so after a switch `belt` is the new fighter's
    // record. Going on would write this scene's seconds into his timer.
    if (changedFighter || status == SlotStatus::Ready) return;
    const CountdownTick tick = TickCountdown(remainingSeconds[slot]);
    if (tick.finished) {
        LogInfo("Timer {} Complete!", slot + 1);
        // Ready must be stored before CheckTime, or it would find Running and start the countdown
        // again instead of taking the belt. The saved countdown goes as well, so that no finished
        // time is left to restore.
        belt.Timer().SetStatus(SlotStatus::Ready);
        belt.Timer().ForgetCountdown();
        CheckTime(slot);
        return StopCountdown(slot);
    }
    if (status != SlotStatus::Running) return StopCountdown(slot);
    // SaveTime reads this value, so it is updated first. Saving on each step means that closing
    // the game loses about a second at most.
    remainingSeconds[slot] = tick.remaining;
    slotCountdowns[slot]->SetText(ClockText(tick.remaining, ClockFace::HoursMinutes));
    SaveTime(slot);
}

void BeltFightSystem::SaveTime(int slot) {
    // The wall-clock time goes in beside the seconds, and CheckPassedTime hands over the current
    // one when it reads them back, so that time away from the hub can count.
    BeltRecord(Stores(), BeltCategory(slot), Fighter()).Timer().SaveCountdown(remainingSeconds[slot], Time().WallNow());
}

void BeltFightSystem::StopCountdown(int slot) {
    // Leaves an empty handle in the slot, so a routine that has been stopped is not cancelled a
    // second time.
    std::exchange(countdownRoutines[slot], {}).Cancel();
}

void BeltFightSystem::CheckPassedTime() {
    for (int slot = 0; slot < std::ssize(kBeltCategories); ++slot) {
        const std::optional<SavedCountdown> saved =
            BeltRecord(Stores(), kBeltCategories[slot], Fighter()).Timer().Saved(currentDate);
        // Without a saved countdown the slot keeps what CheckTime gave it.
        if (!saved) continue;
        // The value may be below zero after a long absence. It is kept as it is for Step to judge,
        // and only the text is held at 0.
        remainingSeconds[slot] = saved->Remaining();
        slotCountdowns[slot]->SetText(ClockText(std::max(0, remainingSeconds[slot]), ClockFace::HoursMinutes));
    }
}

// A slot falls into one of three cases: up for its first defence, due for a new holder, or keeping
// the saved one. A belt already defended is held but not `defending`, so it goes through the last
// two like a free slot, while ShowHolder leaves the player's name standing.
void BeltFightSystem::RefreshBeltFight() {
    const std::string fighter = Fighter();
    Random& random = Service<BeltDraws>().random;
    for (int slot = 0; slot < std::ssize(kBeltCategories); ++slot) {
        const BeltFighters& category = Category(slot);
        const BeltRecord belt(Stores(), category.Category, fighter);
        // Stores the new holder as well as showing him, so that the next visit finds the same name
        // until the shuffle count runs out.
        const auto draw = [&] {
            const int drawn =
                ReplacementHolder(category.fighters, fighter, random.Int(0, std::ssize(category.fighters)));
            const std::string& holder = category.fighters.at(drawn);
            belt.Holder().Set(holder);
            ShowHolder(slot, holder);
        };
        // The figure is drawn afresh on each refresh and not kept. Whether the title may be fought
        // for is decided by OpensTitle, not by this text.
        const auto showRequirement = [&] {
            const std::vector<int>& needed = category.reputationNeeded;
            const int shown = needed.empty() ? 0 : needed[random.Int(0, std::ssize(needed))];
            fighterRepNeeded[slot]->SetText(FormatThousands(shown));
        };

        if (defending[slot]) {
            // The first defence is against the fighter the belt was won from, listed or not.
            const std::string former = belt.FormerHolder().GetOr(kPlayer2(Stores()).Get());
            if (FindFighterTemplate(Service<Resources>(), former))
                ShowHolder(slot, former);
            else
                draw();
            // CheckTime shows the requirement again if the belt is lost to the clock.
            fighterRepNeeded[slot]->Owner().Hide();
            continue;
        }
        const engine::Slot<int> shuffle = belt.BoutsUntilShuffle();
        if (!shuffle.Exists() || shuffle.Get() <= 0) {
            // The upper bound is exclusive, as the index draws here rely on it: with the defaults
            // 2 and 5 the count is 2, 3 or 4.
            shuffle.Set(random.Int(minShuffleStages, maxShuffleStages));
            draw();
        } else {
            // A saved name that the category no longer lists is replaced at once, and the count
            // until the next shuffle stays as it was.
            const std::string kept = belt.Holder().GetOr(kPlayer2(Stores()).Get());
            if (std::ranges::find(category.fighters, kept) != category.fighters.end())
                ShowHolder(slot, kept);
            else
                draw();
        }
        showRequirement();
    }
    RefreshReputationBeltFight();
}

// Draws nothing at random, so it can be run alone when the reputation changes without disturbing
// holders or requirements. The loop ends at the first slot without a button.
void BeltFightSystem::RefreshReputationBeltFight() {
    const int reputationNow = Reputation();
    for (int slot = 0; slot < std::ssize(kBeltCategories) && challengeButtons.HasIndex(slot); ++slot)
        challengeButtons[slot]->SetInteractable(OpensTitle(Category(slot), reputationNow));
    if (ownReputation) ownReputation->SetText(FormatThousands(reputationNow));
}

// Everything is written before LoadLocker, since the bout passes to the next scene through the
// stores. The defence record is deleted for a title bout, because one left from earlier would
// still stand.
void BeltFightSystem::WriteBout(const std::string& opponent, std::string_view category, bool defence) {
    kPlayer2(Stores()).Set(opponent);
    kTitleCategory(Stores()).Set(std::string(category));
    const BeltRecord belt(Stores(), category, Fighter());
    if (defence)
        belt.Defence().Set(std::string(category));
    else
        belt.Defence().Delete();
    SetGameMode(Stores(), GameMode::QuickFight);
    if (LL) LL->LoadLocker();
}

// The reputation is tested again on the press, as the button's state dates from the last refresh.
// The empty-category test comes first because Category needs a valid slot.
void BeltFightSystem::StartBeltPress(int stage) {
    if (BeltCategory(stage).empty() || currentBeltHolders[stage].empty() || !OpensTitle(Category(stage), Reputation()))
        return rejectSound();
    // A defence that was accepted and then backed out of must not make this title bout a defence.
    WriteBout(currentBeltHolders[stage], BeltCategory(stage), false);
}

// Asks no reputation, as the belt is already the player's. For a `defending` slot the holder is
// the one RefreshBeltFight put there, by preference the former champion.
void BeltFightSystem::StartDefendBeltPress(int stage) {
    if (BeltCategory(stage).empty() || currentBeltHolders[stage].empty()) return rejectSound();
    WriteBout(currentBeltHolders[stage], BeltCategory(stage), true);
}

// Draws the count on the first visit after it was deleted. With the defaults 3 and 6 that gives 3,
// 4 or 5, so no challenger appears on the visit that draws it.
void BeltFightSystem::ChallengeCheck(int slot) {
    const engine::Slot<int> bouts = BeltRecord(Stores(), BeltCategory(slot), Fighter()).BoutsUntilChallenge();
    if (!bouts.Exists()) bouts.Set(Service<BeltDraws>().random.Int(minChallengeStagesNeeded, maxChallengeStagesNeeded));
    if (bouts.Get() <= 0) CreateBeltChallenge(std::string(BeltCategory(slot)));
}

// There is one challenge panel for all slots. If two belts are due on the same visit, the later
// one takes the panel; the earlier keeps its count at 0 or below and is due again next time.
void BeltFightSystem::CreateBeltChallenge(const std::string& category) {
    const std::optional<int> slot = BeltSlot(category);
    if (!slot) return;
    const BeltFighters& belt = Category(*slot);
    if (belt.fighters.empty()) return;
    beltChallengeOpponent = belt.fighters[Service<BeltDraws>().random.Int(0, std::ssize(belt.fighters))];
    beltChallengeStage = *slot;
    beltChallengedPanel->Show();
    if (const FighterStats* challenger = FindFighterTemplate(Service<Resources>(), beltChallengeOpponent)) {
        beltChallengeOpponentIcon->picture = challenger->profileImage(Service<Resources>());
        if (beltChallengeOpponentName)
            beltChallengeOpponentName->SetText(challenger->ShownName + " " + challenger->Surname);
    }
    beltChallengeBeltName->SetText(belt.beltName);
    beltChallengeIcon->picture = belt.beltIcon;
    const engine::Slot<int> rejections = BeltRecord(Stores(), category, Fighter()).Rejections();
    beltChallengeRejectedAmount->SetText(std::to_string(rejections.Get()));
}

// Deleting the count makes ChallengeCheck draw a new one for the next challenger, and the
// rejections start over. Before a first challenge the opponent is empty and nothing happens.
void BeltFightSystem::StartBeltDefense() {
    const std::string_view category = BeltCategory(beltChallengeStage);
    if (category.empty() || beltChallengeOpponent.empty()) return;
    const BeltRecord belt(Stores(), category, Fighter());
    belt.BoutsUntilChallenge().Delete();
    belt.Rejections().Delete();
    WriteBout(beltChallengeOpponent, category, true);
}

void BeltFightSystem::RejectBeltChallenge() {
    const std::string_view category = BeltCategory(beltChallengeStage);
    if (category.empty()) return;
    const BeltRecord belt(Stores(), category, Fighter());
    // True means that this rejection cost the belt. The lost-belt panel then borrows the icon that
    // CreateBeltChallenge put on the challenge panel.
    if (belt.Reject()) {
        lostBeltFromRejectionPanel->Show();
        beltChallengedPanel->Hide();
        lostBeltIcon->picture = beltChallengeIcon->picture;
        lostBeltName->SetText(Category(beltChallengeStage).beltName);
    }
    beltChallengedPanel->Hide();
}

// A missing result reads as WAITING and offers the bout on each visit. After LOST the offer first
// waits for a drawn 1 or 2 bouts, and comes back once that count is 0 or less. Other results offer
// nothing.
void BeltFightSystem::CheckReputationForSpecialEvent() {
    if (Reputation() < kSpecialTitleReputation) return;
    if (FighterFile(Stores(), kSpecialTitleHolder).Exists()) return;
    const BeltRecord special(Stores(), kSpecialTitle, Fighter());
    const std::string result = special.DefenceResult().GetOr("WAITING");
    if (result == "WAITING") return Special100KPanel->Show();
    if (result != "LOST") return;
    const engine::Slot<int> delay = special.BoutsUntilChallenge();
    if (!delay.Exists())
        delay.Set(Service<BeltDraws>().random.Int(1, 3));
    else if (delay.Get() <= 0)
        Special100KPanel->Show();
}

// Deleting the old delay lets another loss draw a new one. The bout is written as a defence, and
// its outcome is read back from the DefenceResult record.
void BeltFightSystem::Start100KFight() {
    const BeltRecord special(Stores(), kSpecialTitle, Fighter());
    special.BoutsUntilChallenge().Delete();
    special.Rejections().Delete();
    WriteBout(std::string(kSpecialTitleHolder), kSpecialTitle, true);
}

// Changes the stores alone; the slots on screen keep their holders and views until the scene is
// built again.
void BeltFightSystem::ResetBeltFight() {
    for (const std::string_view category : kBeltCategories) BeltRecord(Stores(), category, Fighter()).Reset();
    kTitleCategory(Stores()).Delete();
}

// The request is used up as it is read, so the panel opens by itself once and stays closed on the
// next visit.
void BeltFightSystem::CheckForUI() {
    if (kOpenBeltPanel(Stores()).Get() != 1) return;
    beltFightPanel->Show();
    kOpenBeltPanel(Stores()).Set(0);
}

void BeltFightSystem::OpenBelts() {
    if (!changedFighter) return beltFightPanel->Show();
    ReopenBelts();
}

void BeltFightSystem::ReopenBelts() {
    // Set before the load, because the new scene learns from the store, in CheckForUI, that the
    // panel should open.
    kOpenBeltPanel(Stores()).Set(1);
    ReloadScene();
}

void BeltFightSystem::ReloadScene() {
    LL->LoadLevelFunc(std::string(kCareerScene));
}

}  // namespace game
