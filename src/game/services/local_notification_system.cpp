#include <fmt/format.h>

#include <array>
#include <chrono>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/ui/translation.h"
#include "game/career/bag_slots.h"
#include "game/career/reward_bag.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/fighter/fighter_file.h"
#include "game/services/local_notifications.h"

namespace game {

namespace {

/// The id of the last notification sent under a name, for a fighter or for none.
constexpr ObscuredKey<int> kNotificationOfFighter{"_Notification_{}_{}"};
constexpr ObscuredKey<int> kNotification{"_Notification_{}"};

constexpr std::string_view kSlotNoticePrefix = "REWARD_READY_SLOT";

/// The word of each rarity, in the order of `Rarity`.
constexpr std::array<const char*, kRarityCount> kRarityWords{Tr("Common"), Tr("Bronze"), Tr("Silver"),
                                                             Tr("Gold"),   Tr("Epic"),   Tr("Legendary")};

std::string SlotNotice(int slot) {
    return fmt::format("{}{}", kSlotNoticePrefix, slot + 1);
}

}  // namespace

/// Tells the player when a career bag is ready: each slot's notification fires when its unlock ends, and goes when
/// the bag leaves the slot sooner.
class LocalNotificationSystem : public GameComponent {
public:
    /// The id of the last notification sent.
    int notificationID = 0;

    /// For "REWARD_READY_SLOT1" to "REWARD_READY_SLOT4", once that slot's bag has begun to unlock.
    void Notification_Send(std::string type) {
        const std::optional<int> number =
            ParseInt(std::string_view(type).substr(std::min(type.size(), kSlotNoticePrefix.size())));
        if (!type.starts_with(kSlotNoticePrefix) || !number || *number < 1 || *number > kBagSlotCount) return;
        const BagSlot slot(Stores(), *number - 1);
        if (slot.Status() != SlotStatus::Running) return;

        const std::string fighter = kCareerFighter(Stores()).Get();
        const FighterFile file(Stores(), fighter);
        const std::string owner = file.Exists() ? file[fighter_tag::kSurname].Get() : std::string(Tr("Fighter"));
        const auto bag = FindBag(Service<Resources>(), slot.Bag().Get());
        const Translation& translate = Service<Translation>();
        const std::string word = translate(bag ? kRarityWords.at(static_cast<std::size_t>(bag->rarity)) : Tr("Reward"));
        const Date fireAt = Time().WallNow() + std::chrono::seconds(std::max(0, slot.FullTime().Get()));

        const std::string title = Formatted(translate(Tr("Your {0} pack is ready!")), word);
        const std::string text = Formatted(translate(Tr("{0}'s {1} pack is ready to be claimed!")), owner, word);
        // A fresh unlock of the slot replaces whatever it announced before.
        CancelNotification(type);
        ScheduleNotification(type, fighter, title, text, fireAt);
        LogDebug("Prepared notification! Now we wait...");
    }

    void ScheduleNotification(const std::string& name, const std::string& fighter, const std::string& title,
                              const std::string& text, Date fireAt) {
        notificationID = Service<LocalNotifications>().Send(title, text, fireAt);
        (fighter.empty() ? kNotification(Stores(), name) : kNotificationOfFighter(Stores(), name, fighter))
            .Set(notificationID);
    }

    /// Cancels what was sent under the name, without a fighter and for the career fighter.
    void CancelNotification(std::string name) {
        for (const Slot<int>& remembered :
             {kNotification(Stores(), name), kNotificationOfFighter(Stores(), name, kCareerFighter(Stores()).Get())}) {
            const int id = remembered.Get();
            if (id == 0) continue;
            Service<LocalNotifications>().Cancel(id);
            remembered.Delete();
        }
    }

private:
    template <class... Args>
    static std::string Formatted(const std::string& pattern, const Args&... args) {
        try {
            return fmt::format(fmt::runtime(pattern), args...);
        } catch (const fmt::format_error&) {
            return pattern;
        }
    }

    void OnWake() override {
        Service<LocalNotifications>();
        Notices<BagUnlockStarted>::Of(GetWorld()).Listen(*this, [this](const BagUnlockStarted& bag) {
            Notification_Send(SlotNotice(bag.slot));
        });
        Notices<BagLeftSlot>::Of(GetWorld()).Listen(*this, [this](const BagLeftSlot& bag) {
            CancelNotification(SlotNotice(bag.slot));
        });
    }
};

RC_COMPONENT(LocalNotificationSystem) {
    RC_FIELDS(notificationID);
    RC_OPERATIONS(Notification_Send, CancelNotification);
}

}  // namespace game
