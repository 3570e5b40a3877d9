// The online divisions at the hub: the player's own, the ladder of them all, and the ceremony and rewards of a change.

#include "game/multiplayer/division_system.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/divisions.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_hub.h"
#include "game/multiplayer/online_message.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_profile.h"
#include "game/multiplayer/online_rules.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr ObscuredKey<std::string> kDivisionClaimed{"Multiplayer_DivisionPromotion_{}_Claimed"};

Slot<std::string> ClaimKey(Storage& stores, const server::OnlineDivision& division) {
    return kDivisionClaimed(stores, std::string(division.name));
}

void ShowBadge(Icon& logo, const Division& division) {
    logo.SetIcon(division.icon);
    logo.color = division.color;
}

}  // namespace

/// One division of the ladder: its badge, its name, the steps that it takes, and a mark on the player's own.
class DivisionRung : public GameComponent {
public:
    Handle<Icon> logo;
    Handle<Text> name;
    Handle<Text> steps;
    Handle<Object> current;
};

RC_COMPONENT(DivisionRung) {
    RC_FIELDS(logo, name, steps, current);
}

void DivisionSystem::DivisionCheck() {
    const int index = ClampedOnlineDivision(kDivision(Stores()).Get());
    const server::OnlineDivision& division = OnlineDivisionAt(index);
    const int step = kDivisionStep(Stores()).Get();
    const std::string progress = fmt::format("{}/{}", step, division.stepsRequired);
    divisionNameinPanel->SetText(std::string(division.name));
    ProgressText->SetText(progress);
    // A pending promotion holds the step at the count or past it, and the top division keeps counting.
    if (progressBar) progressBar->fill = DivisionClimbed(step, division);
    if (ProgressTextInPanel) ProgressTextInPanel->SetText(progress);
    if (stepsRequiredInPanel) stepsRequiredInPanel->SetFormat(Tr("{0} steps"), division.stepsRequired);
    if (divisionNameInLadder) divisionNameInLadder->SetText(std::string(division.name));

    // The badges are the look's; the names and the steps are the ladder's own, which the backend shares.
    const List<Division> looks = LoadDivisions(Service<Resources>());
    if (looks.empty()) return;
    if (divisionLogo) ShowBadge(*divisionLogo, looks.Clamped(index));
    if (currentDivisionLogoInPanel) ShowBadge(*currentDivisionLogoInPanel, looks.Clamped(index));
    if (!divisionPanels) return;
    List<int> highestFirst;
    for (int rung = TopOnlineDivision(); rung >= 0; --rung) highestFirst.push_back(rung);
    divisionPanels->Fill<DivisionRung>(highestFirst, [&](DivisionRung& row, int rung) {
        const server::OnlineDivision& shown = OnlineDivisionAt(rung);
        ShowBadge(*row.logo, looks.Clamped(rung));
        row.name->SetText(std::string(shown.name));
        row.steps->SetFormat(Tr("{0} steps"), shown.stepsRequired);
        row.current->SetActive(rung == index);
    });
}

void DivisionSystem::ApplyPendingChange() {
    const int index = kDivision(Stores()).Get();
    const auto change = kDivisionChange(Stores());
    if (!kDivision(Stores()).Exists()) {
        kDivision(Stores()).Set(0);
        kDivisionStep(Stores()).Set(0);
        DivisionCheck();
        if (!ClaimKey(Stores(), OnlineDivisionAt(0)).Exists()) return WelcomeRewards();
        return MOS->CheckData(MultiplayerOnlineStats::kFirstSyncSeconds);
    }
    const std::string pending = change.Exists() ? change.Get() : "";
    if (pending == "PROMOTION" && index < TopOnlineDivision()) {
        // The promotion stays pending until it is claimed: a game that stops before the claim shows it again.
        promotedDivision->SetText(std::string(OnlineDivisionAt(index + 1).name));
        promotedPanel->Show();
        CreatePlayer(true);
        DivisionCheck();
        // Reported when the player claims the reward; the profile is fetched then, so the sync's notice must not
        // cover the claim meanwhile.
        if (MOS->message) MOS->message->Hide();
        return;
    }
    change.Delete();
    if (pending == "RELEGATION" && index > 0) {
        kDivision(Stores()).Set(index - 1);
        kDivisionStep(Stores()).Set(OnlineDivisionAt(index - 1).stepsRequired - 1);
        relegatedDivision->SetText(std::string(OnlineDivisionAt(index - 1).name));
        relegatedPanel->Show();
        CreatePlayer(false);
        DivisionCheck();
        Report(false);
        return;
    }
    // Nothing pending, or a change that cannot be made: the visit syncs all the same.
    DivisionCheck();
    MOS->CheckData(MultiplayerOnlineStats::kFirstSyncSeconds);
}

void DivisionSystem::GiveDivisionRewards() {
    const auto change = kDivisionChange(Stores());
    if (change.Exists() && change.Get() == "PROMOTION") {
        // The climb, its rewards and its report are written in one frame, so a kill keeps all or none of them.
        kDivision(Stores()).Set(std::min(engine::SaturatingAdd(kDivision(Stores()).Get(), 1), TopOnlineDivision()));
        kDivisionStep(Stores()).Set(0);
        change.Delete();
        DivisionCheck();
    }
    const server::OnlineDivision& division = OnlineDivisionAt(kDivision(Stores()).Get());
    const Slot<std::string> claimed = ClaimKey(Stores(), division);
    promotedPanel->Hide();
    if (promotionRewardPanel && promotionRewardText) {
        promotionRewardText->SetText(
            claimed.Exists() ? fmt::format("0 / 0 / {}", division.compensation)
                             : fmt::format("{} / {} / {}", division.abilityPoints, division.gold, division.cash));
        promotionRewardPanel->Show();
    }
    if (claimed.Exists()) {
        Wallet(Stores()).Add(Currency::Silver, division.compensation);
    } else {
        Wallet(Stores()).Add(Currency::Silver, division.cash);
        Wallet(Stores()).Add(Currency::Gold, division.gold);
        // The online points are the backend's: it credits them once, and the sync brings them.
        claimed.Set("CLAIMED");
    }
    Report(true);
}

void DivisionSystem::WelcomeRewards() {
    const server::OnlineDivision& first = OnlineDivisionAt(0);
    // The Gold and Cash are this device's. The backend pays an account's points once, to the device that made it, so
    // a device that signed in to an account made elsewhere shows none.
    const int points = kOnlineAccountTakenOver(Stores()).Exists() ? 0 : first.abilityPoints;
    welcomeText->SetText(fmt::format("{} / {} / {}", points, first.gold, first.cash));
    welcomeRewardPanel->Show();
    Wallet(Stores()).Add(Currency::Silver, first.cash);
    Wallet(Stores()).Add(Currency::Gold, first.gold);
    ClaimKey(Stores(), first).Set("CLAIMED");
    Report(true);
}

void DivisionSystem::CreatePlayer(bool promotion) {
    if (promotionLights) promotionLights->SetActive(promotion);
    if (relegationLights) relegationLights->SetActive(!promotion);
    const Handle<FighterStand> stand = promotion ? promotionFighter : relegationFighter;
    if (!stand) return;
    const std::string fighter = kMultiplayerFighter(Stores()).GetOr(std::string(kMyOnlineFighter));
    Object& model = stand->Show(LoadOwnFighter(GetWorld(), fighter));
    if (const Handle<Animator> animator = model.Get<Animator>())
        animator->SetTrigger(promotion ? "Promotion" : "Relegation");
}

void DivisionSystem::Report(bool promotion) {
    if (promotion)
        LogDebug("Promotion Connection, added fields for form!");
    else
        LogDebug("Relegation Connection, added fields for form!");
    if (promotion)
        KeepOnlinePost(Stores(), server::kOnlineDivisionChangePath,
                       Form{{server::kUserIdField, ""},
                            {"division_index", std::to_string(kDivision(Stores()).Get())},
                            {server::kGeneralValuesField, "{}"},
                            {"equipment_values", "{}"},
                            {"promote", "1"}});
    MOS->Follow(Send(promotion));
}

Routine DivisionSystem::Send(bool promotion) {
    if (promotion) {
        bool sent = false;
        co_await SendOnlinePosts(GetWorld(), sent);
    } else {
        Form form =
            OnlineIdentity(Stores(), {{"promote", "0"}, {"division_index", std::to_string(kDivision(Stores()).Get())}});
        const auto call = Service<Backend>().Post(server::kOnlineDivisionChangePath, std::move(form));
        co_await UntilDone(call);
        LogDebug("Division change reported: {}", Service<Backend>().ForLog(call->Reply()));
    }
    MOS->CheckData(MultiplayerOnlineStats::kFirstSyncSeconds);
}

RC_COMPONENT(DivisionSystem) {
    RC_FIELDS(MOS, divisionNameinPanel, ProgressText, promotedPanel, promotedDivision, relegatedPanel,
              relegatedDivision, welcomeRewardPanel, welcomeText);
    RC_OPTIONAL(promotionRewardPanel, promotionRewardText);
    RC_OPTIONAL(promotionFighter, relegationFighter, promotionLights, relegationLights, divisionLogo, progressBar,
                currentDivisionLogoInPanel, divisionNameInLadder, ProgressTextInPanel, stepsRequiredInPanel,
                divisionPanels);
    RC_OPERATIONS(DivisionCheck, ApplyPendingChange, ClaimPromotionRewards, GiveDivisionRewards, WelcomeRewards);
}

}  // namespace game
