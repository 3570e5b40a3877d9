/*
 * Serves full-screen and banner ads by passing loads between the main loop and one worker thread.
 * `Request` queues a load, `Pump` hands it over once it is due, and `Serve` picks a promotion and
 * answers. The same `Pump` call waits for that answer, and `Handle` then shows the ad and calls
 * the reports. The ad on screen posts its own answers to the same inbox. The mutex guards the two
 * queues, `unanswered` and `stopping`, while `pending` belongs to the main loop and `draw` to the
 * worker.
 */
#include "game/services/house_ads.h"

#include <algorithm>
#include <array>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/core/mode_table.h"

namespace game {

using namespace engine;

namespace {

/// The modes that the ads promote, in turn, under the names that the main menu gives them.
struct Promotion {
    GameMode mode;
    HouseAd ad;
};
const std::array<Promotion, 3> kPromotions{{
    {GameMode::Career, {AdKind::Interstitial, Tr("CAREER"), Tr("Rise from the gyms to the title."), "Career/Trophy"}},
    {GameMode::QuickFight,
     {AdKind::Interstitial, Tr("QUICK FIGHT"), Tr("Three rounds, ring rules, no waiting."), "Rules/QuickFight"}},
    {GameMode::QuickBrawl,
     {AdKind::Interstitial, Tr("QUICK BRAWL"), Tr("No ring, no rounds, no mercy."), "Rules/QuickBrawl"}},
}};

/// The promotion that a mode belongs to: a cup, league, ladder or bracket that the career opens is the career's.
GameMode PromotedAs(GameMode mode) {
    return TraitsOf(mode).careerEvent ? GameMode::Career : mode;
}

}  // namespace

// The thread starts here, so `thread` must stay the last member declared: the mutex, queues and
// flags that `Serve` uses are then built before it.
HouseAds::HouseAds(World& world) : world(world), thread([this] { Serve(); }) {}

HouseAds::~HouseAds() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // The lock is released by now, since the worker must take it again to see `stopping` before it
    // can be joined.
    wake.notify_all();
    thread.join();
}

void HouseAds::Request(AdKind kind, AdReports reports) {
    // An answer still in the inbox for the replaced request no longer finds its id, and `Handle`
    // drops it.
    std::erase_if(pending, [&](const Pending& held) { return held.kind == kind; });
    Storage& stores = world.Service<Storage>();
    const auto serve = static_cast<AdServe>(kAdServe(stores).Get());
    // A negative `dueAt` marks a load that is never sent: `Pump` skips it and `Covering` ignores
    // it. Otherwise a request made at 10.0 seconds falls due at 10.8.
    pending.push_back({.id = nextId++,
                       .kind = kind,
                       .serve = serve,
                       .playing = PromotedAs(CurrentGameMode(stores)),
                       .dueAt = serve == AdServe::Stall ? -1.0 : world.Time().RealNow() + kLoadSeconds,
                       .reports = std::move(reports)});
}

bool HouseAds::Busy(AdKind kind) const {
    return std::ranges::any_of(pending, [&](const Pending& held) { return held.kind == kind; });
}

bool HouseAds::Covering() const {
    return Showing() || std::ranges::any_of(pending, [](const Pending& held) {
               return held.kind != AdKind::Banner && (held.showing || held.dueAt >= 0.0);
           });
}

void HouseAds::Pump() {
    const double now = world.Time().RealNow();
    bool sentAny = false;
    for (Pending& load : pending) {
        if (load.sent || load.dueAt < 0.0 || now < load.dueAt) continue;
        load.sent = true;
        sentAny = true;
        std::lock_guard lock(mutex);
        Pending copy = load;
        // The callbacks stay in `pending`, so the worker never holds or destroys one.
        copy.reports = {};
        outbox.push_back(std::move(copy));
        // Raised under the lock that queues the load, and lowered under the one that queues its
        // answer, so the wait below cannot end between the two.
        ++unanswered;
    }
    if (sentAny) wake.notify_all();

    std::deque<Answer> answers;
    {
        std::unique_lock lock(mutex);
        // The network answers at once; the wait only keeps a frame's answers in that frame, whatever the threads do.
        wake.wait(lock, [&] { return unanswered == 0; });
        answers.swap(inbox);
    }
    // Runs with the mutex released, because a report may lead back to `Post`, which locks it.
    // Whatever is posted meanwhile waits for the next `Pump`.
    for (const Answer& answer : answers) Handle(answer);
}

void HouseAds::Watched(std::uint64_t request) {
    Post({.id = request, .what = Answer::Earned});
}

void HouseAds::Closed(std::uint64_t request) {
    Post({.id = request, .what = Answer::Closed});
}

// For answers that `Pump` did not wait for, so `unanswered` stays untouched and nobody is woken.
void HouseAds::Post(Answer answer) {
    std::lock_guard lock(mutex);
    inbox.push_back(std::move(answer));
}

void HouseAds::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return stopping || !outbox.empty(); });
        // Checked before the outbox, so loads still queued at shutdown are dropped.
        if (stopping) return;
        const Pending load = std::move(outbox.front());
        outbox.pop_front();
        Answer answer{.id = load.id};
        if (load.serve == AdServe::Fail) {
            answer.what = Answer::Failed;
            answer.error = "No fill";
        } else {
            // Nobody is sold the mode that he has just played.
            if (kPromotions[draw % kPromotions.size()].mode == load.playing) ++draw;
            // With `draw` at 0 and a career bout played, the step above moves it to 1: Quick Fight
            // is served and `draw` is left at 2. One step is enough, since neighbouring entries
            // promote different modes.
            answer.ad = kPromotions[draw++ % kPromotions.size()].ad;
            // The table marks its entries as interstitials; the kind asked for replaces that.
            answer.ad.kind = load.kind;
        }
        inbox.push_back(std::move(answer));
        --unanswered;
        // Wakes all, because `Pump` and this thread wait on the same condition variable for
        // different conditions.
        wake.notify_all();
    }
}

// The pointer goes into a vector, so it holds only until `pending` next grows or shrinks.
HouseAds::Pending* HouseAds::Find(std::uint64_t id) {
    const auto found = std::ranges::find(pending, id, &Pending::id);
    return found == pending.end() ? nullptr : &*found;
}

void HouseAds::Handle(const Answer& answer) {
    Pending* request = Find(answer.id);
    if (!request) return;
    // Copied: a report may make a new request, which replaces this one.
    const AdReports reports = request->reports;
    switch (answer.what) {
        case Answer::Failed:
            // Erased before the report runs, so that `Busy` is already false if the callback asks
            // for another ad.
            std::erase_if(pending, [&](const Pending& held) { return held.id == answer.id; });
            if (reports.failed) reports.failed(answer.error);
            break;
        case Answer::Loaded:
            // `request` must not be used after this call, which erases a banner's request; the
            // reports below come from the copy.
            Show(*request, answer.ad);
            if (reports.loaded) reports.loaded();
            if (reports.paid) reports.paid(kHouseAdPaidMicros, kHouseAdCurrency);
            break;
        case Answer::Earned:
            if (reports.earned) reports.earned();
            break;
        case Answer::Closed:
            std::erase_if(pending, [&](const Pending& held) { return held.id == answer.id; });
            if (reports.closed) reports.closed();
            break;
    }
}

/// A full-screen house ad: the mode it promotes, a countdown, and a close control. A rewarded ad counts down to its
/// reward and may be closed at any time, which forfeits it; an interstitial can be closed once its count is over.
class HouseAdView : public GameComponent {
public:
    Handle<Image> picture;
    Handle<Text> title;
    Handle<Text> tagline;
    Handle<Text> countdown;
    Handle<Object> closeButton;

    void Begin(std::uint64_t id, const HouseAd& ad) {
        request = id;
        kind = ad.kind;
        left = ad.kind == AdKind::Rewarded ? HouseAds::kRewardedSeconds : HouseAds::kInterstitialSeconds;
        picture->SetPicture(ad.picture);
        title->SetText(ad.title);
        tagline->SetText(ad.tagline);
        closeButton->SetActive(kind == AdKind::Rewarded);
        ShowCount();
    }

    void Close() {
        if (closed) return;
        closed = true;
        Service<HouseAds>().Closed(request);
        Owner().Destroy();
    }

private:
    void OnFrame() override {
        // Once the count is over nothing below runs again, so the reward is posted a single time.
        if (left <= 0.0f) return;
        left -= Time().RealDelta();
        if (left <= 0.0f && kind == AdKind::Rewarded) Service<HouseAds>().Watched(request);
        if (left <= 0.0f) closeButton->Show();
        ShowCount();
    }

    void ShowCount() {
        // Rounds up, so 2.4 seconds left show as 3, and an overshoot below zero shows as 0.
        const int seconds = static_cast<int>(std::max(0.0f, left) + 0.999f);
        if (kind == AdKind::Rewarded)
            seconds > 0 ? countdown->SetFormat(Tr("Reward in {0}"), seconds) : countdown->SetText(Tr("Reward earned!"));
        else
            seconds > 0 ? countdown->SetFormat(Tr("Close in {0}"), seconds) : countdown->SetText("");
    }

    std::uint64_t request = 0;
    AdKind kind = AdKind::Interstitial;
    float left = 0.0f;
    bool closed = false;
};

RC_COMPONENT(HouseAdView) {
    RC_FIELDS(picture, title, tagline, countdown, closeButton);
    RC_OPERATIONS(Close);
}

void HouseAds::ShowBanner() {
    if (banner) return banner->Show();
    if (!Busy(AdKind::Banner)) Request(AdKind::Banner, {});
}

// Dropping the request too keeps a banner that is still loading from appearing after it was
// hidden.
void HouseAds::HideBanner() {
    if (banner) banner->Hide();
    std::erase_if(pending, [](const Pending& held) { return held.kind == AdKind::Banner; });
}

bool HouseAds::BannerShown() const {
    return banner && banner->ActiveSelf();
}

void HouseAds::Show(Pending& request, const HouseAd& ad) {
    if (request.kind == AdKind::Banner) {
        // A banner needs nothing more of its request once it stands.
        if (!banner) {
            Object& made = world.Instantiate(world.Template("Services/Banner"));
            made.Keep();
            banner = &made;
        }
        banner->Show();
        banner->Find("Picture")->Get<Image>()->SetPicture(ad.picture);
        banner->Find("Title")->Get<Text>()->SetText(ad.title);
        banner->Find("Tagline")->Get<Text>()->SetText(ad.tagline);
        std::erase_if(pending, [&](const Pending& held) { return held.id == request.id; });
        return;
    }
    request.showing = true;
    if (shown) shown->Destroy();
    Object& made = world.Instantiate(world.Template("Services/HouseAd"));
    made.Keep();
    made.Show();
    // The view keeps the id, which is how its later answers find their request.
    made.Get<HouseAdView>()->Begin(request.id, ad);
    shown = &made;
}

}  // namespace game
