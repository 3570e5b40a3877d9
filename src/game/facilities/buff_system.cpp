/*
 * Shows the stock of buffs and turns taps into changes of it. Claiming a waiting pair and arming a
 * buff both go through Buy, whose receipt decides whether the screen reacts; a run of random buffs
 * is drawn straight from the inventory. The counts, the armed buff and the waiting pairs live in
 * storage, so each change is followed by ShowStock, and arming also by LightButtons, which read
 * them afresh.
 */
#include "game/facilities/buff_system.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/economy/buffs.h"
#include "game/economy/shop.h"
#include "game/leagues/league_records.h"
#include "game/results/result_records.h"

namespace game {
namespace {

constexpr Color kLit{1, 1, 1, 1};
constexpr Color kUnlit{0.5f, 0.5f, 0.5f, 1};

}  // namespace

RC_COMPONENT(BuffSystem) {
    RC_FIELDS(hiredFighter, amountTexts, allBuffButtons, allEarnedText, buffsPrizePanel, buffsPanel, offensiveCard,
              defensiveCard, offensiveCardName, defensiveCardName, refused, powered);
    // These may be left unset in content, so the code tests each one before use.
    RC_OPTIONAL(allBuffParticles, buffsContentPanel, pairMark, emptyHint);
    RC_OPERATIONS(ClaimBuffs, UseBuff, UseBuffHired, RefreshBuffButtons, RefreshBuffButtonsHIRED, ClaimRandomBuffs);
}

void BuffSystem::OnStart() {
    BuffInventory(Stores()).Open();
    ShowStock();
    // The flag only chooses whose armed buff is lit at the start; UseBuff and UseBuffHired each
    // name their own fighter whatever it says.
    hiredFighter ? RefreshBuffButtonsHIRED() : RefreshBuffButtons();
    const bool waiting = kBuffBagPending(Stores()).Get() > 0;
    if (buffsContentPanel && waiting) buffsContentPanel->Show();
    if (pairMark) pairMark->SetActive(waiting);
}

void BuffSystem::ShowStock() {
    const BuffInventory stock(Stores());
    const auto kinds = AllBuffs();
    // Whether any kind is left, rather than a sum, which counts as large as a damaged save holds would overflow.
    bool empty = true;
    // Every kind counts towards the empty check, even one that has no label to show it.
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        const int count = stock.Count(kinds[kind].Name);
        empty = empty && count <= 0;
        if (kind < amountTexts.size()) amountTexts[kind]->SetText(std::to_string(count));
    }
    // A waiting pair is a way to the first buffs already, and its panel stands where the hint would.
    if (emptyHint) emptyHint->SetActive(empty && kBuffBagPending(Stores()).Get() <= 0);
}

void BuffSystem::ClaimBuffs() {
    // The pair and the cleared flag are stored in one frame; a second tap finds no pair waiting.
    std::vector<const Buff*> pair;
    const Receipt receipt =
        Buy(GetWorld(), {.item = "BuffPair",
                         .grant = [&](Storage& stores) { pair = BuffInventory(stores).ClaimPair(Rng()); },
                         .locked = [](Storage& stores) { return kBuffBagPending(stores).Get() <= 0; }});
    // Without a drawn pair the prize panel stays shut and the marks stay as they were.
    if (!receipt || pair.empty()) return;
    // Another won pair, if one waits, is claimed next.
    const bool more = kBuffBagPending(Stores()).Get() > 0;
    if (buffsContentPanel) buffsContentPanel->SetActive(more);
    if (pairMark) pairMark->SetActive(more);
    buffsPrizePanel->Show();
    for (const Buff* buff : pair) {
        // The buff's side picks its card, so both cards are filled only by a pair with one buff of
        // each side.
        const bool attack = !buff->defensive;
        (attack ? offensiveCard : defensiveCard)->SetIcon(std::string(buff->icon));
        (attack ? offensiveCardName : defensiveCardName)->SetText(std::string(buff->Name));
    }
    ShowStock();
}

void BuffSystem::UseBuff(std::string buffName) {
    Arm(kCareerFighter(Stores()).Get(), buffName);
}

void BuffSystem::UseBuffHired(std::string buffName) {
    Arm(kHiredFighter(Stores()).Get(), buffName);
}

// Spends one buff of the stock on the fighter. The outcome starts as NoneLeft, so if Buy turns the
// request down before the grant runs, the code below still takes the refused path.
void BuffSystem::Arm(const std::string& fighter, const std::string& buffName) {
    // The stock that arming spends is part of the cloud save's currencies.
    ArmOutcome outcome = ArmOutcome::NoneLeft;
    const Receipt receipt = Buy(
        GetWorld(), {.item = "Armed " + buffName,
                     .grant = [&](Storage& stores) { outcome = BuffInventory(stores).Arm(fighter, buffName); },
                     .locked =
                         [&](Storage& stores) {
                             // A fighter carries one armed buff at a time: while one is armed, or
                             // when none of this kind is left, nothing more can be armed.
                             return kArmedBuff(stores, fighter).Exists() || BuffInventory(stores).Count(buffName) <= 0;
                         }});
    // This test comes first so that a repeated tap ends quietly, without the refused() that an
    // untouched outcome would bring.
    if (receipt.Repeated()) return;
    if (outcome != ArmOutcome::Armed) return refused();
    ShowStock();
    powered();
    LightButtons(fighter);
}

void BuffSystem::RefreshBuffButtons() {
    LightButtons(kCareerFighter(Stores()).Get());
}

void BuffSystem::RefreshBuffButtonsHIRED() {
    LightButtons(kHiredFighter(Stores()).Get());
}

void BuffSystem::LightButtons(const std::string& fighter) {
    const std::optional<std::string> armed = kArmedBuff(Stores(), fighter).Find();
    for (std::size_t button = 0; button < allBuffButtons.size(); ++button) {
        // With nothing armed all the buttons are lit as choices; once a buff is armed, only the
        // button whose object bears its name stays lit. Renaming a button's object in content
        // would therefore break the match.
        const bool lit = !armed || allBuffButtons[button]->Owner().name == *armed;
        allBuffButtons[button]->color = lit ? kLit : kUnlit;
        // The glow needs an armed buff as well, so with nothing armed the buttons are lit but none
        // glows. The list of glows may be shorter than that of the buttons.
        if (allBuffParticles.HasIndex(static_cast<int>(button))) allBuffParticles[button]->SetActive(armed && lit);
    }
}

void BuffSystem::ClaimRandomBuffs(int stage) {
    ShowRun(BuffInventory(Stores()).ClaimRun(stage, Rng()));
}

void BuffSystem::ShowRun(const std::vector<const Buff*>& drawn) {
    buffsPanel->Show();
    // Labels of an earlier run are hidden first, since the loop below shows only the kinds that
    // were drawn.
    for (const Handle<Text>& earned : allEarnedText) earned->Owner().Hide();
    const auto kinds = AllBuffs();
    std::vector<int> counts(kinds.size());
    for (const Buff* buff : drawn) {
        // The place of the buff in the AllBuffs() array is its kind, so the pointers must point
        // into that array and not at copies. A pointer to the third entry gives 2.
        const auto kind = static_cast<std::size_t>(buff - kinds.data());
        if (kind >= allEarnedText.size()) continue;
        // A kind drawn more than once rewrites its label: the first shows "+1", the second turns
        // it into "+2".
        allEarnedText[kind]->SetText("+" + std::to_string(++counts[kind]));
        allEarnedText[kind]->Owner().Show();
    }
    ShowStock();
}

}  // namespace game
