#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/results/result_records.h"
#include "game/services/ad_records.h"

namespace game {

/// The win board's offer to pay the bout's rewards again for a rewarded ad. It stands only while the board has
/// something to pay again, and goes once that is paid, so that each board pays it once.
class DoubleRewardOffer : public GameComponent {
public:
    Handle<Text> cashText;
    Handle<Text> goldText;
    Handle<Text> reputationText;

private:
    void OnEnable() override {
        if (kDoubleCash(Stores()).Get() <= 0) Owner().Hide();
    }

    void OnWake() override {
        Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
            if (paid.reward != "DoubleReward") return;
            cashText->SetText(std::to_string(paid.cash));
            if (paid.gold > 0) goldText->SetText(std::to_string(paid.gold));
            if (paid.reputation > 0) reputationText->SetText(std::to_string(paid.reputation));
            Owner().Hide();
        });
    }
};

RC_COMPONENT(DoubleRewardOffer) {
    RC_FIELDS(cashText, goldText, reputationText);
}

}  // namespace game
