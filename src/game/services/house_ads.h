#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/handle.h"
#include "engine/storage/storage.h"
#include "game/core/game_mode.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine {
class Component;
}

namespace game {

/// Calls `call` as the result of every bout first shows, for as long as `owner` lives.
void AtEveryBoutEnd(const engine::Component& owner, std::function<void()> call);

/// How the house-ad service answers a load: 0 serves an ad, 1 fails, 2 never answers. A setting for tests and trials.
inline constexpr engine::ObscuredKey<int> kAdServe{"_AdServe"};
enum class AdServe { Succeed = 0, Fail = 1, Stall = 2 };

/// A banner is a strip along the bottom of the screen, over any scene, until it is hidden.
enum class AdKind { Interstitial, Rewarded, Banner };

/// What a loaded ad shows: one of the game's modes, promoted.
struct HouseAd {
    AdKind kind = AdKind::Interstitial;
    std::string title;
    std::string tagline;
    std::string picture;
};

/// What the service reports of one request, always on the main loop.
struct AdReports {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    /// A rewarded ad watched to its end; an ad closed before that reports only `closed`.
    std::function<void()> earned;
    std::function<void()> closed;
    /// What an impression earned, as a network tells it: millionths of the currency's unit, and the currency's code.
    std::function<void(std::int64_t micros, const std::string& currency)> paid;
};

/// A house ad earns nothing: each impression pays 0 in the code of no currency.
inline constexpr std::int64_t kHouseAdPaidMicros = 0;
inline constexpr const char* kHouseAdCurrency = "XXX";

/// The game's own ads: full-screen ads made of its material, served like a network's. A load takes a moment of game
/// time; the answer comes from the service's own thread and is handed to the main loop, which `Pump` runs once a frame.
/// One request of each kind is held at a time: a new one replaces it, and the replaced one reports nothing more.
class HouseAds {
public:
    static constexpr double kLoadSeconds = 0.8;
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;

    explicit HouseAds(engine::World& world);
    ~HouseAds();
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    /// Loads an ad of `kind` and shows it as soon as it has loaded.
    void Request(AdKind kind, AdReports reports);
    /// Whether a request of `kind` is loading or showing.
    bool Busy(AdKind kind) const;
    /// Whether a full-screen ad is on screen.
    bool Showing() const { return static_cast<bool>(shown); }
    /// Whether a full-screen ad is on screen or loading to show: what would hide a note that a screen shows now. A load
    /// that never answers does not count.
    bool Covering() const;
    /// Shows the banner held, or loads one, which shows once it has loaded.
    void ShowBanner();
    void HideBanner();
    bool BannerShown() const;
    /// Runs on the main loop what the service's thread has answered, and sends the loads whose moment has come.
    void Pump();

    /// Called by the ad on screen.
    void Watched(std::uint64_t request);
    void Closed(std::uint64_t request);

private:
    struct Pending {
        std::uint64_t id = 0;
        AdKind kind = AdKind::Interstitial;
        AdServe serve = AdServe::Succeed;
        /// The mode of the bout that was being played when the ad was asked for.
        GameMode playing = GameMode::None;
        double dueAt = 0.0;
        bool sent = false;
        bool showing = false;
        AdReports reports;
    };
    struct Answer {
        std::uint64_t id = 0;
        enum { Loaded, Failed, Earned, Closed } what = Loaded;
        HouseAd ad;
        std::string error;
    };

    void Serve();
    void Post(Answer answer);
    void Handle(const Answer& answer);
    Pending* Find(std::uint64_t id);
    void Show(Pending& pending, const HouseAd& ad);

    engine::World& world;
    std::vector<Pending> pending;
    std::uint64_t nextId = 1;
    engine::Handle<engine::Object> shown;
    engine::Handle<engine::Object> banner;

    // Shared with the service's thread.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Pending> outbox;
    std::deque<Answer> inbox;
    std::size_t unanswered = 0;
    bool stopping = false;
    std::uint32_t draw = 0;
    std::thread thread;
};

}  // namespace game
