// The reward screen of a won belt bout, and the flag that makes a bout present a belt.

#include "game/events/belt_rewards.h"
#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/career/load_career_fighters.h"
#include "game/core/game_mode.h"
#include "game/core/notices.h"
#include "game/economy/shop_records.h"
#include "game/economy/wallet.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/shell/shell_records.h"

namespace game {

/// Pays a won title or defence as the screen starts, all in that frame, then shows what was paid and puts the belt
/// on the winner.
class BeltFightRewards : public GameComponent {
public:
    Handle<Load_Career_Fighters> LCF;
    Handle<Object> goldItem;
    Handle<Object> repItem;
    Handle<Object> silverItem;
    Handle<Object> boostItem;
    Handle<Object> eqItem;
    Handle<Object> compensationItem;
    Handle<Text> goldAmount;
    Handle<Text> repAmount;
    Handle<Text> silverAmount;
    Handle<Text> boostAmount;
    Handle<Text> compensationAmount;
    Handle<Image> eqIcon;
    Handle<Image> beltIcon;
    Handle<Text> beltName;
    Handle<Object> fighterReward;
    Handle<Image> fighterRewardIcon;
    Handle<Text> fighterNameText;

    // Waits first and only then asks the stand for its model, so the belt is looked up on whatever
    // model stands there after the delay. With no model, no belt part on it or no belt in the
    // payout, the routine ends and changes nothing.
    Routine BeltVisuals(float waitTime) {
        co_await Seconds(waitTime);
        const Handle<Object> model = LCF->player1.stand->Model();
        const Handle<Object> belt = model ? model->Find(model_part::kBelt) : Handle<Object>();
        if (!belt || !payout.belt) co_return;
        belt->Show();
        // A belt record without a texture still shows the belt, with the look its material already
        // has.
        if (payout.belt->beltTexture) belt->Get<MeshRenderer>()->OwnMaterial().albedo = payout.belt->beltTexture;
    }

private:
    // The order matters: the rows are hidden before the payment, so a payout without a belt leaves
    // them hidden, and each later step only shows what was paid.
    void OnStart() override {
        constexpr float kBeltDelay = 0.2f;
        for (const Handle<Object>& row : {goldItem, repItem, silverItem, boostItem, eqItem, compensationItem})
            row->Hide();
        fighterReward->Hide();
        // Kept in the member rather than a local, because BeltVisuals reads it again after this
        // method has returned.
        payout = PayBeltRewards(Stores(), Service<Resources>());
        // Without a belt there is no save notice, no row and no belt on the model.
        if (!payout.belt) return;
        // The cloud save hears of it as of any purchase.
        kChangedData(Stores()).Set(1);
        // One notice stands for the whole payout. If a fighter came with it, the Fighters channel
        // is named even when money was paid too; otherwise it is Currencies.
        Notices<PurchaseMade>::Of(GetWorld())
            .Publish(
                {.item = "BeltReward", .upload = payout.fighter ? CloudChannel::Fighters : CloudChannel::Currencies});
        Show(goldItem, goldAmount, payout.gold);
        Show(silverItem, silverAmount, payout.cash);
        Show(repItem, repAmount, payout.reputation);
        // The gear takes the place of the boosts on the screen as well: with this flag set the
        // boost row stays hidden, even if payout.boosts is above zero.
        if (!payout.gearInPlaceOfBoosts) Show(boostItem, boostAmount, payout.boosts);
        Show(compensationItem, compensationAmount, payout.compensation);
        if (payout.gear) {
            eqItem->Show();
            eqIcon->picture = payout.gear;
        }
        if (payout.fighter) ShowFighter(*payout.fighter);
        // A belt whose record names a fighter shows neither its own picture nor its name. The test
        // reads the belt's record, while the line above goes by payout.fighter, so the two choices
        // are made separately.
        if (!payout.belt->fighterName.empty()) {
            beltIcon->Owner().Hide();
            beltName->Owner().Hide();
        } else {
            beltIcon->picture = payout.belt->beltIcon;
            beltName->SetText(payout.belt->beltName);
        }
        // Started last, with payout already filled. The 0.2 s pass inside the routine, so the rest
        // of the screen does not wait for them.
        Run(BeltVisuals(kBeltDelay));
    }

    // Expects the row to be hidden already, because it never hides one. A payment of 0 or less
    // leaves the row out instead of showing "+0", while 50 shows the row with "+50".
    static void Show(const Handle<Object>& row, const Handle<Text>& amount, int paid) {
        if (paid <= 0) return;
        row->Show();
        amount->SetText("+" + FormatThousands(paid));
    }

    // Takes picture and name from the fighter's template, found by the name in the payout, and not
    // from a save file.
    void ShowFighter(const std::string& name) {
        const FighterStats& won = FighterTemplate(Service<Resources>(), name);
        fighterReward->Show();
        fighterRewardIcon->picture = won.profileImage(Service<Resources>());
        fighterNameText->SetText(won.ShownName + " " + won.Surname);
    }

    // What OnStart paid. Its belt is empty until then, and stays empty when nothing was due.
    BeltPayout payout;
};

RC_COMPONENT(BeltFightRewards) {
    RC_FIELDS(LCF, goldItem, repItem, silverItem, boostItem, eqItem, compensationItem, goldAmount, repAmount,
              silverAmount, boostAmount, compensationAmount, eqIcon, beltIcon, beltName, fighterReward,
              fighterRewardIcon, fighterNameText);
    RC_OPERATIONS(BeltVisuals);
}

/// Before the bout: the tenth career bout, and a league's play-off, end by presenting a belt.
class BeltFightScript : public GameComponent {
    // Stages count from 0, so the tenth bout is stage 9; stages 8 and 10 do not match. The stage
    // is looked up only in career mode, and the two play-off modes count whatever the career's
    // stage is.
    void OnStart() override {
        const GameMode mode = CurrentGameMode(Stores());
        const CareerFile career(Stores());
        constexpr int kFirstBeltStage = 9;
        const bool beltBout = (mode == GameMode::Career && career.FindStage() == kFirstBeltStage) ||
                              mode == GameMode::CyberLeague_PlayOffs || mode == GameMode::StandardLeague_PlayOffs;
        // The flag is only ever raised here. Any other bout leaves it as it was, so clearing it is
        // not this script's part.
        if (beltBout) kBeltPending(Stores()).Set(1);
    }
};

RC_COMPONENT(BeltFightScript) {}

/// A debug aid for the online belts: the online fighter on a streak of ten wins, straight into the online hub.
class BeltFight : public GameComponent {
public:
    // The streak is stored before the scene is loaded, so that the hub can already read the ten
    // wins as it starts.
    void SimulateBeltFight() {
        constexpr engine::ObscuredKey<int> kOnlineWinStreak{"MultiplayerWinStreak"};
        constexpr int kStreak = 10;
        kOnlineWinStreak(Stores()).Set(kStreak);
        GetWorld().LoadScene(kOnlineHubScene);
    }
};

RC_COMPONENT(BeltFight) {
    declare.IsADebugAid();
    RC_OPERATIONS(SimulateBeltFight);
}

}  // namespace game
