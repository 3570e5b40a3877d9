/*
 * Builds the moves screen from the stored records and redraws it after a pick, a purchase or an
 * upgrade. CheckFighterMoves must find the fighter first; it then leads a created fighter through
 * Page and ShowStyle, and a template fighter through ShowTemplateRow. Both paths end in FillRow,
 * which sets the row that ShowSelected, UpgradeMove and the card presses index. Gold and Silver
 * are spent through an Offer handed to Buy, whose grant writes the record that the next redraw
 * reads. The ground moves are a second row, refreshed by ShowStyle, with a panel of their own.
 */
#include "game/moves/moves_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/load_custom_players.h"
#include "game/moves/move_records.h"
#include "game/moves/moves_declare.h"
#include "game/moves/purchase_records.h"

namespace game {
namespace {

/// A template fighter's career below this stage is a street career.
constexpr int kFirstRingCareerStage = 100;
/// The style's name shows on its card, and each move's too.
constexpr const char* kCardPicture = "MoveSprites/";
constexpr const char* kGroundPicture = "GroundSprites/";

/// The hand bones of a fighter model, and the trails that a signature move leaves behind them.
constexpr std::string_view kLeftHand = "mixamorig:LeftHand";
constexpr std::string_view kRightHand = "mixamorig:RightHand";
constexpr Color kTrailYellow = Color::Bytes(255, 235, 4);
constexpr float kTrailWidth = 0.12f;
constexpr float kTrailSeconds = 0.25f;

void ShowAll(std::initializer_list<Handle<Object>> objects, bool on) {
    for (const Handle<Object>& object : objects) object->SetActive(on);
}

std::string Whole(float value) {
    return FormatFixed(value, 0);
}

/// A move's card, with its level in the corner; a move without levels shows none.
CardFace FaceOf(const Moves& move, bool selected, std::optional<int> level, const char* folder = kCardPicture) {
    // The move's name is also its picture's name: a move called Jab takes MoveSprites/Jab, or
    // GroundSprites/Jab in the ground row, so a renamed move needs its picture renamed too.
    return {.caption = move.Name,
            .picture = folder + move.Name,
            .selected = selected,
            .note = level ? std::to_string(*level) : std::string()};
}

bool StreetCareer(Storage& stores, const std::string& fighter) {
    // A fighter with no stored stage does not count as a street career. Stage 99 does, stage 100
    // no longer.
    const Slot<int> stage = CareerFile(stores, fighter).Stage();
    return stage.Exists() && stage.Get() < kFirstRingCareerStage;
}

}  // namespace

RC_COMPONENT(Moves_Custom) {
    RC_FIELDS(Multiplayerbool, moveUpgradeMultiplier, Max_Base_Damage, Max_Base_StaminaCost, Max_KnockoutValueF,
              Fighting_Style_Text, styleDescription, Swipe_StyleBtnL, Swipe_StyleBtnR, ShowUnlockBorderGO_StylePanel,
              GoldPriceText_StylePanel, Bloacked_BorderGO, Hired_Sequence, InstantMoves_BlockerGO, moveButtons);
    RC_FIELDS(panel, GoldPrice_Move_StylePanel, UpgradeBtnGO, Max_Upgrade_GO, StandupMovesGO, GroundMovesGO, ground,
              styleBought, upgraded, refused, goldShort);
    // CRS is read only for a career fighter, and Preview returns early without Player1GO, so a
    // screen can do without them.
    RC_OPTIONAL(CRS, Player1GO, previewController);
    RC_OPERATIONS(CheckFighterMoves, SwipeStyleL, SwipeStyleR, Buy_New_Style, Move_StandUp_Btn_Pressed, UpgradeMove,
                  ActivateStandup, ActivateGround, ShowTab);
}

// Each label and bar is tested before use, so a panel may wire only some of them. The damage
// number comes from the caller, already worked out for the fighter and the level; the other
// numbers and all the bars come from FiguresOf.
void MovePanel::Show(const Moves& move, int at, float shownDamage, const BarScale& scale) const {
    const MoveFigures figures = FiguresOf(move, at, scale);
    if (name) name->SetText(move.Name);
    if (level) level->SetFormat("LEVEL {0}", at);
    // Only the text tells of the combo: a damage of 40 reads "40 x3", and the number itself is not
    // multiplied here.
    if (damage) damage->SetText(Whole(shownDamage) + (move.ComboBool ? " x3" : ""));
    if (stamina) stamina->SetText(Whole(figures.staminaCost));
    if (knockout) knockout->SetText(Whole(figures.knockoutPotential));
    const auto fill = [](const Handle<Image>& bar, float share) {
        // A share of 1.2 fills the bar to its end and a negative one empties it.
        if (bar) bar->fill = std::clamp(share, 0.0f, 1.0f);
    };
    fill(damageBar, figures.damageBar);
    fill(damageTop, figures.damageTop);
    fill(staminaBar, figures.staminaBar);
    fill(staminaTop, figures.staminaTop);
    fill(knockoutBar, figures.knockoutBar);
    fill(knockoutTop, figures.knockoutTop);
}

void Moves_Custom::OnStart() {
    CheckFighterMoves();
}

// The name is read from the store at each call. Equipped moves are looked up under it, while
// levels and owned styles go by the name of the fighter on show.
std::string Moves_Custom::MovesOwner() const {
    return Multiplayerbool ? kMultiplayerFighter(Stores()).Get() : kCareerFighter(Stores()).Get();
}

// The record's presence decides, not its value. Career and online purchases have separate records,
// so a style bought in one is not owned in the other. A style given from the start needs no record
// at all.
bool Moves_Custom::Owns(const Fighting_Styles& style) const {
    if (style.AvaibleOnStart) return true;
    const std::string& fighter = Script_Prefab_Player1->Name;
    return Multiplayerbool ? kOwnedOnlineStyle(Stores(), fighter, style.FightingStyle).Exists()
                           : kOwnedStyle(Stores(), fighter, style.FightingStyle).Exists();
}

// A fighter that cannot be found ends the call before anything is changed, so the screen keeps the
// fighter and the row it had.
void Moves_Custom::CheckFighterMoves() {
    if (Multiplayerbool) {
        // The online fighter is in no roster list: its own file is read.
        if (!FighterFile(Stores(), MovesOwner()).Exists()) return;
        Script_Prefab_Player1 = std::make_shared<FighterStats>(LoadOwnFighter(GetWorld(), MovesOwner()));
    } else {
        const int index = CRS->IndexOf(MovesOwner());
        if (!CRS->All_MY_Avaible_CustomFighters.HasIndex(index)) return;
        Script_Prefab_Player1 = CRS->All_MY_Avaible_CustomFighters[index];
    }
    // Set before anything is drawn, because Page, Preview, ShowSelected and Buy_New_Style all go
    // by it to tell a created fighter from a template one.
    MY_OwnFighters_Bool = IsCreatedFighter(*Script_Prefab_Player1);
    ShowAll({Swipe_StyleBtnL, Swipe_StyleBtnR}, MY_OwnFighters_Bool);
    if (!MY_OwnFighters_Bool) {
        // A template fighter has no style to buy, so the price and the border go and the stamp of
        // an owned style stays on.
        ShowUnlockBorderGO_StylePanel->Hide();
        Bloacked_BorderGO->Hide();
        Hired_Sequence->Show();
        ShowTemplateRow();
        return;
    }
    // Lands on the saved style, which it writes again; a style unknown to the list leaves the carousel where it was.
    const std::string saved = FighterFile(Stores(), Script_Prefab_Player1->Name)[fighter_tag::kFightingStyleName].Get();
    const auto& styles = AllStyles(Service<Resources>());
    for (int style = 0; style < static_cast<int>(styles.size()); ++style)
        if (styles[style].FightingStyle == saved) StyleCounterInt = style;
    // A step of 0 draws the style that the counter stands on.
    Page(0);
}

void Moves_Custom::Page(int step) {
    if (!Script_Prefab_Player1) return;
    if (!MY_OwnFighters_Bool) return ShowTemplateRow();
    const int count = static_cast<int>(AllStyles(Service<Resources>()).size());
    // The remainder of a negative number is negative in C++, hence the second round. With eight
    // styles, a step left from 0 gives (-1 + 8) % 8 = 7, and a step right from 7 gives 0. The list
    // must hold at least one style, since its size is the divisor.
    StyleCounterInt = ((StyleCounterInt + step) % count + count) % count;
    ShowStyle();
}

void Moves_Custom::ShowStyle() {
    const Fighting_Styles& style = AllStyles(Service<Resources>())[StyleCounterInt];
    const bool owned = Owns(style);
    ShowUnlockBorderGO_StylePanel->SetActive(!owned);
    Bloacked_BorderGO->SetActive(!owned);
    Hired_Sequence->SetActive(owned);
    GoldPriceText_StylePanel->Ask(style.SilverPrice, std::to_string(style.SilverPrice));
    // Paging alone is enough to change an owned style. One not owned is shown but not saved, so
    // the fighter's file keeps the last owned style that was on show.
    if (owned) SaveStyle();
    Fighting_Style_Text->SetText(style.FightingStyle);
    if (styleDescription) styleDescription->SetText(style.StyleDescription);
    if (ground) ground->ShowStyle(style, Script_Prefab_Player1->Name);

    // A copy, so that the custom moves can be added without touching the style's own list.
    std::vector<Moves> moves = style.Standup_List;
    const std::string owner = MovesOwner();
    // Only moves with a price are looked up, so a free move is not added here even if it has an
    // equipped record.
    for (const Moves& move : StandUpMoveTemplates(Service<Resources>()))
        if (move.Price > 0 && kEquippedMove(Stores(), owner, move.Name).Exists()) moves.push_back(move);
    FillRow(std::move(moves));
}

// The style is kept by name and by number, in the file and on the fighter in memory.
// CheckFighterMoves finds it again by the name. The number is the style's place in the list, cast
// straight to the FightingStyle enum, so the list and the enum must keep the same order.
void Moves_Custom::SaveStyle() {
    FighterStats& fighter = *Script_Prefab_Player1;
    const FighterFile file(Stores(), fighter.Name);
    file[fighter_tag::kFightingStyleName].Set(AllStyles(Service<Resources>())[StyleCounterInt].FightingStyle);
    fighter.fightingStyle = static_cast<FighterStats::FightingStyle>(StyleCounterInt);
    file[fighter_tag::kFightingStyle].Set(StyleCounterInt);
    fighter.Fighting_Style();
}

void Moves_Custom::ShowTemplateRow() {
    const FighterStats& fighter = *Script_Prefab_Player1;
    const auto& all = StandUpMoveTemplates(Service<Resources>());
    std::vector<Moves> moves;
    // The outer loop runs over the templates, so the cards follow the templates' order and not
    // that of the ids: ids 7 and 3 give the cards 3, 7 if the templates stand that way. An id
    // without a template adds nothing, and an id listed twice gives two cards.
    const auto take = [&](const std::vector<int>& ids) {
        for (const Moves& move : all)
            for (int id : ids)
                if (move.Attack_Int == id) moves.push_back(move);
    };
    // The calls set the order of the row: punches, then kicks, then the equipped custom moves.
    take(fighter.SuperPunchesList);
    take(fighter.SuperKicksList);
    const std::string owner = MovesOwner();
    for (const Moves& move : all)
        if (move.Price > 0 && kEquippedMove(Stores(), owner, move.Name).Exists()) moves.push_back(move);
    Fighting_Style_Text->SetText(fighter.FightinStyle_String);
    if (styleDescription) styleDescription->SetText("");
    FillRow(std::move(moves));
}

// The row is replaced before the cards are made, because Face reads it by index. The selection
// returns to the first card, so an index from a longer row cannot outlive it. The cards start
// unmarked, and ShowSelected then marks the chosen one.
void Moves_Custom::FillRow(std::vector<Moves> moves) {
    row = std::move(moves);
    Selected_StandupBtn = 0;
    List<CardFace> faces;
    for (int card = 0; card < static_cast<int>(row.size()); ++card) faces.push_back(Face(card, false));
    moveButtons->Fill(faces);
    ShowSelected();
}

// The index is not tested here, so it must lie within the row. A clinch passes no level, which
// leaves its corner empty.
CardFace Moves_Custom::Face(int card, bool selected) const {
    const Moves& move = row[card];
    return FaceOf(move, selected, IsClinch(move) ? std::nullopt : std::optional(StoredLevel(move)));
}

// A move that was never raised has no record and counts as level 1.
int Moves_Custom::StoredLevel(const Moves& move) const {
    const std::string fighter = Script_Prefab_Player1 ? Script_Prefab_Player1->Name : MovesOwner();
    return kMoveLevel(Stores(), fighter, move.Name).Find().value_or(1);
}

// A press outside the row changes neither the selection nor the preview.
void Moves_Custom::Move_StandUp_Btn_Pressed(int ButtonInt) {
    if (ButtonInt < 0 || ButtonInt >= static_cast<int>(row.size())) return;
    Selected_StandupBtn = ButtonInt;
    ShowSelected();
    Preview(row[ButtonInt]);
}

// Starts the blow by setting the animator's Attack number to the move's id, and a timer sets it
// back to 0. A clinch is not thrown, and a missing boxer, model or animator ends the call quietly.
void Moves_Custom::Preview(const Moves& move) {
    // Long enough for the blow to start; the machine then finishes it and returns to the guard.
    constexpr float kAttackHeld = 0.65f;
    if (!Player1GO || !Player1GO->Model() || IsClinch(move)) return;
    // The controller comes first, since the stance and attack values below are meant for the
    // preview's own. It is set only when another one is in place, not at each pick.
    if (Player1GO->controller != previewController) Player1GO->SetController(previewController);
    const Handle<Animator> animator = Player1GO->Model()->Get<Animator>();
    if (!animator) return;
    // He throws on the spot: the blows' steps are made for closing on an opponent.
    animator->applyRootMotion = false;
    // In the stance of the style on show, or of a template fighter's own.
    const auto& styles = AllStyles(Service<Resources>());
    // For a template fighter the enum's number serves as an index into the styles. A number
    // outside the list leaves the stance as it is.
    const int style = MY_OwnFighters_Bool ? StyleCounterInt : static_cast<int>(Script_Prefab_Player1->fightingStyle);
    if (style >= 0 && style < static_cast<int>(styles.size()))
        animator->SetFloat("IdleFloat", static_cast<float>(styles[style].idleStyle));
    animator->SetInteger("Attack", move.Attack_Int);
    // A signature move leaves a trail behind each fist while it is thrown; a pick cut short stops its trails.
    std::vector<Handle<TrailRenderer>> trails;
    for (const std::string_view hand : {kLeftHand, kRightHand}) {
        const Handle<Object> bone = Player1GO->Model()->Find(hand);
        if (!bone) continue;
        if (!move.signature) {
            // The bone keeps the trail that an earlier signature move added, so a plain move has
            // to switch it off. Get is used here so that a hand without a trail does not gain one.
            if (const Handle<TrailRenderer> trail = bone->Get<TrailRenderer>()) trail->emitting = false;
            continue;
        }
        TrailRenderer& trail = bone->GetOrAdd<TrailRenderer>();
        trail.additive = true;
        trail.width = kTrailWidth;
        trail.seconds = kTrailSeconds;
        trail.startColor = trail.endColor = kTrailYellow;
        trail.emitting = true;
        trails.emplace_back(&trail);
    }
    // Without this, the last pick's timer would end the new blow early: a pick made 0.4 s after
    // another would be cut at 0.65 s, after only 0.25 s. The trails of the cancelled timer are
    // already settled, since the loop above stopped them or took them over.
    previewEnd.Cancel();
    // The handles are captured by value, as the locals are gone when the timer fires, and each is
    // tested again at that time.
    previewEnd = After(kAttackHeld, [animator, trails] {
        if (animator) animator->SetInteger("Attack", 0);
        for (const Handle<TrailRenderer>& trail : trails)
            if (trail) trail->emitting = false;
    });
}

void Moves_Custom::ShowSelected() {
    // FillRow made one card for each move, so a card's number is also its place in the row.
    for (int card = 0; card < moveButtons->Count(); ++card)
        moveButtons->Redraw(card, Face(card, card == Selected_StandupBtn));
    // False only for an empty row, as FillRow starts the selection at 0 and a press is checked
    // against the row. Nothing past the return below may run then, because it reads the selected
    // move.
    const bool any = Selected_StandupBtn < static_cast<int>(row.size());
    panel.name->Owner().SetActive(any);
    if (!any) {
        ShowAll({UpgradeBtnGO, Max_Upgrade_GO}, false);
        return;
    }
    const Moves& move = row[Selected_StandupBtn];
    // A template fighter's instant knock-outs are barred while its career is in the streets.
    InstantMoves_BlockerGO->SetActive(!MY_OwnFighters_Bool && (move.instantKO || move.instantKND) &&
                                      StreetCareer(Stores(), Script_Prefab_Player1->Name));
    // Read from the store at each redraw, so a raised level shows at once. SelectedLevel hands out
    // this same value.
    load_Level_Move_Int = StoredLevel(move);
    const BarScale scale{Max_Base_Damage, Max_Base_StaminaCost, Max_KnockoutValueF};
    const float damage =
        ShownDamage(move.BaseDamage, *Script_Prefab_Player1, LevelFactor(moveUpgradeMultiplier, load_Level_Move_Int));
    panel.Show(move, load_Level_Move_Int, damage, scale);
    const int upgradePrice = UpgradePrice(load_Level_Move_Int);
    GoldPrice_Move_StylePanel->Ask(upgradePrice, std::to_string(upgradePrice));
    // Has to follow panel.Show, which writes the damage and the level that are blanked here.
    if (IsClinch(move)) {
        panel.damage->SetText("");
        panel.level->SetText("");
        ShowAll({UpgradeBtnGO, Max_Upgrade_GO}, false);
        return;
    }
    // The two conditions are opposites, so the upgrade button and the top-level sign never show
    // together.
    UpgradeBtnGO->SetActive(load_Level_Move_Int < kTopMoveLevel);
    Max_Upgrade_GO->SetActive(load_Level_Move_Int >= kTopMoveLevel);
}

void Moves_Custom::UpgradeMove() {
    // While the ground page is open, the selection still points into the stand-up row, and an
    // upgrade would raise a move that is not in view.
    if (GroundBool || !Script_Prefab_Player1) return;
    if (Selected_StandupBtn >= static_cast<int>(row.size())) return;
    const Moves& move = row[Selected_StandupBtn];
    const Slot<int> stored = kMoveLevel(Stores(), Script_Prefab_Player1->Name, move.Name);
    // A missing record counts as level 1, and so does a stored 0, so the first upgrade writes
    // level 2.
    const int level = std::max(stored.Find().value_or(1), 1);
    // The checks keep this order: a clinch never, then the Gold, then the top level.
    const Offer offer{
        .item = Script_Prefab_Player1->Name + "/" + move.Name,
        .prices = {{Currency::Gold, UpgradePrice(level)}},
        .forSale = !IsClinch(move),
        .grant = [&, level](Storage&) { stored.Set(level + 1); },
        .upload = CloudChannel::Equipment,
        .stepped = true,
    };
    // When this check fails, the level test is passed over and the receipt of Buy picks the
    // answer. A player short of Gold is thus told so even at the top level.
    Receipt receipt = Check(Stores(), offer);
    if (receipt && level >= kTopMoveLevel) return refused();
    receipt = Buy(GetWorld(), offer);
    if (Declined(receipt, refused, goldShort)) return;
    // The grant has stored the new level by now, so the redraw shows its damage and next price
    // before the upgraded actions run.
    ShowSelected();
    upgraded();
}

void Moves_Custom::Buy_New_Style() {
    if (!Script_Prefab_Player1 || !MY_OwnFighters_Bool) return;
    const Fighting_Styles& style = AllStyles(Service<Resources>())[StyleCounterInt];
    const std::string fighter = Script_Prefab_Player1->Name;
    const bool online = Multiplayerbool;
    // Both callbacks capture locals by reference, so the offer must not be kept beyond this call.
    const Offer offer{
        .item = fighter + "/" + style.FightingStyle,
        .prices = {{Currency::Silver, style.SilverPrice}},
        .grant =
            [&](Storage& stores) {
                (online ? kOwnedOnlineStyle : kOwnedStyle)(stores, fighter, style.FightingStyle)
                    .Set(style.FightingStyle);
            },
        .owned = [&](Storage&) { return Owns(style); },
        .upload = CloudChannel::Equipment,
    };
    const Receipt receipt = Buy(GetWorld(), offer);
    // Tested ahead of the general failure, so buying a style again is neither refused nor
    // celebrated.
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    // The style now counts as owned, so this redraw also saves it as the fighter's style: to buy
    // it is to wear it.
    ShowStyle();
    styleBought();
}

// GroundBool changes together with the page, because UpgradeMove goes by it.
void Moves_Custom::ActivateStandup() {
    GroundBool = false;
    GroundMovesGO->Hide();
    StandupMovesGO->Show();
}

void Moves_Custom::ActivateGround() {
    GroundBool = true;
    StandupMovesGO->Hide();
    GroundMovesGO->Show();
}

void Moves_Custom::ShowTab(int tab) {
    // The tabs show the page; only the ground page stops the upgrades.
    GroundBool = tab == 1;
}

RC_COMPONENT(GroundMoves) {
    RC_FIELDS(moveButtons, panel, GoldPrice_Move, UpgradeBtnGO, Max_Upgrade_GO);
    RC_OPERATIONS(Move_StandUp_Btn_Pressed);
}

// The moves, the name and the stock fighter must be set before any card is drawn: Level reads the
// name, and the press on the first card reads the other two.
void GroundMoves::ShowStyle(const Fighting_Styles& style, const std::string& fighter) {
    moves = style.Ground_List;
    fighterName = fighter;
    stock = FighterTemplate(Service<Resources>(), fighter);
    List<CardFace> faces;
    for (const Moves& move : moves) faces.push_back(FaceOf(move, false, Level(move), kGroundPicture));
    moveButtons->Fill(faces);
    Move_StandUp_Btn_Pressed(0);
}

// Ground moves share the kMoveLevel record with the stand-up ones, and likewise start at level 1.
int GroundMoves::Level(const Moves& move) const {
    return kMoveLevel(Stores(), fighterName, move.Name).Find().value_or(1);
}

void GroundMoves::Move_StandUp_Btn_Pressed(int ButtonInt) {
    if (ButtonInt < 0 || ButtonInt >= static_cast<int>(moves.size())) return;
    for (int card = 0; card < moveButtons->Count(); ++card)
        moveButtons->Redraw(card, FaceOf(moves[card], card == ButtonInt, Level(moves[card]), kGroundPicture));
    const Moves& move = moves[ButtonInt];
    const int level = Level(move);
    // Price and damage follow the ground moves' own rules, not the UpgradePrice and LevelFactor of
    // the stand-up row.
    GoldPrice_Move->Ask(GroundUpgradePrice(level), std::to_string(GroundUpgradePrice(level)));
    // The empty braces leave the bars to BarScale's default values.
    panel.Show(move, level, ShownDamage(move.BaseDamage, stock, GroundLevelFactor(level)), {});
    UpgradeBtnGO->SetActive(level < kTopMoveLevel);
    Max_Upgrade_GO->SetActive(level >= kTopMoveLevel);
}

}  // namespace game
