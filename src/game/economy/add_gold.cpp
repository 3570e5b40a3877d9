#include "engine/core/declare.h"
#include "game/core/game_component.h"
#include "game/economy/reputation.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"

namespace game {

/// The debug panel's grants of test currency. None of them redraws a display.
class AddGold : public GameComponent {
public:
    void AddGoldFunc() { Wallet(Stores()).Add(Currency::Gold, 10000); }
    void AddSilverFunc() { Wallet(Stores()).Add(Currency::Silver, 10000); }
    void AddBPFunc() { Wallet(Stores()).Add(Currency::Blueprints, 100); }
    void AddABFunc() { CareerFighter()[fighter_tag::kAbillityPoints].Add(1000); }
    void AddRepFunc() { EarnedReputation(Stores(), kCareerFighter(Stores()).Get()).Change(10000); }

    /// Takes back the prize of the special title bout.
    void Reset100KStatus() {
        constexpr std::string_view kPrize = "Dorvan Karst";
        Roster(Stores()).Release(kPrize);
        if (kCareerFighter(Stores()).Get() == kPrize) kCareerFighter(Stores()).Set(std::string(kMyLightweight));
    }

private:
    FighterFile CareerFighter() const { return {Stores(), kCareerFighter(Stores()).Get()}; }
};

RC_COMPONENT(AddGold) {
    declare.IsADebugAid();
    RC_OPERATIONS(AddGoldFunc, AddSilverFunc, AddBPFunc, AddABFunc, AddRepFunc, Reset100KStatus);
}

}  // namespace game
