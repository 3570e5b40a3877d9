#pragma once

#include "game/fight/damage_setup.h"
#include "game/fight/rule_set.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/fighting_styles.h"
#include "game/util/game_component.h"

namespace engine {
class AnimatorController;
}

namespace game {

class Load_Moves;
class NamePlate;
class StartScript;
struct Boxer;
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
class SpawnScript : public GameComponent {
public:
    Handle<Object> Player1;
    Handle<Object> Player2;
    RigAttachments attachmentsPlayer1;
    RigAttachments attachmentsPlayer2;
    /// The display doubles of player 1 and player 2, which stand in for them in the show.
    Handle<Object> secondaryModel;
    Handle<Object> secondaryModelAI;
    /// Everything that shows a side's name and flag.
    List<Handle<NamePlate>> Player1Text;
    List<Handle<NamePlate>> Player2Text;
    Handle<Object> backBtn;
    Asset<engine::AnimatorController> infectedAnimator;
    Asset<engine::AnimatorController> mutantAnimator;
    Handle<StartScript> startscript;
    Handle<Load_Moves> moveLoader;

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
    /// The computer's copy of every stand-up move, in the order of `Load_Moves::All_Moves`.
    std::vector<Moves> All_Moves_AI;

    /// What the stores said about this bout when the scene was loaded.
    const BoutContext& Bout() const { return bout; }

    /// Builds player 1 from a template, and from one of the player's own fighters.
    void CreatePlayer1(std::string Player_To_Load);
    void Create_Your_Player(FighterStats Your_Fighter);
    /// In an online or a survival bout the mode chooses the fighter instead.
    void CreatePlayer2(std::string Player_To_Load);
    void RespawnFighter(bool isAI);
    /// Counts the beaten wave and brings in the next monster.
    void CreateNextZombie();

private:
    void OnSceneLoaded() override;
    void OnQuit() override;

    void BuildBoth();
    void TuneThePair();
    BoostPercents UseUpBoosts();
    void SetPlayerLife(BoostPercents boosts);
    void EquipPlayer1(BoostPercents boosts);

    FighterStats ChooseOpponent(const std::string& name);
    void SetOpponentNumbers(const OpponentStrength& strength);
    void GiveOpponentMoves();
    void AI_SpecialMoveDamage();
    void MultiPlayerStrenght(int stage);

    /// Gives the rig a dressed body in the place of the one that it had.
    void BuildBody(const Boxer& boxer, const FighterStats& fighter, const RigAttachments& attachments);
    void BuildDouble(Object& stand, const FighterStats& fighter);

    BoutContext bout;
    DamageFactors opponentDamage;
    std::array<Handle<Object>, 2> bodies;
};

}  // namespace game
