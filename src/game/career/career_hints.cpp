/*
 * Decides from stored entries which prompts are due. As the hub starts, a bag waiting to be
 * announced is shown and its entry used up, and the visit is counted towards the next shop prompt.
 * CheckHints is a separate operation with its own count of showings.
 */
#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "game/career/bag_slots.h"
#include "game/career/career_records.h"
#include "game/career/reward_bag.h"
#include "game/career/road_map_rules.h"
#include "game/core/game_component.h"

namespace game {
namespace {

constexpr ObscuredKey<int> kVisitsSinceShop{"_PopUp_MiniShop"};
constexpr ObscuredKey<int> kVisitsBetweenShops{"_PopUp_MiniShopInterval"};
constexpr ObscuredKey<int> kHintsShown{"Show_HintsCounter"};

}  // namespace

/// The hub's small prompts: the bag just won, the gold shop every few visits, and hints after every tenth stage.
class Hints_AbillityShow : public GameComponent {
public:
    Handle<Object> Show_Abillity_earned_Border;
    Handle<Image> bagIcon;
    Handle<Object> miniShopPopUp;
    Handle<Object> HintsGO;

    // Stage 0 is ruled out by itself, because 0 also divides evenly. With ten bouts to a page,
    // stages 10 and 20 go on and 15 ends here. After six showings the hints stay away for good.
    Routine CheckHints() {
        constexpr float kDelay = 0.5f;
        constexpr int kMostShowings = 6;
        const int stage = CareerFile(Stores()).ReadStage();
        if (stage == 0 || stage % kBoutsPerPage != 0) co_return;
        co_await Seconds(kDelay);
        if (kHintsShown(Stores()).Get() >= kMostShowings) co_return;
        kHintsShown(Stores()).Add(1);
        HintsGO->Show();
    }

private:
    void OnStart() override {
        AnnounceBag();
        CountVisit();
    }

    void AnnounceBag() {
        const Slot<std::string> announced = kAnnouncedBag(Stores());
        if (!announced.Exists()) return;
        // A rarity that cannot be parsed leaves the icon's picture alone; the border is still
        // shown and the entry still deleted.
        if (const auto rarity = ParseRarity(announced.Get()))
            bagIcon->picture = BagPicture(Service<Resources>(), *rarity);
        Show_Abillity_earned_Border->Show();
        // Deleting the entry is what keeps the same bag from being announced on the next visit.
        announced.Delete();
    }

    void CountVisit() {
        const Slot<int> visits = kVisitsSinceShop(Stores());
        const Slot<int> interval = kVisitsBetweenShops(Stores());
        // The first visit of a round only draws a new interval and starts the count at 0, so it
        // never opens the shop.
        if (!visits.Exists()) {
            visits.Set(0);
            interval.Set(Rng().Int(3, 5));
        } else if (visits.Add(1) > interval.Get()) {
            // The prompt is optional, but the round ends either way: with both entries deleted,
            // the next visit starts a new one.
            if (miniShopPopUp) miniShopPopUp->Show();
            visits.Delete();
            interval.Delete();
        }
    }
};

RC_COMPONENT(Hints_AbillityShow) {
    RC_FIELDS(Show_Abillity_earned_Border, bagIcon, HintsGO);
    RC_OPTIONAL(miniShopPopUp);
    RC_OPERATIONS(CheckHints);
}

}  // namespace game
