#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/facilities/gym_levels.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PlayAchievements;

/// The levels of the gym and the backyard, raised for Blueprints one step at a time, with the boost that each level
/// promises to training and the price of the next step.
class GymLevelingSystem : public GameComponent {
public:
    Handle<Text> BackyardLevelText;
    Handle<PriceButton> BackyardUpgradeCostText;
    Handle<Text> EarnBackyardText;
    Handle<Text> GymLevelText;
    Handle<PriceButton> GymUpgradeCostText;
    Handle<Text> EarnGymText;
    /// The Blueprint price of a step up from level L is entry L - 1.
    List<int> backyardLevelBlueprintCost;
    List<int> gymLevelBlueprintCost;
    /// Shown after a step up, with its "LVL " text.
    Handle<Object> upgradedBackyard;
    Handle<Object> upgradedGym;
    Handle<Text> upgradedBackyardLevelText;
    Handle<Text> upgradedGymLevelText;
    Handle<Object> upgradeButtonBackyard;
    Handle<Object> upgradeButtonGym;
    /// Shown at the top level.
    Handle<Object> maxLevelBackyard;
    Handle<Object> maxLevelGym;
    Handle<PlayAchievements> PA;
    Actions refused;
    Actions upgraded;

    /// "Backyard" or "Gym"; any other text does nothing.
    void UpgradeTrainingLevel(std::string type);
    void CalculatePointsBoost();

private:
    struct Place {
        Handle<Text>& level;
        Handle<PriceButton>& price;
        Handle<Text>& promise;
        List<int>& prices;
        Handle<Object>& upgradedPanel;
        Handle<Text>& upgradedText;
        Handle<Object>& button;
        Handle<Object>& top;
    };

    void OnStart() override;
    Place Of(TrainingPlace place);
    /// Of each place's last step up: a tap within a double tap's time of it takes none.
    std::array<std::optional<double>, 2> upgradedAt;
    void Show(TrainingPlace place);
};

}  // namespace game
