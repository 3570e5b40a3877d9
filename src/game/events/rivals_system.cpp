/*
 * Runs the screen of the current rivals event, from stored results to cards and from button taps
 * back to storage. On start it picks the event, draws its three bouts and listens for paid ads. A
 * fight button leads to `StartRivals`, which hands the bout over and loads the fight scene; a
 * retry first goes through `RebuyFunction`, which opens the ad or the Gold offer. Once the three
 * bouts are won, the day can be finished. The custom event mark is shared state: it is set on the
 * way to a bout and cleared when this screen starts or quits.
 */
#include "game/events/rivals_system.h"

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/events/event_records.h"
#include "game/events/rivals_events.h"
#include "game/fighter/fighter_templates.h"
#include "game/services/ad_records.h"
#include "game/shell/load_level.h"

namespace game {

RC_COMPONENT(RivalsBoutCard) {
    RC_FIELDS(card, player1Image, player2Image, player1Form, player2Form, fightBtn, rebuyBtn, statusSprite, statusText,
              player1Surname, player2Surname, stars);
}

RC_COMPONENT(RivalsSystem) {
    RC_FIELDS(wonSprite, lostSprite, paragonCardSprite, brawlingCardSprite, bouts, LL, boutScene, rebuyPanel, adPanel,
              goldBuyPanel, rebuyPrice, rebuyPriceInt, currentStars, finishTodaysRewardBtn, paid, refused);
    // `eventTitle` may be left unset, which is why `OnStart` tests it before use.
    RC_OPTIONAL(eventTitle);
    RC_OPERATIONS(RefreshRivalStatus, FinishAvailable, StartRivals, RebuyFunction, RebuyDoublePrice, WatchAdFoRebuy,
                  PayRebuy, FinishTodaysReward, AdvanceRivals, ResetRivals, StopCustomEventMode);
}

namespace {

constexpr Color kFavoured{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kOutmatched{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kEven{1.0f, 1.0f, 1.0f, 1.0f};

// An even match shares the upward icon with the favoured side, so only the white colour tells the
// two apart.
void ShowArrow(Icon& arrow, FormArrows::Look look) {
    arrow.SetIcon(look == FormArrows::Look::Down ? "arrow_downward" : "arrow_upward");
    arrow.color = look == FormArrows::Look::Up ? kFavoured : look == FormArrows::Look::Down ? kOutmatched : kEven;
}

bool IsBout(int n) {
    return n >= 0 && n < kRivalsBouts;
}

}  // namespace

void RivalsSystem::OnStart() {
    // No rivals bout is under way while its day is on show, whether the bout has been fought or its press conference
    // was left before it.
    StopCustomEventMode();
    price.price = rebuyPriceInt;
    // Must be set before `ShowBout` and `StartRivals`, which both read the event through this
    // pointer.
    currentRivals = &CurrentRivals(Service<Resources>(), Stores());
    if (eventTitle) eventTitle->SetText(currentRivals->eventName);
    for (int n = 0; n < kRivalsBouts; ++n) ShowBout(n);
    for (int n = 0; n < kRivalsBouts; ++n) RefreshRivalStatus(n);
    currentStars->SetText(std::to_string(kRivalsTotalStars(Stores()).Get()));
    FinishAvailable();
    // The retry is paid as soon as its ad shows; the bout follows here.
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& ad) {
        // Ads can pay for other things too, so only a "Rebuy" reward with a bout of 0 to 2 starts
        // a fight.
        if (ad.reward == "Rebuy" && IsBout(ad.bout)) StartRivals(ad.bout);
    });
}

void RivalsSystem::OnQuit() {
    StopCustomEventMode();
}

// Fills in what the event's design fixes, so it runs once per bout; what changes with results is
// left to `RefreshRivalStatus`. `n` has to be in range and the templates of both fighters are
// looked up by name.
void RivalsSystem::ShowBout(int n) {
    const RivalsBout& designed = currentRivals->bouts[n];
    RivalsBoutCard& view = *bouts[n];
    Resources& resources = Service<Resources>();
    const FighterStats& player1 = FighterTemplate(resources, designed.player1);
    const FighterStats& player2 = FighterTemplate(resources, designed.player2);
    view.player1Image->picture = player1.profileImage(resources);
    view.player2Image->picture = player2.profileImage(resources);
    view.player1Surname->SetText(player1.Surname);
    view.player2Surname->SetText(player2.Surname);
    view.card->SetPicture(designed.Mode() == GameMode::QuickBrawl ? brawlingCardSprite : paragonCardSprite);
    const FormArrows arrows = ArrowsFor(designed.player1Mult, designed.player2Mult);
    ShowArrow(*view.player1Form, arrows.player1);
    ShowArrow(*view.player2Form, arrows.player2);
}

// Reads the stored result afresh, so it can be called again whenever a result changes; a number
// that is no bout is ignored.
void RivalsSystem::RefreshRivalStatus(int matchID) {
    if (!IsBout(matchID)) return;
    const RivalsBoutFace face = FaceOf(ReadRivalsResult(Stores(), matchID));
    RivalsBoutCard& view = *bouts[matchID];
    view.fightBtn->SetActive(face.fight);
    view.rebuyBtn->SetActive(face.retry);
    const bool won = face.status == RivalsBoutFace::Status::Won;
    const bool decided = face.status != RivalsBoutFace::Status::Open;
    const std::string& picture = won ? wonSprite : lostSprite;
    // Without a picture for the outcome the sprite is hidden, and the text alone tells how the
    // bout ended.
    view.statusSprite->Owner().SetActive(decided && !picture.empty());
    if (decided && !picture.empty()) view.statusSprite->SetPicture(picture);
    view.statusText->Owner().SetActive(decided);
    if (decided) {
        view.statusText->SetText(Tr(won ? "WON" : "LOST"));
        view.statusText->color = won ? kFavoured : kOutmatched;
    }
    // Runs over every star, so ones lit earlier go out again: with two stars won, 0 and 1 are on
    // and 2 is off.
    for (int i = 0; i < std::ssize(view.stars); ++i) view.stars[i]->SetActive(i < face.stars);
}

bool RivalsSystem::AllWon() {
    bool allWon = true;
    for (int n = 0; n < kRivalsBouts; ++n) allWon = allWon && kRivalsStatus(Stores(), n).Get() == "WON";
    return allWon;
}

void RivalsSystem::FinishAvailable() {
    finishTodaysRewardBtn->SetActive(AllWon());
}

void RivalsSystem::StartRivals(int matchID) {
    if (!IsBout(matchID)) {
        kCustomEvent(Stores()).Set(1);
        return;
    }
    HandOverRivalsBout(Stores(), *currentRivals, matchID);
    LL->LoadLevelFunc(boutScene);
}

// The first retry of a bout is offered by ad and later ones by Gold, judged by its stored retry
// count. For example, a count of 0 shows the ad panel, and a count of 1 the Gold panel.
void RivalsSystem::RebuyFunction(int matchID) {
    if (IsBout(matchID)) {
        rebuyPanel->Show();
        const auto rebuys = kRivalsRebuys(Stores(), matchID);
        const bool byGold = rebuys.Exists() && rebuys.Get() > 0;
        adPanel->SetActive(!byGold);
        goldBuyPanel->SetActive(byGold);
        if (byGold) {
            // The price has to be raised before it is asked for. Only the first Gold offer of a
            // visit changes it: if that bout has 3 retries, a base of 10 becomes 30, and a later
            // offer for another bout still asks 30.
            RebuyDoublePrice(rebuys.Get());
            rebuyPrice->Ask(price.price, std::to_string(price.price));
        }
    }
    // Remembered for `WatchAdFoRebuy` and `PayRebuy`, which take no bout of their own.
    matchToRebuy = matchID;
}

void RivalsSystem::RebuyDoublePrice(int amount) {
    price.Raise(amount);
}

void RivalsSystem::WatchAdFoRebuy() {
    Notices<RivalsRetryAdAsked>::Of(GetWorld()).Publish({.bout = matchToRebuy});
}

void RivalsSystem::PayRebuy() {
    // The callbacks capture this copy by value, so they keep to the same bout even if
    // `matchToRebuy` changes.
    const int bout = matchToRebuy;
    if (!IsBout(bout)) return;
    const Receipt receipt =
        Buy(GetWorld(), {.item = "RivalsRetry",
                         .prices = {{Currency::Gold, price.price}},
                         .grant = [bout](Storage& stores) { OweRivalsRetry(stores, bout); },
                         .owned = [bout](Storage& stores) { return kRivalsRetryOwed(stores, bout).Get() == 1; }});
    // Tested before failure, so a repeated purchase neither shows a refusal nor starts the bout a
    // second time.
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    StartRivals(bout);
    paid();
}

void RivalsSystem::FinishTodaysReward() {
    // The day counts once, however often the button is tapped before the scene goes.
    if (!AllWon()) return;
    // Also deletes the three "WON" statuses, which is what makes `AllWon` false on a second tap.
    FinishRivalsDay(Stores());
    LL->LoadLevelFunc("Events");
}

// Clears the results but leaves the streak where it is, unlike `FinishTodaysReward`, which adds a
// day, and `ResetRivals`, which goes back to the first.
void RivalsSystem::AdvanceRivals() {
    ClearRivalsProgress(Stores());
}

void RivalsSystem::ResetRivals() {
    ResetRivalsWeek(Stores());
}

void RivalsSystem::StopCustomEventMode() {
    kCustomEvent(Stores()).Set(0);
}

/// Ends the rivals bout's mark when the game is put away, so that a game that does not come back forgets the bout;
/// one that comes back from a pause carries on with it.
class OnQuitRivalsHandler : public GameComponent {
private:
    void OnPause(bool paused) override {
        const auto customEvent = kCustomEvent(Stores());
        if (paused) {
            // Remembers whether the mark was set, so that resuming restores only what the pause
            // took away: a mark of 1 goes to 0 and back to 1, while a 0 stays 0.
            cleared = customEvent.Get() == 1;
            customEvent.Set(0);
        } else if (cleared) {
            customEvent.Set(1);
            cleared = false;
        }
    }
    void OnQuit() override { kCustomEvent(Stores()).Set(0); }

    bool cleared = false;
};

RC_COMPONENT(OnQuitRivalsHandler) {}

}  // namespace game
