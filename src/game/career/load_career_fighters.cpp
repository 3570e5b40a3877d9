/*
 * Puts one or two fighters on show, with cards, models, move icons and a strength dial. OnStart
 * chooses the stats into Script_Prefab_Player1 and Script_Prefab_Player2, which the later steps
 * share, and raises them for a title before anything is drawn. The press takes its parts from the
 * models, so it comes after both fighters are on their stands. An empty player 1 ends the work at
 * once, while an empty player 2 only leaves out that side.
 */
#include "game/career/load_career_fighters.h"

#include "game/moves/ability_rows.h"

#include "engine/core/declare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/career/belt_press.h"
#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/events/belt_records.h"
#include "game/events/belt_rules.h"
#include "game/events/event_records.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/fighter_templates.h"
#include "game/moves/fighting_styles.h"
#include "game/moves/purchase_records.h"
#include "game/multiplayer/online_belts.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_profile.h"

namespace game {
namespace {

bool IsShowpiece(const Moves& move) {
    return move.doubleBool || move.signature || move.specialCombo || move.critical || move.knockout;
}

/// What the created fighter has bought, and then the showpieces of its style.
std::vector<std::string> LearnedMoves(Storage& stores, Resources& resources, const FighterStats& fighter) {
    std::vector<std::string> names;
    // Bought moves count whether or not they are showpieces; only the style's own moves below have
    // to pass that test.
    for (const Moves& move : StandUpMoveTemplates(resources))
        if (kPurchasedMove(stores, kMyLightweight, move.Name).Exists()) names.push_back(move.Name);
    for (const Moves& move : StyleNamed(resources, fighter.FightinStyle_String).Standup_List)
        if (IsShowpiece(move)) names.push_back(move.Name);
    return names;
}

// Starts from a copy of the fighter's specials and strikes out names with no move to load, moves
// that are no showpiece and, unless `knockouts` is set, the knock-out moves. The order of the rest
// is kept.
std::vector<std::string> OwnShowpieces(Resources& resources, const FighterStats& fighter, bool knockouts) {
    std::vector<std::string> names = fighter.Specials;
    std::erase_if(names, [&](const std::string& name) {
        const auto move = resources.Load<Moves>("MovesPrefab/" + name);
        return !move || !IsShowpiece(*move) || (move->knockout && !knockouts);
    });
    return names;
}

}  // namespace

RC_RECORD(ShowCorner) {
    RC_OPTIONAL(stand, card, moves, tauntPos);
}

RC_COMPONENT(Load_Career_Fighters) {
    RC_FIELDS(player1, player2, celebration, scalesToCareerStage, Unlock_Challange_Sprites, prevClockValue);
    RC_OPTIONAL(iconSprite, UnlockBorder_Challenge, powerCalculator, dial, abilities, beltPress, press);
    RC_OPERATIONS(BeginTauntPos);
}

void Load_Career_Fighters::OnStart() {
    constexpr float kDialDelay = 1.0f;
    if (celebration) {
        kFinalStageMatch(Stores()).Set(0);
        kCareerIsBelt(Stores()).Set(0);
    }
    Script_Prefab_Player1 = ChoosePlayer1();
    // The steps below dereference player 1 without a test, so nothing may run past here without
    // one.
    if (!Script_Prefab_Player1) return;
    // A screen without a second stand never gets a second fighter, whatever the mode says.
    if (player2.stand) Script_Prefab_Player2 = ChoosePlayer2();
    // Has to come before the cards are filled, since it changes the attributes that they show.
    if (beltPress) MatchForTitle();

    if (Script_Prefab_Player2 && player2.card) {
        // Both cards hear of both fighters before CreatePlayer1 and CreatePlayer2 fill them.
        for (const ShowCorner* corner : {&player1, &player2}) {
            corner->card->MakeRoomFor(*Script_Prefab_Player1);
            corner->card->MakeRoomFor(*Script_Prefab_Player2);
        }
    }
    CreatePlayer1();
    if (Script_Prefab_Player2) CreatePlayer2();
    // A card and a dial with nobody to show would stand empty beside the player.
    if (!Script_Prefab_Player2) {
        if (player2.card) player2.card->Owner().Hide();
        if (dial) dial->Hide();
    }
    // The heads and bodies are looked up in the models, so the stands must have been filled first.
    if (press) HandOverToPress();
    // CalculatePower reads both fighters untested, so it is set going only when there is a second
    // one.
    if (Script_Prefab_Player2 && powerCalculator) After(kDialDelay, [this] { CalculatePower(); });
}

void Load_Career_Fighters::MatchForTitle() {
    FighterStats& one = *Script_Prefab_Player1;
    const BoostPercents boosts = FighterFile(Stores(), one.Name).Boosts();
    // Writes the boosts into the shared stats, even when no title or opponent is found below.
    // CreatePlayer1 therefore gives the card empty boosts, or they would count twice.
    for (const Attribute attribute : kAttributes) one[attribute] = boosts.Raise(one[attribute]);
    const BeltFighters* title = FindBelt(BeltTable(Service<Resources>()), kTitleCategory(Stores()).Get());
    if (!title || !Script_Prefab_Player2) return;
    // The qualifier is needed: inside this method the bare name would find the member and not the
    // free function. Without odds the two stored multipliers keep their former values.
    if (const std::optional<TitleOdds> odds = game::MatchForTitle(one, *Script_Prefab_Player2, *title)) {
        kTitleStrengthMultiplier(Stores()).Set(odds->strength);
        kTitleDamageMultiplier(Stores()).Set(odds->damage);
    }
}

void Load_Career_Fighters::HandOverToPress() {
    press->player1 = Script_Prefab_Player1;
    press->player2 = Script_Prefab_Player2;
    // Gives an empty handle when the stand, its model or the named part is absent, so the press
    // can be handed a gap.
    const auto part = [](const ShowCorner& corner, std::string_view name) -> Handle<Object> {
        const Handle<Object> model = corner.stand ? corner.stand->Model() : Handle<Object>();
        return model ? model->Find(name) : Handle<Object>();
    };
    const auto lips = [&](const ShowCorner& corner) -> Handle<LipSync> {
        const Handle<Object> body = part(corner, model_part::kBody);
        if (!body) return {};
        // An existing LipSync is used again, and its face is set either way.
        LipSync& sync = body->GetOrAdd<LipSync>();
        sync.face = body->Get<MeshRenderer>();
        return &sync;
    };
    press->meshP1 = lips(player1);
    press->headP1 = part(player1, model_part::kHead);
    if (!Script_Prefab_Player2) return;
    press->meshP2 = lips(player2);
    press->headP2 = part(player2, model_part::kHead);
}

std::optional<FighterStats> Load_Career_Fighters::ChoosePlayer1() const {
    const GameMode mode = CurrentGameMode(Stores());
    const ModeTraits& row = TraitsOf(mode);
    const bool career = row.careerFighter;
    // A mode that only celebrates its fighter shows one on the celebration screen and nowhere
    // else.
    const bool online = row.onStage == OnStage::Celebrated && celebration;
    const bool billed = row.onStage == OnStage::Player1 || row.onStage == OnStage::Both;
    // The mode picks which key names the fighter, the career's or player 1's, and that key is then
    // read from the store.
    const std::string name = (career ? kCareerFighter : kPlayer1)(Stores()).Get();
    // Two things have to hold: the mode puts player 1 on stage, and the name has a template.
    // Failing either leaves the screen without fighters.
    if (!(billed || online) || !FindFighterTemplate(Service<Resources>(), name)) return std::nullopt;
    // A rivals bout lends the player a stock fighter, even one that the player also owns.
    if (IsQuickBout(mode) && kCustomEvent(Stores()).Get() != 0) return FighterTemplate(Service<Resources>(), name);
    if (online) return AnnouncedAsAccount(Stores(), LoadOwnFighter(GetWorld(), name));
    return career ? LoadOwnFighter(GetWorld(), name) : LoadFighter(GetWorld(), name);
}

std::optional<FighterStats> Load_Career_Fighters::ChoosePlayer2() const {
    const GameMode mode = CurrentGameMode(Stores());
    const CareerFile career(Stores());
    std::string name;
    const ModeTraits& row = TraitsOf(mode);
    // A career climb takes its opponent from the career's own file, even if its row also puts both
    // fighters on stage. Other modes name one only when both are on stage.
    if (row.opponent == OpponentFrom::CareerClimb)
        name = career.Opponent(kCareerOpponentStage(Stores()).Get()).Get();
    else if (row.onStage == OnStage::Both)
        name = kPlayer2(Stores()).Get();
    const FighterStats* stock = FindFighterTemplate(Service<Resources>(), name);
    if (!stock) return std::nullopt;
    // The opponent was looked up by kCareerOpponentStage, but its scaling follows the stage that
    // the career has reached, so the two numbers may differ.
    return scalesToCareerStage ? BilledCareerOpponent(*stock, career.ReadStage()) : *stock;
}

// Needs a chosen fighter as well as player 1's card and stand, none of which is tested here,
// although the record lists card and stand as optional.
void Load_Career_Fighters::CreatePlayer1() {
    const FighterStats& fighter = *Script_Prefab_Player1;
    // The celebration leaves the stored name of player 1 alone.
    if (!celebration) kPlayer1(Stores()).Set(fighter.Name);
    // At a title's press conference the attributes carry the boosts already.
    player1.card->Show(fighter, beltPress ? BoostPercents{} : FighterFile(Stores(), fighter.Name).Boosts());
    ShowUnlockBorder();
    CheckSpecialMoves(true);
    if (abilities) {
        // Perks are loaded into a copy, so the stand below still gets the stats without them.
        FighterStats withPerks = fighter;
        abilities->LoadSpecialAbillities(withPerks);
        abilities->ShowAbilitesPlayer1(withPerks);
    }
    Object& model = player1.stand->Show(fighter);
    if (!celebration) return;
    // Multiplayer puts on the belt named in the store; other modes show the model's own belt part,
    // which the model must have.
    if (CurrentGameMode(Stores()) == GameMode::Multiplayer)
        return WearOnlineBelt(model, kOnlineBeltName(Stores()).Get());
    model.Find(model_part::kBelt)->Show();
}

void Load_Career_Fighters::CreatePlayer2() {
    const FighterStats& fighter = *Script_Prefab_Player2;
    kPlayer2(Stores()).Set(fighter.Name);
    if (player2.card) player2.card->Show(fighter);
    CheckSpecialMoves(false);
    if (abilities) abilities->ShowAbilitesPlayer2(fighter);
    player2.stand->Show(fighter);
}

void Load_Career_Fighters::ShowUnlockBorder() const {
    if (!UnlockBorder_Challenge) return;
    const FighterStats& fighter = *Script_Prefab_Player1;
    UnlockBorder_Challenge->Owner().SetActive(fighter.ChallengeUnlock && !Roster(Stores()).Owns(fighter.Name));
    // The order has to match Unlock_Challange_Sprites: light, middle, heavy, rumble as 0 to 3. The
    // sprite list needs an entry for each flag that may be set, and if several are set the last
    // one wins.
    const std::array members{fighter.Lightweight_Challange, fighter.Middleweight_Challange,
                             fighter.Heavyweight_Challange, fighter.Rumble_Challange};
    for (size_t challenge = 0; challenge < members.size(); ++challenge)
        if (members[challenge]) UnlockBorder_Challenge->picture = Unlock_Challange_Sprites[challenge];
}

void Load_Career_Fighters::CheckSpecialMoves(bool player) const {
    const Handle<Object> row = (player ? player1 : player2).moves;
    if (!row) return;
    Resources& resources = Service<Resources>();
    const FighterStats& fighter = player ? *Script_Prefab_Player1 : *Script_Prefab_Player2;
    // Knock-out moves stay out of sight while player 1's career is in the streets.
    const bool knockouts =
        CareerFile(Stores(), Script_Prefab_Player1->Name).Stage().GetOr(kFirstRingStage) >= kFirstRingStage;
    // Only player 1 can be the created fighter, whose moves come from purchases and style instead
    // of its list of specials.
    const bool created = player && kCareerFighter(Stores()).Get() == kMyLightweight;

    // Clearing the row first keeps a second call from adding the icons again.
    row->DestroyChildren();
    for (const std::string& move :
         created ? LearnedMoves(Stores(), resources, fighter) : OwnShowpieces(resources, fighter, knockouts)) {
        // A screen that sets `moves` must set iconSprite too, though both are optional.
        Object& icon = GetWorld().Instantiate(iconSprite, row);
        icon.Get<Image>()->SetPicture("MoveSprites/" + move);
        icon.Show();
    }
}

void Load_Career_Fighters::CalculatePower() {
    constexpr float kTurnSeconds = 1.0f;
    // Player 1's total is raised to at least 1, so a fighter without points does not pass a zero.
    const float percent =
        StrengthDialReading(Script_Prefab_Player2->Total(), std::max(Script_Prefab_Player1->Total(), 1.0f));
    // The dial turns by negative z, so the sign is flipped on reading and again on writing. A z of
    // 270 gives -270, and the tween then starts from 90.
    const float from = -powerCalculator->LocalEuler().z;
    // Readings beyond the dial stop at its ends. The field holds the value being turned to, not
    // the one on show during the turn.
    prevClockValue = std::clamp(percent, 0.0f, kStrengthDialEnd);
    Tween(from < 0.0f ? from + 360.0f : from, prevClockValue, kTurnSeconds, [this](float degrees) {
        powerCalculator->SetLocalEuler({0.0f, 0.0f, -degrees});
    });
}

// Moves both stands to their taunt places and gives each its own controller. Both corners need a
// stand and a tauntPos by then, as neither is tested.
void Load_Career_Fighters::BeginTauntPos() {
    for (const auto& [corner, controller] : {std::pair{&player1, "Taunts Press P1"}, {&player2, "Taunts Press P2"}}) {
        corner->stand->Owner().SetPosition(corner->tauntPos->Position());
        corner->stand->Owner().SetRotation(corner->tauntPos->Rotation());
        corner->stand->SetController(controller);
    }
}

}  // namespace game
