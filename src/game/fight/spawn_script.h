#pragma once

#include "game/combat/combat_scene.h"
#include "game/fight/damage_setup.h"
#include "game/fight/rule_set.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/fighting_styles.h"

namespace engine {
class AnimatorController;
class Text;
}  // namespace engine

namespace game {

struct OpponentStrength;

/// The objects of a rig that ride on its body's bones.
struct RigAttachments {
    Handle<Object> headCollider;
    Handle<Object> head;
    Handle<Object> body;
    Handle<Object> leftFist;
    Handle<Object> rightFist;
    Handle<Object> rightLeg;
    Handle<Object> bloodLeft;
    Handle<Object> bloodRight;
    Handle<Object> bloodLeg;
    Handle<Object> bloodHead;
};

/// Builds both fighters onto the scene's two rigs from the hand-over keys, before any component starts: their records,
/// life, damage, moves and bodies. Player 1 is the user's fighter, player 2 the computer's.
class SpawnScript : public CombatComponent {
public:
    RigAttachments attachmentsPlayer1;
    RigAttachments attachmentsPlayer2;
    /// The display doubles of player 1 and player 2, which stand in for them in the show.
    Handle<Object> secondaryModel;
    Handle<Object> secondaryModelAI;
    /// The way out of the bout, which an online bout does not offer.
    Handle<Object> backBtn;
    /// Which wave of a survival run is being fought.
    Handle<engine::Text> waveText;
    Asset<engine::AnimatorController> infectedAnimator;
    Asset<engine::AnimatorController> mutantAnimator;

    /// The guided tutorial, which has fixed fighters.
    bool TutorialBool = false;
    bool Training = false;
    bool MultiplayerBool = false;
    bool beltFightBool = false;

    FighterStats Script_Prefab_Player1;
    FighterStats Script_Prefab_Player2;
    const Fighting_Styles* player1Style = nullptr;
    const Fighting_Styles* player2Style = nullptr;
    float TotalStrengthP1 = 0.0f;
    float TotalStrengthP2 = 0.0f;
    /// The Power that the computer fights with. Its record may keep another: a career opponent's record shows the
    /// fighter at full strength while the bout scales it down to the stage.
    float PowerP2 = 0.0f;
    /// The computer's copy of every stand-up move, in the order of `Load_Moves::All_Moves`.
    std::vector<Moves> All_Moves_AI;

    /// What the stores said about this bout when the scene was loaded.
    const BoutContext& Context() const { return context; }

    /// Builds player 1 from a template, and from one of the player's own fighters.
    void CreatePlayer1(std::string Player_To_Load);
    void Create_Your_Player(FighterStats Your_Fighter);
    /// In an online or a survival bout the mode chooses the fighter instead.
    void CreatePlayer2(std::string Player_To_Load);
    void RespawnFighter(bool isAI);
    /// Counts the beaten wave and brings in the next monster.
    void CreateNextZombie();
    /// Says in the broadcast which wave of a survival run is fought.
    void ShowWave();

private:
    /// The template of the opponent in training and tryouts.
    static constexpr const char* kSparringPartner = "SparringPartner";

    void OnSceneLoaded() override;
    void OnQuit() override;

    void BuildBoth();
    void TuneThePair();
    BoostPercents UseUpBoosts();
    void SetPlayerLife(BoostPercents boosts);
    void EquipPlayer1(BoostPercents boosts, bool setDamage);

    FighterStats ChooseOpponent(const std::string& name);
    void SetOpponentNumbers(const OpponentStrength& strength);
    void GiveOpponentMoves();
    void BuildOpponentBody();
    void AI_SpecialMoveDamage();
    void MultiPlayerStrenght(int stage);

    /// Gives the rig a dressed body in the place of the one that it had.
    void BuildBody(Boxer& boxer, const FighterStats& fighter);
    void BuildDouble(Object& stand, const FighterStats& fighter);
    /// Online, both sides go by players' names, which keep their digits.
    void ShowName(int player, const FighterStats& fighter, const std::string& name);

    BoutContext context;
    DamageFactors opponentDamage;
    std::array<Handle<Object>, 2> bodies;
};

}  // namespace game
