/*
 * Sells custom moves and equips the bought ones, for the fighter named by the career key or,
 * online, by the multiplayer key. What is owned, equipped or levelled lives in per-fighter
 * records, which both components read again when they refresh; their lists hold only pointers to
 * the move templates. The store rebuilds its offers in RefreshCustomoves and draws one in
 * RefreshMove, while the inventory builds its list in UpdateMoves and draws in SelectCustomMove.
 * After a purchase or a change of equipment they call CheckFighterMoves on the moves screen.
 */
#include "game/moves/custom_moves.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/bout_keys.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/moves/move_records.h"
#include "game/moves/moves_declare.h"
#include "game/moves/purchase_records.h"

namespace game {
namespace {

// Both components keep pointers into this vector, so it must stay in place as long as their lists
// do.
const std::vector<Moves>& Templates(engine::World& world) {
    return StandUpMoveTemplates(world.Service<Resources>());
}

}  // namespace

RC_COMPONENT(CustomMovesStore) {
    RC_FIELDS(MultiplayerBool, MC, offer, moveIcon, figures, movePrice, uiBlocker, uiBlockerCM, uiBlockerCF,
              allMovesPurchased, bought, refused, goldShort);
    RC_OPTIONAL(previewButton, boughtNote);
    RC_OPERATIONS(RefreshCustomoves, SwitchMove, PurchaseMove, PreviewAttack);
}

std::string CustomMovesStore::MovesOwner() const {
    return MultiplayerBool ? kMultiplayerFighter(Stores()).Get() : kCareerFighter(Stores()).Get();
}

void CustomMovesStore::OnStart() {
    RefreshCustomoves();
}

void CustomMovesStore::RefreshCustomoves() {
    const std::string owner = MovesOwner();
    yourFighter = owner == (MultiplayerBool ? kMyOnlineFighter : kMyLightweight);
    uiBlockerCF->SetActive(!yourFighter);
    // A career without a stage record does not count as street.
    const Slot<int> stage = CareerFile(Stores(), owner).Stage();
    // The store still counts the first ring stage as street, as the fight set-up's later checks do.
    brawlingCareer = !MultiplayerBool && stage.Exists() && stage.Get() <= kFirstRingStage;
    const auto ownedByOwner = [&](const Moves& move) { return kPurchasedMove(Stores(), owner, move.Name).Exists(); };
    purchasableCustomMoves = CustomOffers(Templates(GetWorld()), ownedByOwner, brawlingCareer);
    RefreshMove();
}

void CustomMovesStore::SwitchMove(std::string side) {
    if (side != "Right" && side != "Left") return;
    currentMoveCounter =
        StepOffer(currentMoveCounter, side == "Right" ? 1 : -1, static_cast<int>(purchasableCustomMoves.size()));
    RefreshMove();
}

// RefreshMove clamps the position after each change of the list or the position, so the index
// needs no check here.
const Moves* CustomMovesStore::Offered() const {
    return currentMoveCounter ? purchasableCustomMoves[*currentMoveCounter] : nullptr;
}

void CustomMovesStore::RefreshMove() {
    // A list that has shrunk keeps the offer on its last move; with nothing left there is no offer at all.
    currentMoveCounter = ClampOffer(currentMoveCounter, static_cast<int>(purchasableCustomMoves.size()));
    const Moves* move = Offered();
    offer->SetActive(move != nullptr);
    allMovesPurchased->SetActive(move == nullptr);
    if (!move) return;
    if (previewButton) previewButton->SetActive(static_cast<bool>(MC->Player1GO));

    // The store sells for the fighter's own style only: it is closed while the moves screen shows another.
    const std::string style = FighterFile(Stores(), MovesOwner())[fighter_tag::kFightingStyleName].Get();
    uiBlocker->SetActive(MC->Fighting_Style_Text->text != style);
    moveIcon->SetPicture("MoveSprites/" + move->Name);
    movePrice->Ask(move->Price, std::to_string(move->Price));
    const FighterStats* fighter = MC->Script_Prefab_Player1.get();
    // With no fighter on the moves screen the plain base damage is shown.
    const float damage = fighter ? ShownDamage(move->BaseDamage, *fighter, kOfferLevelFactor) : move->BaseDamage;
    figures.Show(*move, 1, damage, {});
    figures.level->SetText("");
    if (figures.stamina) figures.stamina->SetText(FormatFixed(move->staminaDrain, 0));
    if (figures.knockout) figures.knockout->SetText(FormatFixed(move->KnockoutValue, 1));
    uiBlockerCM->SetActive(move->notBrawling && brawlingCareer);
}

void CustomMovesStore::PurchaseMove() {
    const Moves* move = Offered();
    // Tested here too, so that the sale does not depend on uiBlockerCF covering the button.
    if (!move || !yourFighter) return;
    // The bought move makes way for the next offer, which the second tap of a double tap must not buy.
    const double now = GetWorld().Time().RealNow();
    if (now - lastPurchaseAt < kDoubleTapSeconds) return;
    const std::string owner = MovesOwner();
    const std::string name = move->Name;
    // The lambdas hold owner and name by reference, so this offer must not outlive the call.
    // SetIfAbsent leaves a record that already exists as it is.
    const Offer purchase{
        .item = owner + "/" + name,
        .prices = {{Currency::Gold, move->Price}},
        .grant =
            [&](Storage& stores) {
                kPurchasedMove(stores, owner, name).SetIfAbsent(name);
                kEquippedMove(stores, owner, name).SetIfAbsent(name);
            },
        .owned = [&](Storage& stores) { return kPurchasedMove(stores, owner, name).Exists(); },
        .upload = CloudChannel::Equipment,
    };
    const Receipt receipt = Buy(GetWorld(), purchase);
    if (Declined(receipt, refused, goldShort)) return;
    // Set only after a sale, so a declined tap can be repeated at once.
    lastPurchaseAt = now;
    // The move now has its purchase record, so the rebuilt list drops it before the moves screen
    // is told.
    RefreshCustomoves();
    MC->CheckFighterMoves();
    if (boughtNote) boughtNote->Show(name);
    bought();
}

void CustomMovesStore::PreviewAttack() {
    if (const Moves* move = Offered()) MC->Preview(*move);
}

RC_COMPONENT(CustomMovesInventory) {
    RC_FIELDS(multiplayer, MC, slots, details, figures, equipText, nothingOwned, changed);
    RC_OPERATIONS(UpdateMoves, SelectCustomMove, EquipUnequipMove);
}

std::string CustomMovesInventory::MovesOwner() const {
    return multiplayer ? kMultiplayerFighter(Stores()).Get() : kCareerFighter(Stores()).Get();
}

// The slot must be a valid index into the owned moves, as it is not checked here. A move with no
// level record counts as level 1.
CardFace CustomMovesInventory::FaceOf(int slot, bool selected) const {
    const Moves& move = *owned[slot];
    return {.caption = move.Name,
            .picture = "MoveSprites/" + move.Name,
            .equipped = kEquippedMove(Stores(), MovesOwner(), move.Name).Exists(),
            .selected = selected,
            .note = std::to_string(kMoveLevel(Stores(), MovesOwner(), move.Name).Find().value_or(1))};
}

void CustomMovesInventory::OnEnable() {
    UpdateMoves();
}

void CustomMovesInventory::UpdateMoves() {
    const std::string owner = MovesOwner();
    owned.clear();
    List<CardFace> faces;
    for (const Moves& move : Templates(GetWorld())) {
        // Moves without a price stay out of the list even if they have a purchase record.
        if (move.Price <= 0 || !kPurchasedMove(Stores(), owner, move.Name).Exists()) continue;
        // Added before FaceOf, which looks the move up in this list. Cards and moves grow
        // together, so card n shows owned[n].
        owned.push_back(&move);
        faces.push_back(FaceOf(static_cast<int>(owned.size()) - 1, false));
    }
    slots->Fill(faces);
    nothingOwned->SetActive(owned.empty());
    details->SetActive(!owned.empty());
    // Keeps the selection in range when the list shrinks: position 4 with three moves left becomes
    // 2. The test for an empty list matters because the clamp's upper bound would then be -1,
    // below its lower one.
    if (!owned.empty()) SelectCustomMove(std::clamp(currentMoveID, 0, static_cast<int>(owned.size()) - 1));
}

void CustomMovesInventory::SelectCustomMove(int slot) {
    if (slot < 0 || slot >= static_cast<int>(owned.size())) return;
    currentMoveID = slot;
    const Moves& move = *owned[slot];
    const std::string owner = MovesOwner();
    const int level = kMoveLevel(Stores(), owner, move.Name).Find().value_or(1);
    const bool equipped = kEquippedMove(Stores(), owner, move.Name).Exists();
    // The whole grid is drawn again, since the old selection has to lose its mark as the new one
    // gains it.
    for (int card = 0; card < slots->Count(); ++card) slots->Redraw(card, FaceOf(card, card == slot));
    equipText->SetText(equipped ? "UNEQUIP" : "EQUIP");
    const FighterStats* fighter = MC->Script_Prefab_Player1.get();
    const float damage =
        fighter ? ShownDamage(move.BaseDamage, *fighter, LevelFactor(MC->moveUpgradeMultiplier, level)) : 0.0f;
    figures.Show(move, level, damage, {MC->Max_Base_Damage, MC->Max_Base_StaminaCost, MC->Max_KnockoutValueF});
}

void CustomMovesInventory::EquipUnequipMove() {
    // With nothing owned, position and size are both 0, so this returns.
    if (currentMoveID >= static_cast<int>(owned.size())) return;
    // A move is equipped when this record exists, whatever its value, so taking the move off
    // deletes it.
    const Slot<std::string> tag = kEquippedMove(Stores(), MovesOwner(), owned[currentMoveID]->Name);
    if (tag.Exists())
        tag.Delete();
    else
        tag.Set(owned[currentMoveID]->Name);
    // Reads the record again for the card and the button caption, so it has to follow the write.
    SelectCustomMove(currentMoveID);
    MC->CheckFighterMoves();
    changed();
}

}  // namespace game
