/*
 * Builds both fighters when the fight scene loads, from the stored bout context and the fighters'
 * records, and rebuilds one of them on request. OnSceneLoaded settles mode and rules, BuildBoth
 * makes player 1 and then the opponent, and TuneThePair sets what depends on both. The two
 * records, Script_Prefab_Player1 and Script_Prefab_Player2, are the shared state: each build
 * writes its record first and the later steps read it. Results land in the parts of the two boxers
 * and in the driver, StartScriptS. Player 1 has to come first, because CreatePlayer2 sets the
 * opponent's strength with that fighter's attributes and total at hand.
 */
#include "game/fight/spawn_script.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/fight/bout_records.h"
#include "game/fight/perks.h"
#include "game/fight/start_script.h"
#include "game/fighter/body_structure.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/load_moves.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_profile.h"

namespace game {
namespace {

constexpr const char* kTutorialPlayer = "King";
constexpr const char* kTutorialOpponent = "Dorvan Karst";
/// Steps in when the hand-over keys name nobody.
constexpr const char* kStandInPlayer = "King";

/// What a fighter who was won or bought has over the ones that the player starts with.
constexpr float kWonFighterBonus = 1.3f;
/// From this total on, the opponent strikes back even while hurt.
constexpr float kCountersWhileHurt = 8000.0f;

// Any one of the flags is enough; BuildBoth uses the answer to choose how the moves are loaded.
bool IsCreated(const FighterStats& fighter) {
    return fighter.Your_Customize_Fighter_LW || fighter.Your_Customize_Fighter_MW ||
           fighter.Your_Customize_Fighter_HW || fighter.Your_Customize_Fighter_Multiplayer;
}

}  // namespace

RC_RECORD(RigAttachments) {
    RC_FIELDS(head, body, leftFist, rightFist, rightLeg, bloodLeft, bloodRight, bloodLeg, bloodHead);
    RC_OPTIONAL(headCollider);
}

RC_COMPONENT(SpawnScript) {
    RC_FIELDS(bout, attachmentsPlayer1, attachmentsPlayer2, TutorialBool, TotalStrengthP1, TotalStrengthP2, PowerP2);
    RC_FIELDS(Training, MultiplayerBool, beltFightBool);
    RC_OPTIONAL(secondaryModel, secondaryModelAI, backBtn, waveText, infectedAnimator, mutantAnimator);
    RC_OPERATIONS(RespawnFighter, CreateNextZombie);
    RC_OPERATIONS(CreatePlayer1, CreatePlayer2);
}

void SpawnScript::OnSceneLoaded() {
    context = ReadBoutContext(GetWorld());
    // The course is the same whatever mode the last bout left behind.
    if (TutorialBool) context.mode = GameMode::QuickFight;
    // The training scene's own set-up is in training form, whatever the stored mode says.
    if (Training) context.mode = GameMode::Training;
    // From here on flag and mode agree: a training scene has forced the mode above, and a stored
    // training mode now sets the flag.
    Training = context.mode == GameMode::Training;
    MultiplayerBool = context.mode == GameMode::Multiplayer;
    if (MultiplayerBool && backBtn) backBtn->Hide();

    StartScript& driver = *bout->StartScriptS;
    // The driver's flags and rules must stand before BuildBoth, since the builders read them to
    // choose the opponent, scale a rivals fighter and work out damage.
    driver.isSurvival = context.mode == GameMode::Survival;
    driver.isRivals = IsRivalsBout(context) && !TutorialBool;
    driver.SetRules(RulesAtBuildUp(context));

    BuildBoth();
    TuneThePair();
    if (MultiplayerBool) MultiPlayerStrenght(kOnlineStage(Stores()).Get());
}

void SpawnScript::OnQuit() {
    kCustomEvent(Stores()).Set(0);
}

void SpawnScript::BuildBoth() {
    Load_Moves& moves = *bout->loadMoves;
    if (TutorialBool) {
        CreatePlayer1(kTutorialPlayer);
        moves.Load_CustomFighter(Script_Prefab_Player1);
        CreatePlayer2(kTutorialOpponent);
        moves.Load_CustomFighter(Script_Prefab_Player2);
        return;
    }
    if (Training) {
        // Writes the pair into the hand-over keys, so that the code below and RespawnFighter read
        // the same names as for any other bout.
        kPlayer1(Stores()).Set(kCareerFighter(Stores()).Get());
        kPlayer2(Stores()).Set(kSparringPartner);
    }

    const std::string name = kPlayer1(Stores()).Get();
    const bool known = FindFighterTemplate(Service<Resources>(), name);
    const bool owned = known && Roster(Stores()).Owns(name);
    if (owned)
        Create_Your_Player(LoadOwnFighter(GetWorld(), name));
    else
        CreatePlayer1(known ? name : kStandInPlayer);

    if (owned && IsCreated(Script_Prefab_Player1))
        moves.Load_MY_Fighter(Script_Prefab_Player1);
    else
        moves.Load_CustomFighter(Script_Prefab_Player1);
    CreatePlayer2(kPlayer2(Stores()).Get());
}

// Sets what needs both fighters at once: thresholds and aggression from the totals, ground speeds,
// and matching heights. It relies on both records and totals being final.
void SpawnScript::TuneThePair() {
    Boxer& human = bout->Human();
    Boxer& computer = bout->Computer();
    human.health.MaxStepsCounter = PlayerCriticalThreshold(TotalStrengthP1, bout->StartScriptS->Rules());
    computer.health.MaxStepsCounter = OpponentCriticalThreshold(TotalStrengthP2);
    computer.health.counterInCritical = MultiplayerBool || TotalStrengthP2 > kCountersWhileHurt;

    AICombat& ai = *bout->AI_CombatScript;
    ai.MoreAgressivF = OpponentAggression(TotalStrengthP2, Training);
    if (Training) ai.noCounterAttacks = true;

    // The computer keeps pace with the player rather than with its own speed.
    human.ground.Player2SpeedF = GroundSpeed(Script_Prefab_Player2.Speed);
    // Replaces the standing speed that SetOpponentNumbers gave the computer's PlayerSpeed.
    computer.ground.Player1SpeedF = computer.health.PlayerSpeed = GroundSpeed(Script_Prefab_Player1.Speed);

    const RigScales scales = MatchHeights(Script_Prefab_Player1.Height, Script_Prefab_Player2.Height);
    human.object.SetLocalScale(Vec3(scales.player1));
    computer.object.SetLocalScale(Vec3(scales.player2));
    // The doubles share their fighter's scale, so the pair keeps its proportions there too.
    if (secondaryModel) secondaryModel->SetLocalScale(Vec3(scales.player1));
    if (secondaryModelAI) secondaryModelAI->SetLocalScale(Vec3(scales.player2));

    GivePerks(human.object, Script_Prefab_Player1, &Stores());
    GivePerks(computer.object, Script_Prefab_Player2, nullptr);
    bout->RestoreStances();
}

void SpawnScript::RespawnFighter(bool isAI) {
    if (isAI)
        CreatePlayer2(kPlayer2(Stores()).Get());
    else
        CreatePlayer1(kPlayer1(Stores()).Get());
}

void SpawnScript::CreatePlayer1(std::string Player_To_Load) {
    FighterStats& fighter = Script_Prefab_Player1 = FighterTemplate(Service<Resources>(), Player_To_Load);
    const BodyFactors build = BodyStructure(fighter);
    bout->Human().health.StaminaBoost = build.stamina;
    bout->Human().health.SpeedBoostF = build.speed;
    bout->Computer().health.DamageBoostF = build.damage;

    // Follows the assignment of the record, because the permanent boost is looked up by the
    // fighter's name.
    const BoostPercents boosts = UseUpBoosts();
    // Scaled before life, total and equipment are worked out, so that all of them include the
    // multiplier.
    if (bout->StartScriptS->isRivals) fighter.ScaleAttributes(kRivalsPlayer1Multiplier(Stores()).Get());
    SetPlayerLife(boosts);
    TotalStrengthP1 = fighter.Total();
    EquipPlayer1(boosts, !TutorialBool);
    ShowName(1, fighter, fighter.Surname);
}

void SpawnScript::Create_Your_Player(FighterStats Your_Fighter) {
    FighterStats& fighter = Script_Prefab_Player1 = std::move(Your_Fighter);
    fighter.AnimationName.clear();

    const BoostPercents boosts = UseUpBoosts();
    // Life and energy are taken before the bonus for won fighters; total, damage, defence and
    // dodging are worked out after it.
    SetPlayerLife(boosts);
    if (fighter.Name != kMyLightweight && fighter.Name != kMyOnlineFighter) fighter.ScaleAttributes(kWonFighterBonus);
    // A boost for the next bout is left out of the total, so it does not shift the thresholds and
    // the opponent's terms that depend on it.
    TotalStrengthP1 = BoostPercents{.permanent = boosts.permanent}.Raise(fighter.Total());
    EquipPlayer1(boosts, true);
    if (!MultiplayerBool) return ShowName(1, fighter, fighter.Surname);
    // The account's details go to the name plate alone; the record that fights stays unchanged.
    const FighterStats announced = AnnouncedAsAccount(Stores(), fighter);
    ShowName(1, announced, announced.Surname);
}

// Reads the boosts and spends the ones that serve a single bout, so call it once for each build.
// With 5 permanent and 10 armed, the first call returns both and the second only the 5. The
// tutorial returns early and spends nothing.
BoostPercents SpawnScript::UseUpBoosts() {
    if (TutorialBool) return {};
    BoostPercents boosts{.permanent = kPermanentBoost(Stores(), Script_Prefab_Player1.Name).Get()};
    if (const auto armed = FighterFile(Stores(), kPlayer1(Stores()).Get())[fighter_tag::kBoosts]; armed.Exists()) {
        boosts.nextBout = armed.Get();
        armed.Set(0);
    }
    if (kSuperiorBoost(Stores()).Get() == 1) {
        // Joins the permanent share, so unlike an armed boost it also counts in the total of an
        // owned fighter.
        boosts.permanent += kSuperiorBoostPercent;
        kSuperiorBoost(Stores()).Set(0);
    }
    return boosts;
}

// Raises the values on the way to the health script and leaves the record as it was, so boosts are
// not applied to it twice.
void SpawnScript::SetPlayerLife(BoostPercents boosts) {
    HealthScript& health = bout->Human().health;
    health.life = health.StartLife = FullLife(boosts.Raise(Script_Prefab_Player1.Health));
    health.energy = health.StartEnergy = FullEnergy(boosts.Raise(Script_Prefab_Player1.Stamina));
}

void SpawnScript::EquipPlayer1(BoostPercents boosts, bool setDamage) {
    FighterStats& fighter = Script_Prefab_Player1;
    fighter.CalcAvaiblePunches(Service<Resources>());
    StartScript& driver = *bout->StartScriptS;
    Boxer& human = bout->Human();
    Boxer& computer = bout->Computer();

    if (setDamage) {
        const DamageFactors damage =
            PlayerDamage(boosts.Raise(fighter.Power), boosts.Raise(fighter.Speed), driver.Rules());
        bout->loadMoves->SetDamageMoves(damage.regular, damage.special);
    }
    // Read after SetDamageMoves, so that ground blows use the damage just set; without setDamage,
    // the value already in loadMoves applies.
    human.ground.MultiplyDmgValue = -bout->loadMoves->DamageMultiplicator;
    human.health.Defence = fighter.Defense;
    human.health.DefenceValue = PlayerDefenceValue(boosts.Raise(fighter.Defense));
    // Dodging and standing speed use the plain attribute, while the damage above uses the boosted
    // speed.
    human.attacks.DodgeChance = PlayerDodgeChance(fighter.Speed);
    driver.Player1SpeedF = human.ground.Player1SpeedF = human.health.PlayerSpeed = StandingSpeed(fighter.Speed);

    // What the computer's health needs to know about the attacker is kept there; GiveOpponentMoves
    // does the same for the human.
    computer.health.SpecialGenerationList = fighter.FightingStyle_Order_List;
    computer.health.GroundPunchIntervall2 = GroundButtonInterval(fighter.GroundStepsInt);
    player1Style = &StyleNamed(Service<Resources>(), fighter.FightinStyle_String);
    driver.Player1_IdleFloat = player1Style->idleStyle;

    BuildBody(human, fighter);
    if (secondaryModel) BuildDouble(*secondaryModel, fighter);
}

}  // namespace game
