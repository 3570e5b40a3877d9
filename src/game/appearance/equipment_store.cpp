/*
 * Runs the gear store as two shelves, gloves and shorts, which share one set of methods and differ
 * only in the fields that kShelves wires to them. OnStart lists what is for sale. From then on
 * `listed` keeps its positions, which the grid cards and `picked` count by, while `available`
 * shrinks with purchases and feeds the swipe view. A step or a tap records the item in `tried` and
 * calls Dress, which lays it over the fighter's own look without storing it. A successful purchase
 * from either view goes through Sold, which brings both views back into agreement.
 */
#include "game/appearance/equipment_store.h"

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/appearance/customization.h"
#include "game/appearance/look_stores.h"
#include "game/appearance/skin_script.h"
#include "game/backend/database_first_session_manager.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"

namespace game {
namespace {

/// What each shelf's fields are, by the store's own crossed names.
struct ShelfWiring {
    ItemKind kind;
    Handle<ItemCard> Gloves_Store::*card;
    Handle<Text> Gloves_Store::*count;
    Handle<ItemGrid> Gloves_Store::*grid;
    Handle<Object> Gloves_Store::*buyButton;
    Handle<Text> Gloves_Store::*reputation;
    Handle<Text> Gloves_Store::*swipedReputation;
    List<Handle<Object>> Gloves_Store::*show;
    List<Handle<Object>> Gloves_Store::*hide;
};

// The order is fixed: entry 0 is the gloves and entry 1 the shorts, to match kGloves and kShorts,
// because one shelf number indexes both this table and `shelves`.
const std::array<ShelfWiring, 2> kShelves{{
    {ItemKind::Gloves, &Gloves_Store::glovesCard, &Gloves_Store::glovesCount, &Gloves_Store::shortsSlotGrid,
     &Gloves_Store::shortsButton, &Gloves_Store::Short_Reputation_Text, &Gloves_Store::Short_Reputation_Text_Panel,
     &Gloves_Store::Show, &Gloves_Store::Hide},
    {ItemKind::Shorts, &Gloves_Store::shortsCard, &Gloves_Store::shortsCount, &Gloves_Store::glovesSlotGrid,
     &Gloves_Store::glovesButton, &Gloves_Store::Gloves_Reputation_Text, &Gloves_Store::Gloves_Reputation_Text_Panel,
     &Gloves_Store::ShowShorts, &Gloves_Store::HideShorts},
}};

/// The preview's camera closer in and aimed at the chest, for a look at gloves.
constexpr float kCloseFactor = 0.5f;
constexpr float kChestHeight = 1.3f;

// The :g format drops trailing zeros, so 3.0 reads "+3" and 2.5 reads "+2.5".
std::string ReputationLine(const SkinScript& item) {
    return fmt::format("+{:g}", item.Reputation);
}

}  // namespace

RC_COMPONENT(Gloves_Store) {
    RC_FIELDS(eqFighter, glovesCard, shortsCard, shortsSlotGrid, glovesSlotGrid, shortsButton, glovesButton, bought,
              refused, goldShort);
    // The handles listed here are tested before use. The preview, the cards and the grids are
    // dereferenced without a test, so a scene has to set them.
    RC_OPTIONAL(MultiplayerBool, MuayThaiBool, eqFighterCam, glovesCount, shortsCount, Short_Reputation_Text,
                Gloves_Reputation_Text, Short_Reputation_Text_Panel, Gloves_Reputation_Text_Panel, purchasePanel,
                purchasedItem, purchasedName, Show, Hide, ShowShorts, HideShorts, openedOnline, onlineRefresh);
    RC_OPERATIONS(SwipeLeftGloves, SwipeRightGloves, SwipeLeftShorts, SwipeRightShorts, TapSpecificGloves,
                  TapSpecificShorts, ChangeVisualStore, BuyThisGloves, BuyThisGloves2, BuyThisGlovesSpecific,
                  BuyThisShortsSpecific, DisablePanelBuyButtons, ZoomIn, ZoomOut, OpenMiniGoldShop);
}

// Nothing is cached: Dress and BuyPicked each ask again, so they follow the fighter under edit at
// that moment.
std::string Gloves_Store::Fighter() {
    return EditedFighter(Stores(), MultiplayerBool);
}

void Gloves_Store::OnWake() {
    // The flag is only raised here, so a scene that sets it itself keeps it. It has to be settled
    // before OnStart, which dresses the fighter and runs openedOnline by it.
    if (OnOnlineScreens(Stores())) MultiplayerBool = true;
}

void Gloves_Store::OnStart() {
    const OwnedItems owned(Stores());
    for (int shelf = 0; shelf < 2; ++shelf) {
        Shelf& s = shelves[shelf];
        const ItemKind kind = kShelves[shelf].kind;
        s = {};
        // The second gear style sells its gloves alone; the first sells both kinds, each without the other style's.
        const bool sold = !MuayThaiBool || kind == ItemKind::Gloves;
        // The name must not be empty because grid taps, the preview and the fighter's worn tag all
        // refer to an item by name.
        for (const Handle<SkinScript>& item : Catalogue(GetWorld(), kind))
            if (sold && item && !item->AvaibleByStart && !item->NotInStore && !item->NameString.empty() &&
                item->MuayThai == MuayThaiBool && !owned.Owns(kind, item->NameString))
                s.listed.push_back(item);
        s.available = s.listed;
        List<CardFace> faces;
        for (const Handle<SkinScript>& item : s.listed)
            faces.push_back({.caption = item->NameString, .picture = item->IconName(), .price = ShownPrice(*item)});
        (this->*kShelves[shelf].grid)->Fill(faces);
        ArmBuyButton(shelf, false);
        // The swipe view opens on the last item, so that the first step right shows the first. The preview keeps
        // the fighter's own kit until the player looks at something.
        s.swiped = std::max(0, s.available.Count() - 1);
        ShowSwiped(shelf);
    }
    // Taken before any zoom, since ZoomIn and ZoomOut both work from this position.
    if (eqFighterCam) wholeView = eqFighterCam->LocalPosition();
    Dress();
    if (MultiplayerBool) openedOnline();
}

Handle<SkinScript> Gloves_Store::Shown(ItemKind kind) const {
    const Shelf& s = ShelfOf(kind);
    // A lone remaining item counts as not shown, in line with SoldOut and BuySwiped.
    return s.available.Count() >= 2 && s.available.HasIndex(s.swiped) ? s.available[s.swiped] : nullptr;
}

Handle<SkinScript> Gloves_Store::Picked(ItemKind kind) const {
    const Shelf& s = ShelfOf(kind);
    // No range check is needed: `picked` is set only to a position found in `listed`, and `listed`
    // does not shrink after OnStart.
    return s.picked ? s.listed[*s.picked] : nullptr;
}

void Gloves_Store::Step(int shelf, int direction) {
    Shelf& s = shelves[shelf];
    const int count = s.available.Count();
    if (count < 2) return SoldOut(shelf);
    // Adding count before the second remainder keeps a step left from going negative: from 0 of 5,
    // -1 % 5 is -1, plus 5 is 4, the last item. A step right from 4 gives 5 % 5, so 0.
    s.swiped = ((s.swiped + direction) % count + count) % count;
    ShowSwiped(shelf);
    s.tried = s.available[s.swiped]->NameString;
    Dress();
}

void Gloves_Store::ShowSwiped(int shelf) {
    const Shelf& s = shelves[shelf];
    const ShelfWiring& wiring = kShelves[shelf];
    if (s.available.Count() < 2) return SoldOut(shelf);
    // `swiped` is in range here: OnStart, Step and Sold each leave it inside `available` whenever
    // that holds two items or more.
    const SkinScript& item = *s.available[s.swiped];
    (this->*wiring.card)->Show({.caption = item.NameString, .picture = item.IconName(), .price = ShownPrice(item)});
    if (const Handle<Text>& count = this->*wiring.count)
        count->SetText(fmt::format("{}/{}", s.swiped + 1, s.available.Count()));
    if (const Handle<Text>& reputation = this->*wiring.swipedReputation) reputation->SetText(ReputationLine(item));
}

// Changes visibility alone. There is no way back from it in this class, and none is needed, since
// `available` only shrinks once the store has opened.
void Gloves_Store::SoldOut(int shelf) {
    // One item left is no choice to step through: it stays in the grid.
    for (const Handle<Object>& object : this->*kShelves[shelf].show)
        if (object) object->Show();
    for (const Handle<Object>& object : this->*kShelves[shelf].hide)
        if (object) object->Hide();
}

void Gloves_Store::ChangeVisualStore(const std::string& type, int position) {
    const int shelf = type == "SHORTS" ? kGloves : type == "GLOVES" ? kShorts : -1;
    // The position counts in `listed`, so a card keeps its number after cards before it are
    // bought. An unknown type gives -1 and is ignored.
    if (shelf < 0 || !shelves[shelf].listed.HasIndex(position)) return;
    TapSpecific(shelf, shelves[shelf].listed[position]->NameString);
}

void Gloves_Store::TapSpecific(int shelf, const std::string& name) {
    Shelf& s = shelves[shelf];
    const ShelfWiring& wiring = kShelves[shelf];
    const auto found =
        std::ranges::find(s.listed, name, [](const Handle<SkinScript>& item) { return item->NameString; });
    if (found == s.listed.end()) return;
    const int index = static_cast<int>(found - s.listed.begin());
    // A bought item's card is gone; nothing else can pick it.
    if (!(this->*wiring.grid)->CardOf(index)) return;
    // The earlier pick is redrawn without its mark, so that a grid shows one selected card at a
    // time. Tapping the same card again skips this.
    if (s.picked && *s.picked != index) {
        const SkinScript& before = *s.listed[*s.picked];
        (this->*wiring.grid)
            ->Redraw(*s.picked,
                     {.caption = before.NameString, .picture = before.IconName(), .price = ShownPrice(before)});
    }
    s.picked = index;
    const SkinScript& item = **found;
    (this->*wiring.grid)
        ->Redraw(index,
                 {.caption = item.NameString, .picture = item.IconName(), .price = ShownPrice(item), .selected = true});
    if (const Handle<Text>& reputation = this->*wiring.reputation) reputation->SetText(ReputationLine(item));
    if (const Handle<Object>& button = this->*wiring.buyButton) {
        const std::optional<CurrencyAmount> price = ShownPrice(item);
        if (const auto priced = button->Get<PriceButton>(); priced && price)
            priced->Ask(*price, std::to_string(price->amount));
    }
    ArmBuyButton(shelf, true);
    // The grid and the swipe view write the same field, so the preview wears whichever item of
    // this kind was looked at last.
    s.tried = name;
    Dress();
}

// Besides OnStart, a tap and a sale, DisablePanelBuyButtons comes through here too, so the button
// and its price parts change together.
void Gloves_Store::ArmBuyButton(int shelf, bool armed) {
    const Handle<Object>& button = this->*kShelves[shelf].buyButton;
    if (!button) return;
    if (const auto control = button->Get<Button>()) control->SetInteractable(armed);
    // A price shows only while there is something picked to pay for.
    for (const char* part : {"Price", "Currency"})
        if (const Handle<Object> shown = button->Find(part)) shown->SetActive(armed);
}

// The picks themselves stay, as does the preview; the next tap on a card arms that grid's button
// again.
void Gloves_Store::DisablePanelBuyButtons() {
    ArmBuyButton(kGloves, false);
    ArmBuyButton(kShorts, false);
}

void Gloves_Store::BuySwiped(int shelf) {
    Shelf& s = shelves[shelf];
    // A swipe list of one shows nothing, and nothing is bought from it.
    if (s.available.Count() < 2 || !s.available.HasIndex(s.swiped)) return;
    // The bought item makes way for the next, which the second tap of a double tap must not buy.
    const double now = GetWorld().Time().RealNow();
    // The time is shared by both shelves, so buying gloves also holds back a swipe purchase of
    // shorts for kDoubleTapSeconds. It is recorded only on success, so a refused purchase can be
    // tried again at once.
    if (now - lastSwipePurchaseAt < kDoubleTapSeconds) return;
    // Held by value: Sold erases this entry from `available`, and a reference into the list would
    // then name the next item.
    const Handle<SkinScript> item = s.available[s.swiped];
    // No wearing step is passed, unlike in BuyPicked, so the fighter's file keeps what he wore.
    const Receipt receipt = BuyGoldFirst(GetWorld(), kShelves[shelf].kind, *item, refused, goldShort);
    if (!receipt) return;
    lastSwipePurchaseAt = now;
    Sold(shelf, item);
    bought();
    if (MultiplayerBool) onlineRefresh();
}

void Gloves_Store::BuyPicked(int shelf) {
    Shelf& s = shelves[shelf];
    if (!s.picked) return;
    const Handle<SkinScript> item = s.listed[*s.picked];
    const std::string fighter = Fighter();
    const ItemKind kind = kShelves[shelf].kind;
    // The last argument dresses the fighter as part of the purchase: it writes the item's name to
    // the worn tag through the storage that BuyGoldFirst hands it.
    const Receipt receipt = BuyGoldFirst(GetWorld(), kind, *item, refused, goldShort, [&](Storage& stores) {
        FighterFile(stores, fighter).Set(InfoOf(kind).wornTag, item->NameString);
    });
    if (!receipt) return;
    // The fighter's file changed too: his record carries what he wears.
    Database_FirstSessionManager::Instance(GetWorld()).Upload({CloudChannel::Fighters});
    Sold(shelf, item);
    if (purchasePanel) purchasePanel->Show();
    if (purchasedItem) purchasedItem->SetPicture(item->IconName());
    if (purchasedName) purchasedName->SetText(item->NameString);
    // Runs after Sold, so whatever listens finds the item already gone from both views.
    bought();
    if (MultiplayerBool) onlineRefresh();
}

void Gloves_Store::Sold(int shelf, const Handle<SkinScript>& item) {
    Shelf& s = shelves[shelf];
    const ShelfWiring& wiring = kShelves[shelf];
    const auto listed = std::ranges::find(s.listed, item);
    // The card is dropped by its place in `listed`, which itself stays whole so that the other
    // cards keep their positions.
    if (listed != s.listed.end()) (this->*wiring.grid)->Drop(static_cast<int>(listed - s.listed.begin()));
    // The item may have been picked in the grid and then bought from the swipe view; the pick must
    // go, or the grid's button would offer it again. A pick of another item survives.
    if (s.picked && s.listed[*s.picked] == item) {
        s.picked.reset();
        ArmBuyButton(shelf, false);
        if (const Handle<Text>& reputation = this->*wiring.reputation) reputation->SetText("");
    }
    const auto available = std::ranges::find(s.available, item);
    if (available == s.available.end()) return;
    const int index = static_cast<int>(available - s.available.begin());
    s.available.erase(available);
    // What the view showed stays on show; the bought item's place goes to the one after it.
    if (index < s.swiped) --s.swiped;
    // Take A, B, C, D with C shown, at 2. Buying A moves it to 1, still C. Buying C leaves 2, now
    // D. Buying D while it is shown at 3 leaves three items, so the view wraps to 0.
    if (s.swiped >= s.available.Count()) s.swiped = 0;
    if (s.available.Count() < 2) return SoldOut(shelf);
    ShowSwiped(shelf);
}

void Gloves_Store::ZoomIn() {
    // Worked out from the recorded view and not from the current position, so a second call comes
    // no closer: a depth of 4 becomes 2 each time.
    if (eqFighterCam) eqFighterCam->SetLocalPosition({wholeView.x, kChestHeight, wholeView.z * kCloseFactor});
}

void Gloves_Store::ZoomOut() {
    if (eqFighterCam) eqFighterCam->SetLocalPosition(wholeView);
}

void Gloves_Store::Dress() {
    const std::string fighter = Fighter();
    // A fighter without a template cannot be dressed, so the preview is left as it was.
    if (!FindFighterTemplate(Service<Resources>(), fighter)) return;
    FighterStats look = LoadOwnFighter(GetWorld(), fighter);
    // Both shelves are applied each time, so trying on shorts keeps the gloves that are being
    // tried. An empty `tried` leaves the fighter's own item.
    for (int shelf = 0; shelf < 2; ++shelf)
        if (!shelves[shelf].tried.empty()) look.*InfoOf(kShelves[shelf].kind).worn = shelves[shelf].tried;
    Object& model = eqFighter->Show(look);
    // The models share one modelled height, so a fighter a tenth taller is scaled by 1.1 on all
    // axes. A height of zero leaves the scale alone.
    if (look.Height > 0) model.SetLocalScale(Vec3(look.Height / kModelledHeight));
}

}  // namespace game
