#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/career/cinematic_script.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/events/belt_records.h"
#include "game/events/belt_rules.h"
#include "game/events/event_records.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {

/// The stat cards of the fighter cinematic: the player's attributes with their boosts, and the opponent's as ratings.
class FighterInfo : public GameComponent {
public:
    Handle<FighterCard> playerCard;
    Handle<FighterCard> enemyCard;
    /// When its `rivals` is set, player one's template is shown rather than the save file.
    Handle<CinematicScript> CS;
    /// Before a title bout: the opponent is billed as its press conference will match him to the player.
    bool title = false;

    void CheckGameMode(std::string gameMode) {
        constexpr float kPointsPerRating = 200.0f;
        const bool career = ParseGameMode(gameMode) == GameMode::Career;
        const std::string player1 = (career ? kCareerFighter : kPlayer1)(Stores()).Get();
        Resources& resources = Service<Resources>();
        const bool stock = CS && CS->rivals && !career;
        const FighterStats player = stock ? FighterTemplate(resources, player1) : LoadOwnFighter(GetWorld(), player1);
        const BoostPercents boosts = FighterFile(Stores(), player1).Boosts();
        playerCard->Show(player, boosts);

        FighterStats enemy = FighterTemplate(resources, kPlayer2(Stores()).Get());
        // The strength that the press conference bills, before it or after it, so that one opponent reads as one
        // number.
        if (career) {
            enemyCard->Show(BilledCareerOpponent(enemy, kCareerOpponentStage(Stores()).Get()));
            return SetEnemyCaption("STRENGTH");
        }
        const BeltFighters* belt = title ? FindBelt(BeltTable(resources), kTitleCategory(Stores()).Get()) : nullptr;
        if (belt) {
            enemyCard->Show(BilledTitleOpponent(player, boosts, enemy, *belt));
            return SetEnemyCaption("STRENGTH");
        }
        enemy.ScaleAttributes(1.0f / kPointsPerRating);
        enemyCard->Show(enemy);
        // The overall rating is the mean of the five, not their sum.
        enemyCard->Owner().Find("Total")->Get<Text>()->SetText(FormatFixed(enemy.Total() / kAttributes.size()));
        SetEnemyCaption("RATING");
    }

private:
    void SetEnemyCaption(std::string caption) {
        if (const Handle<Object> label = enemyCard->Owner().Find("TotalCaption"))
            label->Get<Text>()->SetText(std::move(caption));
    }

    void OnStart() override {
        if (const GameMode mode = CurrentGameMode(Stores()); mode != GameMode::None)
            CheckGameMode(std::string(NameOf(mode)));
    }
};

RC_COMPONENT(FighterInfo) {
    RC_FIELDS(playerCard, enemyCard);
    RC_OPTIONAL(CS, title);
    RC_OPERATIONS(CheckGameMode);
}

}  // namespace game
