// The road to an online bout: the stage map of the hub, and the search that generates the opponent and reveals him.

#include "engine/audio/audio_source.h"
#include "engine/core/actions.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/render/post_effects.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/appearance/owned_items.h"
#include "game/appearance/skin_script.h"
#include "game/backend/backend.h"
#include "game/backend/sync/channel.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/account_records.h"
#include "game/economy/wallet.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_belts.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_profile.h"
#include "game/multiplayer/online_rules.h"
#include "game/shell/load_level.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMostEnergy = 5;
constexpr ObscuredKey<int> kUnlockedStages{"Multiplayer_UnlockedStages"};
constexpr std::size_t kMostNameReply = 64 << 10;
constexpr float kBeltRevealSeconds = 1.5f;
constexpr float kSoonestReveal = 2.0f, kLatestReveal = 7.0f;

/// The online fighter's overall: its five attributes, halves to even.
int Overall(Storage& stores) {
    const FighterFile fighter(stores, kMyOnlineFighter);
    float total = 0.0f;
    for (const Attribute attribute : kAttributes) total += fighter[attribute].Get();
    return static_cast<int>(std::nearbyint(total));
}

}  // namespace

/// The hub's stage map: a card for each stage with what it needs, costs and pays, and its play button.
class ScrollScript : public GameComponent {
public:
    Handle<LoadLevel> LL;
    Handle<Text> stageTitle;
    Handle<Text> overallRequirement;
    Handle<Text> entryFee;
    Handle<Text> rewards;
    Handle<Text> overallText;
    Handle<Object> lockedMark;
    Handle<Object> noEnergyPanel;
    /// Told to the player when a stage cannot be played, and why.
    Handle<Text> refusal;
    /// Short of the entry fee: the refusal and a way to more Gold.
    Actions goldShort;

    /// Back to the stage last chosen.
    void SnapToStage() {
        stage = ClampedOnlineStage(kOnlineStage(Stores()).Get());
        Redraw();
    }

    void ChangeStage(int step) {
        stage = StageAfter(stage, step);
        Redraw();
    }

    void LoadEvent_Multiplayer() {
        const server::OnlineStage& chosen = OnlineStageAt(stage);
        if (Overall(Stores()) < chosen.overall)
            return Refuse(Tr("Your fighter is not strong enough for this stage yet."));
        if (kOnlineEnergy(Stores()).Get() < 1) {
            if (noEnergyPanel) noEnergyPanel->Show();
            return;
        }
        if (!Wallet(Stores()).TrySpend(Currency::Gold, chosen.fee)) {
            goldShort();
            return Refuse(Tr("Not enough Gold for the entry fee."));
        }
        kOnlineStage(Stores()).Set(stage);
        kOnlineStageStrength(Stores()).Set(OnlineStageStrength(stage));
        kOnlineEventDifficulty(Stores()).Add(stage);
        kOnlineEventsStarted(Stores()).Add(1);
        kUnlockedStages(Stores()).Set(std::max(kUnlockedStages(Stores()).Get(), stage));
        kOnlineBeltFight(Stores()).Set(0);
        kSendMultiplayer(Stores()).Set(1);
        LL->LoadLevelFunc("EmptyScene");
    }

private:
    void OnStart() override {
        // A hub whose energy was never set starts full; more than full is cut back.
        if (!kOnlineEnergy(Stores()).Exists() || kOnlineEnergy(Stores()).Get() > kMostEnergy)
            kOnlineEnergy(Stores()).Set(kMostEnergy);
        SnapToStage();
    }

    void Refuse(std::string why) {
        if (refusal) refusal->SetText(std::move(why));
    }

    void Redraw() {
        const server::OnlineStage& shown = OnlineStageAt(stage);
        const int overall = Overall(Stores());
        stageTitle->SetText(fmt::format("{} {}", Tr("STAGE"), stage + 1));
        overallRequirement->SetText(std::to_string(shown.overall));
        entryFee->SetText(std::to_string(shown.fee));
        rewards->SetText(fmt::format("{} {}  {} {}  {} {}", shown.gold, Tr("GOLD"), shown.experience, Tr("XP"),
                                     shown.abilityPoints, Tr("ONLINE POINTS")));
        if (overallText) overallText->SetText(std::to_string(overall));
        if (lockedMark) lockedMark->SetActive(overall < shown.overall);
        Refuse("");
    }

    int stage = 0;
};

RC_COMPONENT(ScrollScript) {
    RC_FIELDS(LL, stageTitle, overallRequirement, entryFee, rewards);
    RC_OPTIONAL(overallText, lockedMark, noEnergyPanel, refusal, goldShort);
    RC_OPERATIONS(SnapToStage, ChangeStage, LoadEvent_Multiplayer);
}

/// The hub's fight button: without energy it offers a refill; with some, it opens the stage map on the stage last
/// chosen. The next bout is not a belt bout either way.
class StartMultiplayer : public GameComponent {
public:
    /// The stage map.
    Handle<Object> SGO;
    Handle<ScrollScript> SS;
    Handle<Object> energyRefillPanel;
    Actions RejectedSound;

    void StartFight() {
        kOnlineBeltFight(Stores()).Set(0);
        if (kOnlineEnergy(Stores()).Get() < 1) {
            RejectedSound();
            energyRefillPanel->Show();
            return;
        }
        SGO->Show();
        SS->SnapToStage();
    }
};

RC_COMPONENT(StartMultiplayer) {
    RC_FIELDS(SGO, SS, energyRefillPanel);
    RC_OPTIONAL(RejectedSound);
    RC_OPERATIONS(StartFight);
}

/// The hub's belt fights: a slot for each belt, open once the online reputation reaches its threshold and marked
/// once the belt is won. A challenge is an online bout at the stage of the same index, on the belt's venue and rules.
class MultiplayerBeltFightSystem : public GameComponent {
public:
    Handle<LoadLevel> LL;
    /// One for each belt of the shared table, in its order: "LOCKED", "CHALLENGE" or "OWNED".
    List<Handle<Text>> statusTexts;
    /// The buttons that start each belt's bout, in the same order: shown only while the belt can be challenged.
    List<Handle<Object>> challengeButtons;
    Handle<Text> beltsWonText;

    void CreateFightSlots() {
        const int reputation = OnlineReputation(GetWorld());
        const SaveFile won =
            Stores().Saves().File(OnlineBeltsFile(kMultiplayerFighter(Stores()).GetOr(std::string(kMyOnlineFighter))));
        int owned = 0;
        for (std::size_t i = 0; i < server::kOnlineBelts.size() && i < statusTexts.size(); ++i) {
            const server::OnlineBelt& belt = server::kOnlineBelts[i];
            const bool has = won.Has(belt.name);
            const bool open = !has && reputation >= belt.requiredReputation;
            owned += has;
            statusTexts[i]->SetText(has ? Tr("OWNED") : open ? Tr("CHALLENGE") : Tr("LOCKED"));
            if (i < challengeButtons.size()) challengeButtons[i]->SetActive(open);
        }
        if (beltsWonText) beltsWonText->SetText(std::to_string(owned));
    }

    void Start_BeltFight_Multiplayer(int slot) {
        if (slot < 0 || slot >= static_cast<int>(server::kOnlineBelts.size())) return;
        const server::OnlineBelt& belt = server::kOnlineBelts[static_cast<std::size_t>(slot)];
        const SaveFile won =
            Stores().Saves().File(OnlineBeltsFile(kMultiplayerFighter(Stores()).GetOr(std::string(kMyOnlineFighter))));
        if (won.Has(belt.name) || OnlineReputation(GetWorld()) < belt.requiredReputation) return;
        kOnlineStage(Stores()).Set(slot);
        kOnlineStageStrength(Stores()).Set(OnlineStageStrength(slot));
        kOnlineBeltName(Stores()).Set(std::string(belt.name));
        kOnlineBeltFight(Stores()).Set(1);
        kSendMultiplayer(Stores()).Set(1);
        kMap(Stores()).Set(std::string(belt.location));
        kOnlineRules(Stores()).Set(belt.brawling ? "BRAWLING" : "PARAGON");
        LogDebug("Belt fight for {}", belt.name);
        LL->LoadLevelFunc("EmptyScene");
    }

private:
    void OnStart() override {
        CreateFightSlots();
        Notices<OnlineProfileSynced>::Of(GetWorld()).Listen(*this, [this](const OnlineProfileSynced&) {
            CreateFightSlots();
        });
    }
};

RC_COMPONENT(MultiplayerBeltFightSystem) {
    RC_FIELDS(LL, statusTexts);
    RC_OPTIONAL(beltsWonText, challengeButtons);
    RC_OPERATIONS(CreateFightSlots, Start_BeltFight_Multiplayer);
}

/// The search: asks the backend for a name and the tuning, generates the opponent, spends the energy and reveals
/// him after a while. The reveal waits for the generation; a request that stalls counts as failed.
class UploadDBMultiplayer : public GameComponent {
public:
    Handle<LoadLevel> LL;
    Handle<Object> searching;
    Handle<Object> revealed;
    Handle<Text> opponentName;
    Handle<Text> opponentCountry;
    Handle<Text> opponentTotal;
    List<std::string> randomNames;
    List<std::string> randomEyes;
    /// The countries drawn from: the names of the flag pictures, so that every drawn country shows its flag.
    List<std::string> allCountries;
    /// The stage of the search: the player's fighter, and the opponent whose looks a shuffle keeps changing until he
    /// is found, under flashes of `glitch`.
    Handle<FighterStand> player1SearchGO;
    Handle<FighterStand> player2SearchGO;
    Handle<Object> shuffle;
    Handle<PostVolume> glitch;
    /// The light show of the reveal.
    Handle<Object> lightShow;
    Handle<AudioSource> laserSound;
    /// After the reveal: the fade, then the versus screen in place of the search's stage.
    Handle<Object> introGO;
    Handle<Object> fadeInPanel;
    Handle<Object> selectionPanel;
    /// Shown only in a belt bout.
    List<Handle<Object>> beltFightGOs;

    /// The versus screen's way into the bout, once the opponent is shown.
    void StartOnlineBout() {
        if (!generated) return;
        LL->LoadLevelFunc(std::string(kFightScene));
    }

private:
    void OnStart() override {
        constexpr float kFirstGlitch = 3.0f, kGlitchPeriod = 3.5f, kBeltGlitch = 1.0f;
        revealed->Hide();
        searching->Show();
        for (std::string& name : Service<Resources>().ListFiles("Flags", ".png"))
            if (IsPlainName(name)) allCountries.push_back(std::move(name));
        for (const Handle<Object>& panel : {fadeInPanel, selectionPanel, lightShow})
            if (panel) panel->Hide();
        // The versus screen and the bout read the same rule set.
        if (!kOnlineRules(Stores()).Exists()) kOnlineRules(Stores()).Set("PARAGON");
        beltFight = kOnlineBeltFight(Stores()).Get() == 1;
        if (player1SearchGO) player1SearchGO->Show(LoadOwnFighter(GetWorld(), kMyOnlineFighter));
        if (player2SearchGO) player2SearchGO->Show(FighterTemplate(Service<Resources>(), kOnlineOpponent));
        for (const Handle<Object>& shown : beltFightGOs) shown->SetActive(beltFight);
        if (beltFight) {
            if (shuffle) shuffle->Hide();
            ShowBelt();
            After(kBeltGlitch, [this] { Glitch(); });
        } else {
            Every(kFirstGlitch, kGlitchPeriod, [this] {
                if (!foundOpponent) Glitch();
            });
        }
        Run(CreateOpponent(beltFight ? kBeltRevealSeconds : Rng().Real(kSoonestReveal, kLatestReveal)));
    }

    /// One flash of torn scan lines.
    void Glitch() {
        constexpr float kFlashSeconds = 0.09f;
        if (!glitch) return;
        glitch->weight = 1.0f;
        After(kFlashSeconds, [this] { glitch->weight = 0.0f; });
    }

    /// The belt at stake, on the opponent's model.
    void ShowBelt() {
        if (player2SearchGO && player2SearchGO->Model())
            WearOnlineBelt(*player2SearchGO->Model(), kOnlineBeltName(Stores()).Get());
    }

    /// The opponent is found: the shuffle stops, he stands in his own looks, and the light show starts. The versus
    /// screen follows.
    void Reveal() {
        constexpr float kFadeAfter = 2.5f, kVersusAfter = 4.3f;
        foundOpponent = true;
        if (shuffle) shuffle->Hide();
        if (glitch) glitch->weight = 0.0f;
        if (player2SearchGO) player2SearchGO->Show(LoadOwnFighter(GetWorld(), kOnlineOpponent));
        if (beltFight) ShowBelt();
        if (lightShow) lightShow->Show();
        if (laserSound) laserSound->Play();
        searching->Hide();
        revealed->Show();
        After(kFadeAfter, [this] {
            if (fadeInPanel) fadeInPanel->Show();
        });
        After(kVersusAfter, [this] {
            if (fadeInPanel) fadeInPanel->Hide();
            if (introGO) introGO->Hide();
            if (selectionPanel) selectionPanel->Show();
        });
    }

    Routine CreateOpponent(float revealAfter) {
        const float started = GetWorld().Time().Now();
        Backend& backend = Service<Backend>();
        const auto names = backend.Fetch(server::kOnlineRandomNamesPath, kMostNameReply);
        co_await UntilDone(names);
        const std::string name = OpponentName(names->Reply().body);

        const auto tuning = backend.Post(server::kOnlineSlidersPath, OnlineIdentity(Stores()));
        co_await UntilDone(tuning);
        LogDebug("Request text is {}", backend.ForLog(tuning->Reply()));
        ReadSliders(tuning->Reply().body);

        CreateMultiplayerOpponent(name);
        const float waited = GetWorld().Time().Now() - started;
        if (waited < revealAfter) co_await Seconds(revealAfter - waited);
        Reveal();
    }

    /// The backend's first name that is not the player's own, who is never his own opponent, even when he is the
    /// only player the backend has; failing that, one of the scene's names.
    std::string OpponentName(const std::string& body) {
        const std::string own = kOnlineUserName(Stores()).GetOr("");
        if (const std::optional<Json> reply = ParseJson(body); reply && reply->is_array()) {
            for (const Json& entry : *reply) {
                std::string name = AsText(Member(entry, "username")).value_or("");
                if (own.empty() || name != own) return name;
            }
        }
        List<std::string> others;
        for (const std::string& name : randomNames)
            if (name != own) others.push_back(name);
        return others.empty() ? "" : Rng().Pick(others);
    }

    void ReadSliders(const std::string& body) {
        const std::optional<Json> reply = ParseJson(body);
        if (!reply || !reply->is_object()) return;
        for (auto [field, key] : {std::pair{&sliders.steelWallMin, "steel_wall_range_min"},
                                  {&sliders.steelWallMax, "steel_wall_range_max"},
                                  {&sliders.ragingBullMin, "raging_bull_range_min"},
                                  {&sliders.ragingBullMax, "raging_bull_range_max"},
                                  {&sliders.godModeMin, "god_mode_range_min"},
                                  {&sliders.godModeMax, "god_mode_range_max"},
                                  {&sliders.strengthMin, "strenght_fighter_min"},
                                  {&sliders.strengthMax, "strenght_fighter_max"},
                                  {&sliders.divisionMultiplier, "division_multiplier"}})
            *field = AsFloat(Member(*reply, key)).value_or(0.0f);
    }

    std::string PickItem(ItemKind kind, bool byObjectName = false) {
        const List<Handle<SkinScript>> items = Catalogue(GetWorld(), kind);
        if (items.empty()) return "";
        const Handle<SkinScript>& item = Rng().Pick(items);
        return byObjectName ? item->Owner().name : item->NameString;
    }

    /// Writes "MultiplayerOpponent.txt" for the versus screen and the bout, and spends one energy.
    void CreateMultiplayerOpponent(const std::string& name) {
        const FighterStats& stock = FighterTemplate(Service<Resources>(), kOnlineOpponent);
        const SaveFile file = Stores().Saves().File(fmt::format("{}.txt", kOnlineOpponent));
        const std::string hair = PickItem(ItemKind::Hair), beard = PickItem(ItemKind::Beard);
        const std::string skin = PickItem(ItemKind::Skin, true);
        std::string country = allCountries.empty() ? stock.CountryName : Rng().Pick(allCountries);
        if (!IsPlainName(country)) country = stock.CountryName;
        const std::string gloves = PickItem(ItemKind::Gloves), shorts = PickItem(ItemKind::Shorts);
        const int hairColor = Rng().Int(0, 7);
        const std::string normals = PickItem(ItemKind::NormalMap);

        file[fighter_tag::kName].Set(stock.Name);
        file[fighter_tag::kShownName].Set(stock.ShownName);
        if (!skin.empty()) file[fighter_tag::kSkinName].Set(skin);
        file[fighter_tag::kSurname].Set(name);
        file[fighter_tag::kCountryName].Set(country);
        file[fighter_tag::kPrefabMeshName].Set(stock.Prefab_MeshName);
        if (!shorts.empty()) file[fighter_tag::kShortsName].Set(shorts);
        file[fighter_tag::kFat].Set(Rng().Int(0, 1) == 1 ? Rng().Real(0.0f, 100.0f) : Rng().Real(0.0f, 20.0f));
        file[fighter_tag::kMuscle].Set(Rng().Real(0.0f, 100.0f));
        // Readers of either spelling find the two blend weights.
        const float chinese = Rng().Real(0.0f, 100.0f), afro = Rng().Real(0.0f, 100.0f);
        for (const char* tag : {"Chinesef", "Chinese"}) file.Set<float>(tag, chinese);
        for (const char* tag : {"Afrof", "Afro"}) file.Set<float>(tag, afro);
        if (!gloves.empty()) file[fighter_tag::kGlovesName].Set(gloves);
        if (!randomEyes.empty()) file[fighter_tag::kEyesName].Set(Rng().Pick(randomEyes));
        file[fighter_tag::kHairColor].Set(hairColor);
        file[fighter_tag::kBeardColor].Set(hairColor);
        if (!normals.empty()) file[fighter_tag::kNormalMapName].Set(normals);
        if (!hair.empty()) file[fighter_tag::kHairName].Set(hair);
        if (!beard.empty()) file[fighter_tag::kBeardName].Set(beard);
        // From 170 to 189 centimetres, and any of the eight styles.
        file[fighter_tag::kHeight].Set(Rng().Int(170, 190));
        for (const Attribute attribute : kAttributes) file.Set<float>(AttributeName(attribute), 160.0f);
        file[fighter_tag::kIdleFloat].Set(stock.IdleFloat);
        file[fighter_tag::kSpecularMapName].Set(stock.SpecularMap_Name);
        FighterStats drawn = stock;
        drawn.fightingStyle = static_cast<FighterStats::FightingStyle>(
            Rng().Int(0, static_cast<int>(FighterStats::FightingStyle::OLD_SCHOOLD) + 1));
        drawn.Weight_Classes();
        drawn.Fighting_Style();
        file[fighter_tag::kWeightClass].Set(drawn.WeightClassString);
        file[fighter_tag::kFightingStyle].Set(static_cast<int>(drawn.fightingStyle));
        file[fighter_tag::kFightingStyleName].Set(drawn.FightinStyle_String);
        LogDebug("Fighting Style int is {}", static_cast<int>(drawn.fightingStyle));
        LogDebug("YEH CREATED MULTIPLAYER FIGHTER");

        StartOnlineBoutId(Stores());
        // Energy is spent at generation, and may fall below 0 on the way to a belt bout.
        if (kVip(Stores()).Get() == 0) kOnlineEnergy(Stores()).Add(-1);
        opponentName->SetText(name);
        opponentCountry->SetText(country);
        if (opponentTotal) opponentTotal->SetText(std::to_string(Overall(Stores())));
        generated = true;
        Notices<OnlineOpponentGenerated>::Of(GetWorld()).Publish({.tuning = sliders});
    }

    server::OnlineSliders sliders = server::kOnlineSliders;
    bool generated = false;
    bool beltFight = false;
    bool foundOpponent = false;
};

RC_COMPONENT(UploadDBMultiplayer) {
    RC_FIELDS(LL, searching, revealed, opponentName, opponentCountry);
    RC_OPTIONAL(opponentTotal, randomNames, randomEyes, allCountries, player1SearchGO, player2SearchGO, shuffle, glitch,
                lightShow, laserSound, introGO, fadeInPanel, selectionPanel, beltFightGOs);
    RC_OPERATIONS(StartOnlineBout);
}

}  // namespace game
