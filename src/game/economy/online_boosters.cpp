// The online boosters and their sale on the online hub: the time that one lasts is counted down on the hub once a
// second, by the wall clock, so that the time spent away counts too.

#include "game/economy/online_boosters.h"

#include <array>

#include "engine/core/actions.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/economy/shop.h"
#include "game/timing/timer_rules.h"

namespace game {

using namespace engine;

namespace {

constexpr std::array kBoosters{
    Buff{
        .Name = "RAGING BULL", .offensive = true, .allMoves = true, .buffPerc = 1.25f, .icon = "local_fire_department"},
    Buff{.Name = "STEEL WALL", .defensive = true, .allMoves = true, .buffPerc = 0.75f, .icon = "shield"},
    Buff{.Name = "GOD MODE",
         .both = true,
         .allMoves = true,
         .buffPerc = 1.3f,
         .debuffPerc = 0.7f,
         .icon = "auto_awesome"},
};

}  // namespace

std::span<const Buff> OnlineBoosters() {
    return kBoosters;
}

const Buff* FindOnlineBooster(std::string_view type) {
    for (const Buff& booster : kBoosters)
        if (booster.Name == type) return &booster;
    return nullptr;
}

std::string_view OnlineBoosterIcon(std::string_view type) {
    const Buff* booster = FindOnlineBooster(type);
    return booster ? booster->icon : std::string_view();
}

void StartOnlineBooster(Storage& stores, std::string_view type, int seconds, std::string_view startedAt) {
    kOnlineBoosterActive(stores).Set(1);
    kOnlineBoosterType(stores).Set(std::string(type));
    kOnlineBoosterTimer(stores).Set(fmt::format("{}:0", seconds / 60));
    kOnlineBoosterRemaining(stores).Set(seconds);
    kOnlineBoosterStarted(stores).Set(std::string(startedAt));
}

void ClearOnlineBooster(Storage& stores) {
    kOnlineBoosterActive(stores).Delete();
    kOnlineBoosterType(stores).Delete();
    kOnlineBoosterTimer(stores).Delete();
    kOnlineBoosterRemaining(stores).Delete();
    kOnlineBoosterStarted(stores).Delete();
}

std::string BoosterClockText(int seconds) {
    return fmt::format("{}h:{:02}m", seconds / 3600, seconds % 3600 / 60);
}

/// The hub's booster stand: the button that opens the sale while no booster lasts, and the time left of the one that
/// does. Each purchase is a `Buy` of Gold, so a double tap pays once and a kill keeps all of it or none.
class BoosterSystem : public GameComponent {
public:
    Handle<Object> timerGO;
    Handle<Text> timerText;
    Handle<Object> buttonGO;
    Handle<Object> panel;
    Handle<Icon> boostImage;
    int offensiveBoostCost = 50;
    int defensiveBoostCost = 50;
    int godModeBoostCost = 120;
    int boostDurationMinutes = 30;
    /// What the stand does on a purchase, and when the Gold is short.
    Actions bought;
    Actions goldShort;

    void PurchaseBooster(std::string type) {
        const std::optional<int> price = PriceOf(type);
        if (!price) return;
        const int seconds = boostDurationMinutes * 60;
        const std::string now = EncodeDate(Time().WallNow());
        const Receipt receipt =
            Buy(GetWorld(),
                {.item = "OnlineBooster:" + type,
                 .prices = {{Currency::Gold, *price}},
                 .grant = [type, seconds, now](Storage& stores) { StartOnlineBooster(stores, type, seconds, now); },
                 // One at a time: the sale is closed while one lasts.
                 .owned = [](Storage& stores) { return kOnlineBoosterActive(stores).Exists(); }});
        if (receipt.Repeated()) return;
        if (!receipt) {
            if (receipt.ShortOfGold()) goldShort();
            return;
        }
        remainingTimeBooster = seconds;
        panel->Hide();
        ShowActive(true);
        StartCountdown();
        bought();
    }

    void ClearBoosterData() { ClearOnlineBooster(Stores()); }

private:
    void OnStart() override {
        if (const auto started = kOnlineBoosterStarted(Stores()).Find())
            remainingTimeBooster = kOnlineBoosterRemaining(Stores()).Get() - SecondsSince(*started, Time().WallNow());
        ShowActive(kOnlineBoosterActive(Stores()).Exists());
        if (kOnlineBoosterRemaining(Stores()).Exists()) StartCountdown();
    }

    std::optional<int> PriceOf(std::string_view type) const {
        if (type == "RAGING BULL") return offensiveBoostCost;
        if (type == "STEEL WALL") return defensiveBoostCost;
        if (type == "GOD MODE") return godModeBoostCost;
        return std::nullopt;
    }

    void ShowActive(bool active) {
        buttonGO->SetActive(!active);
        timerGO->SetActive(active);
        if (active && boostImage)
            boostImage->SetIcon(std::string(OnlineBoosterIcon(kOnlineBoosterType(Stores()).Get())));
    }

    /// The first tick comes at once, so that a booster just bought reads a second short of its length.
    void StartCountdown() {
        countdown.Cancel();
        countdown = Every(
            0.0f, 1.0f, [this] { Tick(); }, EndsWhen::Destroyed);
    }

    void Tick() {
        if (!kOnlineBoosterRemaining(Stores()).Exists()) {
            ShowActive(false);
            return countdown.Cancel();
        }
        if (--remainingTimeBooster <= 0) {
            timerText->SetText("0:00");
            ShowActive(false);
            ClearOnlineBooster(Stores());
            return countdown.Cancel();
        }
        timerText->SetText(BoosterClockText(remainingTimeBooster));
    }

    int remainingTimeBooster = 0;
    RoutineHandle countdown;
};

RC_COMPONENT(BoosterSystem) {
    RC_FIELDS(timerGO, timerText, buttonGO, panel, offensiveBoostCost, defensiveBoostCost, godModeBoostCost,
              boostDurationMinutes);
    RC_OPTIONAL(boostImage, bought, goldShort);
    RC_OPERATIONS(PurchaseBooster, ClearBoosterData);
}

}  // namespace game
