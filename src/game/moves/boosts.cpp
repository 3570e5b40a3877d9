/*
 * Arms a boost item on the fighter named by the kPlayer1 key and redraws that fighter's cards.
 * Add_Boost_Points takes one item from the balance, writes the percentage into the fighter's file
 * and lets CalcAndShow_Boosts read it back from there. It then starts Lock, during which further
 * taps are ignored. The attributes shown come from the career face-off if it has a fighter,
 * otherwise from the selection scene.
 */
#include "game/moves/boosts.h"

#include "engine/core/declare.h"
#include "game/career/load_career_fighters.h"
#include "game/core/bout_keys.h"
#include "game/core/notices.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stats.h"
#include "game/services/ad_records.h"
#include "game/versus/selection_scene.h"

namespace game {
namespace {

/// What one item raises every attribute by.
constexpr int kBoostPercent = 1;
// Counted from the tap, the lock holds from 0.1 to 1.1 seconds.
constexpr float kSecondsToLock = 0.1f;
constexpr float kLockSeconds = 1.0f;
constexpr float kFlashSeconds = 1.0f;

}  // namespace

RC_COMPONENT(Boosts) {
    RC_FIELDS(statsList, Boost_Flash_Light_GO, armed, InfoBorder, GetMoreBoostPanel);
    RC_OPTIONAL(adPaid);
    RC_OPERATIONS(CalcBoost, Add_Boost_Points, CalcAndShow_Boosts);
}

void Boosts::OnStart() {
    CurrencyDisplay::OnStart();
    // The balance redraws itself.
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
        if (paid.reward == "Boost") adPaid();
    });
}

void Boosts::Add_Boost_Points() {
    if (locked) return;
    const Slot<int> boost = FighterFile(Stores(), kPlayer1(Stores()).Get())[fighter_tag::kBoosts];
    if (Balance() >= 1 && boost.Get() <= 0) {
        CalcBoost(-1);
        // Written before the redraw, which reads this entry and leaves the cards alone while it
        // does not exist.
        boost.Set(kBoostPercent);
        CalcAndShow_Boosts();
        Boost_Flash_Light_GO->Show();
        After(kFlashSeconds, [this] { Boost_Flash_Light_GO->Hide(); });
        armed();
    } else if (boost.Get() == kBoostPercent) {
        InfoBorder();
    } else {
        GetMoreBoostPanel();
    }
    // Cut off between its two waits, the routine would leave the lock set and later taps ignored,
    // so only destruction ends it early.
    Run(Lock(), EndsWhen::Destroyed);
}

Routine Boosts::Lock() {
    co_await Seconds(kSecondsToLock);
    locked = true;
    co_await Seconds(kLockSeconds);
    locked = false;
}

void Boosts::CalcAndShow_Boosts() {
    const FighterFile file(Stores(), kPlayer1(Stores()).Get());
    const FighterStats* fighter = ShownFighter();
    if (!fighter || !file[fighter_tag::kBoosts].Exists()) return;
    for (const Handle<FighterCard>& card : statsList) card->Show(*fighter, file.Boosts());
}

// The pointer is borrowed from the scene's own fighter and may be null; use it at once and do not
// keep it.
const FighterStats* Boosts::ShownFighter() const {
    if (const auto faceOff = GetWorld().FindFirst<Load_Career_Fighters>(); faceOff && faceOff->Script_Prefab_Player1)
        return &*faceOff->Script_Prefab_Player1;
    const auto versus = GetWorld().FindFirst<SelectionScene>();
    return versus ? versus->Script_Prefab_Player1.get() : nullptr;
}

}  // namespace game
