// The survival screen: one owned fighter at a time with the record of its run against the monsters' waves.

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/survival_records.h"
#include "game/career/survival_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/load_custom_players.h"
#include "game/fighter/roster.h"

namespace game {

/// Shows the fighter who would fight the next wave, and makes each fighter shown the career fighter.
class ZenomMode : public GameComponent {
public:
    Handle<FighterStand> playerPos;
    Handle<LoadCustomPlayers> LCP;
    Handle<FighterCard> playerCard;
    Handle<Text> currentWaveText;
    Handle<Text> highScoreWaveText;
    Handle<Text> wavesSurvivedText;
    Handle<Text> infectedKilledText;
    Handle<Text> mutantsKilledText;
    Handle<Text> timesDefeatedText;
    Handle<Text> healthText;
    Handle<Image> healthBar;
    // Index into LCP's list of owned fighters. CreatePlayer clamps it before use, so a value left
    // over from a longer list ends on the last fighter.
    int playerCounter = 0;

    // Each change of fighter ends here. The order matters: the full health is worked out first,
    // then a saved run is fitted to it, then the career fighter is stored, and last the record is
    // drawn.
    void CreatePlayer() {
        const auto& owned = LCP->All_MY_Avaible_CustomFighters;
        // This must come before the clamp, whose upper bound would be -1 with no owned fighter.
        // Nothing is shown or stored in that case.
        if (owned.empty()) return;
        playerCounter = std::clamp<int>(playerCounter, 0, std::ssize(owned) - 1);
        const FighterStats& fighter = *owned[playerCounter];
        playerPos->Show(fighter);
        playerCard->Show(fighter);

        Storage& stores = Stores();
        const BoostPercents boosts = FighterFile(stores, fighter.Name).Boosts();
        maxHealth = survival::FullHealth(fighter.Health, boosts, kSuperiorBoost(stores).Get() == 1);
        const engine::SaveFile file = survival::FileOf(stores, fighter.Name);
        // A fighter without a saved maximum has no run to fit. CheckSurvivalProgress creates the
        // record below if there is none.
        if (file[survival::kMaxHealth].Exists()) {
            const survival::Health saved{file[survival::kRemainingHealth].Get(), file[survival::kMaxHealth].Get()};
            // An empty result leaves the saved pair untouched. Otherwise both values are written,
            // so that the remaining health and its maximum stay on the same scale.
            if (const auto rescaled = survival::Rescaled(saved, maxHealth)) {
                file[survival::kMaxHealth].Set(rescaled->full);
                file[survival::kRemainingHealth].Set(rescaled->remaining);
            }
        }
        // CheckSurvivalProgress finds its record through this stored name, so the name must be set
        // before the call.
        kCareerFighter(stores).Set(fighter.Name);
        CheckSurvivalProgress();
    }

    // Reads the record of the stored career fighter, not of `playerCounter`. A new record is
    // filled from `maxHealth`, so CreatePlayer has to run first.
    void CheckSurvivalProgress() {
        using namespace survival;
        const engine::SaveFile file = FileOf(Stores(), kCareerFighter(Stores()).Get());
        // The fields must be written before the reads below, which then show a new run at full
        // health.
        if (!file.Exists()) SurvivalFirstTime(file);
        const float remaining = file[kRemainingHealth].Get();
        // Both values must be nonzero before they are divided: 50 left of 200 fills a quarter of
        // the bar.
        const float full = file[kMaxHealth].Get();
        // A run whose health is unknown shows it full.
        healthBar->fill = remaining != 0.0f && full != 0.0f ? remaining / full : 1.0f;
        currentWaveText->SetText(std::to_string(file[kCurrentWave].Get()));
        highScoreWaveText->SetText(std::to_string(file[kWaveHighscore].Get()));
        wavesSurvivedText->SetText(std::to_string(file[kWavesSurvived].Get()));
        infectedKilledText->SetText(std::to_string(file[kInfectedKilled].Get()));
        mutantsKilledText->SetText(std::to_string(file[kMutantsKilled].Get()));
        timesDefeatedText->SetText(std::to_string(file[kTimesDefeated].Get()));
        healthText->SetText(std::to_string(Shown(remaining)) + " / " + std::to_string(Shown(full)));
    }

    void SwitchPlayerRight() { Step(1); }
    void SwitchPlayerLeft() { Step(-1); }

    // Only hands the career fighter's name to the bout as its first player; the record is not
    // touched.
    void StartSurvival() { kPlayer1(Stores()).Set(kCareerFighter(Stores()).Get()); }

private:
    void OnStart() override {
        Storage& stores = Stores();
        SetGameMode(stores, GameMode::Survival);
        // The online fighter is replaced before the lookup below, so that the search already uses
        // the substitute name.
        if (kCareerFighter(stores).Get() == kMyOnlineFighter) kCareerFighter(stores).Set(std::string(kMyLightweight));
        // A name that is not in the list leaves `playerCounter` as it was, and CreatePlayer then
        // stores the fighter at that index as the career fighter.
        if (const int shown = LCP->IndexOf(kCareerFighter(stores).Get()); shown >= 0) playerCounter = shown;
        CreatePlayer();
    }

    void Step(int step) {
        // CreatePlayer clamps the result again and does nothing for an empty list.
        playerCounter = SteppedIndex(playerCounter, step, std::ssize(LCP->All_MY_Avaible_CustomFighters));
        CreatePlayer();
    }

    void SurvivalFirstTime(const engine::SaveFile& file) const {
        using namespace survival;
        // `kTokensGathered` is reset with the others although this screen does not display it.
        for (const auto& counter : {kCurrentWave, kWaveHighscore, kWavesSurvived, kInfectedKilled, kMutantsKilled,
                                    kTimesDefeated, kTokensGathered})
            file[counter].Set(0);
        file[kMaxHealth].Set(maxHealth);
        file[kRemainingHealth].Set(maxHealth);
    }

    // The boosted full health of the fighter shown, zero until CreatePlayer has run. It is derived
    // anew for each fighter and is not among the registered fields.
    float maxHealth = 0.0f;
};

RC_COMPONENT(ZenomMode) {
    RC_FIELDS(playerPos, LCP, playerCard, currentWaveText, highScoreWaveText, wavesSurvivedText, infectedKilledText,
              mutantsKilledText, timesDefeatedText, healthText, healthBar, playerCounter);
    RC_OPERATIONS(CreatePlayer, CheckSurvivalProgress, SwitchPlayerRight, SwitchPlayerLeft, StartSurvival);
}

}  // namespace game
