/*
 * Prepares the human player's moves for a bout: the attack decks with their button pictures, the
 * damage of the attacks, and the ground game. Load_MY_Fighter does it for the fighter the player
 * made, Load_CustomFighter for a template. Each sets the bout's rules first, picks a kit by them,
 * hands it to Equip and ends with LoadGroundMoves. SetDamageMoves has to come before either, since
 * the multipliers are worked into the damage while loading. Decks and lists are added to here, not
 * cleared.
 */
#include "game/moves/load_moves.h"

#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/earned_buttons.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/core/bout_keys.h"
#include "game/fight/bout_records.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/roster.h"
#include "game/moves/move_records.h"

namespace game {
namespace {

/// A submission deals its damage in this many squeezes.
constexpr float kSubmissionSqueezes = 6.0f;
/// The combo deck holds each move this often, in separately shuffled runs.
constexpr int kRegularDeckRuns = 2;

/// In the order of `kSubmissionNames` and `kGroundPunchNames`.
constexpr std::array kSubmissionDamage{&CornerMiniGame::ArmbarDmg_P1, &CornerMiniGame::KneeBarDmg_P1,
                                       &CornerMiniGame::GuitineDmg_P1};
// Indexed by the move's id minus 1, so each member must stand at the position of its name.
constexpr std::array kGroundPunchDamage{&Tackle::Damage_LeftElbow, &Tackle::Damage_RightElbow,
                                        &Tackle::Damage_LeftGroundHammer, &Tackle::Damage_RightGroundHammer};

}  // namespace

RC_COMPONENT(Load_Moves) {
    RC_FIELDS(bout, buttonPictures, moveUpgradeMultiplier, DamageMultiplicator, DamageMultiplicatorSpecials);
    RC_OPERATIONS(SetDamageMoves);
}

void Load_Moves::SetDamageMoves(float damage, float damageSpecial) {
    DamageMultiplicator = damage;
    DamageMultiplicatorSpecials = damageSpecial;
}

void Load_Moves::Load_MY_Fighter(const FighterStats& fighter) {
    auto& resources = Service<Resources>();
    const BoutContext& context = bout->spawnScript->Context();
    StartScript& driver = *bout->StartScriptS;
    driver.SetRules(RulesForCreatedMoves(context, driver.Rules()));

    // Equipped moves are looked up under this name, levels under fighter.Name.
    const std::string owner =
        context.mode == GameMode::Multiplayer ? kMultiplayerFighter(Stores()).Get() : kCareerFighter(Stores()).Get();
    const auto isEquipped = [&](const Moves& move) { return kEquippedMove(Stores(), owner, move.Name).Exists(); };
    const Fighting_Styles& style = StyleNamed(resources, fighter.FightinStyle_String);
    All_Moves = StandUpMoveTemplates(resources);
    Equip(CreatedFighterKit(All_Moves, style, driver.Rules(), isEquipped, LevelsOf(fighter)), fighter, 1);
    LoadGroundMoves(fighter, 1.0f);
}

void Load_Moves::Load_CustomFighter(const FighterStats& fighter) {
    const BoutContext& context = bout->spawnScript->Context();
    StartScript& driver = *bout->StartScriptS;
    driver.SetRules(RulesForTemplateMoves(context, driver.Rules()));

    Occasion occasion = kTutorialFight(Stores()).Get() != 0 ? Occasion::Tutorial : Occasion::Ordinary;
    // Comes second so that a title bout wins over the tutorial.
    if (IsTitleBout(Stores(), context.mode)) occasion = Occasion::TitleBout;
    const ListedMoves listed{fighter.SuperPunchesList, fighter.SuperKicksList};
    All_Moves = StandUpMoveTemplates(Service<Resources>());
    Equip(TemplateFighterKit(All_Moves, listed, driver.Rules(), occasion), fighter, 2);
    LoadGroundMoves(fighter, StrengthBonus(fighter.Total()));
}

MoveLevels Load_Moves::LevelsOf(const FighterStats& fighter) const {
    // The lookup holds the fighter by reference and must not be used after it is gone.
    return {[this, &fighter](const Moves& move) { return kMoveLevel(Stores(), fighter.Name, move.Name).Find(); },
            moveUpgradeMultiplier};
}

void Load_Moves::Equip(MoveKit kit, const FighterStats& fighter, int specialDeckRuns) {
    ScaleKit(kit, DamageMultiplicatorSpecials, StrengthBonus(fighter.Total()), LevelsOf(fighter));
    MY_Punches = std::move(kit.specials);
    My_Kicks = std::move(kit.regulars);

    InputScript& attacks = bout->Human().attacks;
    // Filled only when empty, so damage entered by an earlier load is not reset to the basic
    // table.
    if (attacks.AttackListDmg2.empty()) attacks.AttackListDmg2 = BasicDamageTable(DamageMultiplicator);
    // Each run shuffles the moves and deals them all once, so three moves in two runs make six
    // cards, with all three in each half. Deck and pictures grow together: if both start empty,
    // picture n belongs to card n. Damage is stored as a negative number, 12 as -12.
    const auto deal = [&](std::vector<Moves>& moves, List<int>& deck, Pictures& pictures) {
        Rng().Shuffle(moves);
        for (const Moves& move : moves) {
            deck.push_back(move.Attack_Int);
            pictures.push_back(Service<Resources>().Load<Texture>("MoveSprites/" + move.Name));
            attacks.AttackListDmg2[move.Attack_Int] = -move.BaseDamage;
        }
    };
    EarnedButtons& buttons = *buttonPictures;
    for (int run = 0; run < kRegularDeckRuns; ++run) deal(My_Kicks, attacks.SuperKicksF, buttons.combos);
    for (int run = 0; run < specialDeckRuns; ++run) deal(MY_Punches, attacks.SuperPunchesF, buttons.specials);
}

void Load_Moves::LoadGroundMoves(const FighterStats& fighter, float unlevelled) {
    auto& resources = Service<Resources>();
    Tackle& ground = bout->Human().ground;
    const MoveLevels levels = LevelsOf(fighter);

    std::vector<Moves> moves = StyleNamed(resources, fighter.FightinStyle_String).Ground_List;
    // Moves that are not submissions give 0 and come first, in their old order; submissions follow
    // by id. SubmissionList and the submission pictures are then filled in that order, one entry
    // each per move.
    std::ranges::stable_sort(moves, {}, [](const Moves& move) { return GroundMoveId(kSubmissionNames, move); });
    for (const Moves& move : moves) {
        // With a multiplier of 1, a base damage of 30 and a factor of 1.2 this is 36. A takedown
        // or ground punch keeps the 36, while a submission gets 36 / 6 = 6 per squeeze. A move
        // found in none of the three name lists is passed over.
        const float damage = DamageMultiplicator * move.BaseDamage * levels.Factor(move, unlevelled);
        if (const int takedown = GroundMoveId(kTakedownNames, move)) {
            ground.TakeDownDamageF[takedown - 1] = damage;
            bout->ControllerScript->TakeDownList.push_back(takedown);
        } else if (const int submission = GroundMoveId(kSubmissionNames, move)) {
            (*bout->cornerMinigameS).*kSubmissionDamage[submission - 1] = damage / kSubmissionSqueezes;
            ground.SubmissionList.push_back(submission);
            buttonPictures->submissions.push_back(resources.Load<Texture>("GroundSprites/" + move.Name));
        } else if (const int punch = GroundMoveId(kGroundPunchNames, move)) {
            ground.*kGroundPunchDamage[punch - 1] = damage;
        }
    }
}

}  // namespace game
