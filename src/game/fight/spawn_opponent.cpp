// The computer's side of the fighter build-up.

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/fight/bout_records.h"
#include "game/fight/load_zombies.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/body_structure.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/moves/move_kit.h"
#include "game/multiplayer/online_bout_records.h"

namespace game {
namespace {

/// Steps in when the hand-over keys name nobody.
constexpr const char* kStandInOpponent = "Tank";
/// A style whose ground percentage is above this likes the ground.
constexpr float kLikesTheGround = 10.0f;
/// What street moves keep of their damage in the event league.
constexpr float kEventLeagueStreetShare = 0.5f;

// How readily a computer fighter turns to ground specials and clinches; GiveOpponentMoves picks
// one of the two sets below by the fighter's ground percentage.
struct CloseRangeHabits {
    int blowsPerGroundSpecial;
    int clinchesPerBout;
};
constexpr CloseRangeHabits kGrappler{.blowsPerGroundSpecial = 5, .clinchesPerBout = 2};
constexpr CloseRangeHabits kStriker{.blowsPerGroundSpecial = 7, .clinchesPerBout = 1};

constexpr int kOnlinePlayerThreshold = 100;
constexpr int kOnlineOpponentThreshold = 150;
constexpr float kOnlineAggression = 160.0f;
constexpr float kOnlineClinchLiking = 70.0f;

/// Empties the file, so that the moves serve one bout.
std::set<int> TakeOnlineCustomMoves(Storage& stores) {
    // Tags that are not numbers are passed over, and the set drops duplicates. The tags are read
    // before the file goes, and a second call finds no moves.
    const SaveFile file = stores.Saves().File(kOnlineOpponentMovesFile);
    std::set<int> ids;
    for (const std::string& tag : file.Tags())
        if (const std::optional<int> id = ParseInt(tag)) ids.insert(*id);
    file.DeleteFile();
    return ids;
}

}  // namespace

// Builds the opponent from record to body. CreatePlayer1 or Create_Your_Player must have run
// before, because the terms take in player 1's attributes and total. The steps lean on each other:
// numbers come before moves, and moves before their damage.
void SpawnScript::CreatePlayer2(std::string Player_To_Load) {
    // Refers to the member itself, so the changes made below reach the helpers that read
    // Script_Prefab_Player2.
    FighterStats& fighter = Script_Prefab_Player2 = ChooseOpponent(Player_To_Load);
    fighter.CalcAvaiblePunches(Service<Resources>());
    const BodyFactors build = fighter.QuickFight ? BodyFactors{} : BodyStructure(fighter);
    bout->Computer().health.StaminaBoost = build.stamina;
    bout->Computer().health.SpeedBoostF = build.speed;
    // The damage factor of a build is kept on the boxer who takes the blows, so the opponent's
    // goes to the human's health; CreatePlayer1 does the reverse.
    bout->Human().health.DamageBoostF = build.damage;

    StartScript& driver = *bout->StartScriptS;
    OpponentTerms terms = TutorialBool ? OpponentTerms{} : ReadOpponentTerms(Stores(), context, AttributesOf(fighter));
    terms.rules = driver.Rules();
    terms.player1 = AttributesOf(Script_Prefab_Player1);
    terms.player1Total = TotalStrengthP1;
    beltFightBool = terms.titleBout;
    if (beltFightBool) kTitleBoutBegun(Stores()).Set(1);

    const OpponentStrength strength = StrengthenOpponent(AttributesOf(fighter), terms);
    // The record and the fighting attributes are two results: the first is written back to the
    // fighter, the second feeds SetOpponentNumbers.
    SetAttributes(fighter, strength.record);
    SetOpponentNumbers(strength);

    // Set after SetOpponentNumbers, whose damage follows the rules in force until now, and before
    // GiveOpponentMoves, which chooses the moves by the new ones.
    driver.SetRules(RulesForOpponentMoves(context, driver.Rules()));
    GiveOpponentMoves();
    AI_SpecialMoveDamage();
    BuildOpponentBody();
    ShowName(2, fighter, fighter.Surname);
}

// The name counts only offline and outside survival. Online the stored opponent is loaded, and in
// survival a monster is drawn at random, so building the opponent again draws again.
FighterStats SpawnScript::ChooseOpponent(const std::string& name) {
    auto& resources = Service<Resources>();
    if (MultiplayerBool) return LoadOwnFighter(GetWorld(), kOnlineOpponent);
    if (!bout->StartScriptS->isSurvival)
        return FighterTemplate(resources, FindFighterTemplate(resources, name) ? name : kStandInOpponent);

    const bool mutant = IsMutantWave(SurvivalWave(Stores()));
    bout->Computer().anim.SetController(mutant ? mutantAnimator : infectedAnimator);
    ShowWave();
    // Survival requires a Load_Zombies on the same object as this script.
    const Load_Zombies& monsters = *Owner().Get<Load_Zombies>();
    const FighterStats& monster = *Rng().Pick(mutant ? monsters.allMutants : monsters.allInfected);
    // Stores the drawn monster's name in place of the one handed over.
    kPlayer2(Stores()).Set(monster.Name);
    return monster;
}

void SpawnScript::ShowWave() {
    if (!waveText) return;
    // Waves are stored from 0, so a stored 4 is shown as wave 5.
    waveText->SetFormat(Tr("WAVE {0}"), SurvivalWave(Stores()) + 1);
    waveText->Owner().Show();
}

void SpawnScript::SetOpponentNumbers(const OpponentStrength& strength) {
    const AttributeSet& attributes = strength.fighting;
    StartScript& driver = *bout->StartScriptS;
    Boxer& computer = bout->Computer();
    HealthScript& health = computer.health;

    health.life = health.StartLife = FullLife(attributes.health);
    health.energy = health.StartEnergy = FullEnergy(attributes.stamina);
    health.Defence = attributes.defense;
    PowerP2 = attributes.power;
    // The stage bonus raises the defense before it is converted here, but multiplies the finished
    // chance for the block below. Defence itself goes without it.
    health.DefenceValue = OpponentDefenceValue(attributes.defense * strength.stageBonus);
    bout->AI_CombatScript->Blockchance =
        TutorialBool ? 0.0f : OpponentBlockChance(attributes.defense) * strength.stageBonus;
    computer.attacks.DodgeChance = OpponentDodgeChance(attributes.speed);
    driver.Player2SpeedF = computer.ground.Player2SpeedF = health.PlayerSpeed = StandingSpeed(attributes.speed);

    opponentDamage = OpponentDamage(attributes.power, attributes.speed, strength.stageBonus, driver.Rules()) *
                     OpponentDamageMultiplier(ReadDifficultyTerms(Stores(), context));
    // Damage is held as a negative change of life, hence the sign; AI_SpecialMoveDamage keeps to
    // the same convention.
    computer.ground.MultiplyDmgValue = -opponentDamage.regular;
    computer.attacks.AttackListDmg2 = BasicDamageTable(opponentDamage.regular);

    TotalStrengthP2 = strength.Total();
    // Without a tier, or online, both fields are left as they are.
    if (const std::optional<int> tier = WeaknessTier(TotalStrengthP2); tier && !MultiplayerBool)
        health.MinusBlockToWeak = bout->Ai_Movment_Script->ToWeakToBlockMoreInt = *tier;
}

// Chooses the opponent's style, moves and close-range habits, and fills All_Moves_AI, in which
// AI_SpecialMoveDamage later looks up each move.
void SpawnScript::GiveOpponentMoves() {
    auto& resources = Service<Resources>();
    const FighterStats& fighter = Script_Prefab_Player2;
    StartScript& driver = *bout->StartScriptS;
    AICombat& ai = *bout->AI_CombatScript;

    player2Style = &StyleNamed(resources, fighter.FightinStyle_String);
    driver.Player2_IdleFloat = player2Style->idleStyle;
    All_Moves_AI = StandUpMoveTemplates(resources);

    OpponentMoveTerms terms{.rules = driver.Rules(), .online = MultiplayerBool};
    // The record's own lists are offered in three cases: a store fighter marked isDebug, a title
    // bout, or a brawl by a fighter with customMoves.
    if ((fighter.Avaible_Store && fighter.isDebug) || beltFightBool || (driver.isBrawling && fighter.customMoves))
        terms.listed = {fighter.SuperPunchesList, fighter.SuperKicksList};
    if (MultiplayerBool) terms.custom = TakeOnlineCustomMoves(Stores());
    terms.streetMoves = driver.isBrawling && !TutorialBool;
    // In training both lists stay empty, so the sparring partner is given no moves from them.
    const ListedMoves ids = Training ? ListedMoves{} : OpponentMoves(All_Moves_AI, *player2Style, terms);
    ai.SuperPunchesF = ids.specials;
    ai.SuperKicksF = ids.regulars;

    // A percentage of exactly 10 still makes a striker: 7 blows for each ground special and 1
    // clinch, against 5 and 2 for a grappler.
    const CloseRangeHabits& habits = fighter.GroundPercentage > kLikesTheGround ? kGrappler : kStriker;
    ai.RandomGroundF = fighter.GroundPercentage;
    ai.neededSpecialPunches = habits.blowsPerGroundSpecial;
    ai.GroundFighterInt = habits.clinchesPerBout;
    bout->Human().health.GroundPunchIntervall2 = GroundButtonInterval(fighter.GroundStepsInt);
    bout->Human().health.SpecialGenerationList = fighter.FightingStyle_Order_List;
}

// Writes the damage of special moves over the basic table, so it has to follow both
// SetOpponentNumbers, which lays that table, and GiveOpponentMoves, which fills the lists read
// here.
void SpawnScript::AI_SpecialMoveDamage() {
    const AICombat& ai = *bout->AI_CombatScript;
    const float factor = StrengthBonus(TotalStrengthP2) * opponentDamage.special;
    // A BaseDamage of 10 with a factor of 1.5 and a share of 0.5 is stored as -7.5. Ids without a
    // template are skipped.
    const auto rate = [&](int id, float share) {
        if (const Moves* move = FindMove(All_Moves_AI, id))
            bout->Computer().attacks.AttackListDmg2[id] = -move->BaseDamage * factor * share;
    };

    // Offline, a move of the style that the record does not list as its own hits like a basic punch.
    for (int id : Script_Prefab_Player2.SuperPunchesList) rate(id, 1.0f);
    for (int id : Script_Prefab_Player2.SuperKicksList) rate(id, 1.0f);
    if (MultiplayerBool) {
        for (int id : ai.SuperPunchesF) rate(id, 1.0f);
        for (int id : ai.SuperKicksF) rate(id, 1.0f);
    } else if (bout->StartScriptS->isBrawling) {
        // Entries are replaced, not multiplied. In the event league a street move that the record
        // also lists therefore ends at half its damage, because this loop runs last.
        for (const Moves& move : StreetMoveSet(Service<Resources>()).Standup_List)
            rate(move.Attack_Int, IsEventLeague(context.mode) ? kEventLeagueStreetShare : 1.0f);
    }
}

void SpawnScript::BuildOpponentBody() {
    // A sparring partner lends only the body and its double; name, numbers and moves still come
    // from Script_Prefab_Player2.
    const bool sparring = !TutorialBool && (Training || context.mode == GameMode::Tryout);
    const FighterStats& look =
        sparring ? FighterTemplate(Service<Resources>(), kSparringPartner) : Script_Prefab_Player2;
    BuildBody(bout->Computer(), look);
    if (secondaryModelAI) BuildDouble(*secondaryModelAI, look);
    // Starts after BuildBody, which rebinds the animator to the new body.
    if (bout->StartScriptS->isSurvival) bout->Computer().anim.Play("Taunt Audience");
}

// Replaces the offline tuning of thresholds, aggression, ground liking and dodging with fixed
// online values, so it has to run after TuneThePair and CreatePlayer2, which would otherwise write
// over them.
void SpawnScript::MultiPlayerStrenght(int stage) {
    Boxer& human = bout->Human();
    Boxer& computer = bout->Computer();
    AICombat& ai = *bout->AI_CombatScript;
    CornerMiniGame& struggle = *bout->cornerMinigameS;

    ai.MultiplayerBool = struggle.Multiplayerbool = computer.health.Multiplayerbool = human.attacks.Multiplayerbool =
        true;
    human.attacks.DodgeChance = computer.attacks.DodgeChance = 0.0f;
    human.health.MaxStepsCounter = kOnlinePlayerThreshold;
    computer.health.MaxStepsCounter = kOnlineOpponentThreshold;
    ai.MoreAgressivF = kOnlineAggression;
    ai.RandomGroundF = kOnlineClinchLiking;
    // Adds to the chance from SetOpponentNumbers, so each further call without a rebuild would
    // raise it again.
    ai.Blockchance += DrawOnlineBlockBonus(Rng(), stage);

    const OnlineTemper& temper = TemperOfOnlineStage(stage);
    struggle.PlayerGetTackledContinue_Counter = temper.tackledContinue;
    struggle.Player_On_Ground_Counter = temper.onGround;
    struggle.AI_TackleStrength = temper.tackleStrength;
    struggle.I_TackledownCounter = temper.tackleDown;
    // One draw settles the stance, so at most one of the two flags below is true.
    const OnlineStance stance = temper.StanceFor(Rng().Int(0, temper.stanceRange));
    bout->Ai_Movment_Script->MediumDefensiv = stance == OnlineStance::Medium;
    bout->Ai_Movment_Script->DefensivBool = stance == OnlineStance::Defensive;
}

void SpawnScript::CreateNextZombie() {
    // Must come before CreatePlayer2, which replaces the beaten monster's record and reads the
    // wave number for the next one.
    CountSurvivedWave(Stores(), Script_Prefab_Player2.Prefab_MeshName, bout->Human().health.life);
    // Survival ignores the name, so an empty one will do. Player 1 is not rebuilt between waves.
    CreatePlayer2({});
    bout->Computer().health.Restart();
    bout->Computer().health.ResetRound();
    bout->Human().anim.Rebind();
    bout->RestoreStances();
}

}  // namespace game
