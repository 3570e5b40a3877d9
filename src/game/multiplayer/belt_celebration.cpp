// The celebration of a won online belt.

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/multiplayer/online_belts.h"
#include "game/multiplayer/online_bout_records.h"

namespace game {

/// What the belt just won has paid: its Gold and Cash at the bout's settlement, its reputation and online points from
/// the backend with the belt's post. The amounts are the shared belt table's.
class MultiplayerBeltFightRewards : public GameComponent {
public:
    Handle<Image> beltIcon;
    Handle<Text> beltName;
    Handle<Text> goldAmountText;
    Handle<Text> repAmountText;
    Handle<Text> cashAmountText;
    Handle<Text> mapAmountText;

private:
    void OnStart() override {
        const server::OnlineBelt* belt = OnlineBeltNamed(kOnlineBeltName(Stores()).Get());
        if (!belt) return;
        beltName->SetText(std::string(belt->name));
        if (beltIcon) beltIcon->SetPicture(std::string(OnlineBeltTexture(*belt)));
        for (const auto& [text, amount] : {std::pair{goldAmountText, belt->gold},
                                           {cashAmountText, belt->cash},
                                           {repAmountText, belt->reputation},
                                           {mapAmountText, belt->abilityPoints}})
            if (text) {
                text->SetText(std::to_string(std::max(amount, 0)));
                // The amount's card shows once there is something on it.
                if (const Handle<Object> card = text->Owner().Parent()) card->SetActive(amount > 0);
            }
    }
};

RC_COMPONENT(MultiplayerBeltFightRewards) {
    RC_FIELDS(beltName);
    RC_OPTIONAL(beltIcon, goldAmountText, repAmountText, cashAmountText, mapAmountText);
}

}  // namespace game
