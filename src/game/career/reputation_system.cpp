/*
 * Sells the next item of a reputation ladder to the career fighter and adds up his total
 * reputation. A ladder is a list of items and the fighter's stored level is his place in it, so a
 * purchase raises that level by one. BuyRepItem goes through Buy and then runs both refreshes, the
 * first for the store's widgets and the second for the total. The fighter and his levels are read
 * from the store at each call, while the ladders are built once in OnStart.
 */
#include "game/career/reputation_system.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "game/appearance/owned_items.h"
#include "game/career/belt_fight_system.h"
#include "game/career/career.h"
#include "game/core/bout_keys.h"
#include "game/economy/account_records.h"
#include "game/economy/reputation.h"
#include "game/economy/shop.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/roster.h"

namespace game {

RC_COMPONENT(ReputationSystem) {
    RC_FIELDS(hub, buyButtons, topMarks, itemIcons, itemNames, listPrices, listReputations, specialRepGrid,
              specialRepOffer_NoItemPanel, congratsPanel, purchasedItem, purchasedName, purchasedReputation,
              reputationValues, bought, refused, shortOfGold);
    RC_OPTIONAL(belts);
    RC_OPERATIONS(BuyRepItem, RefreshReputationItemStore, RefreshReputation);
}

RC_COMPONENT(SpecialRepEntry) {
    RC_FIELDS(ItemName, ItemIcon, RepAmount);
}

void SpecialRepEntry::Fill(const SpecialRepLine& line) {
    ItemName->SetText(line.name);
    RepAmount->SetFormat("+{0}", line.reputation);
    // Granted items come without an icon, so the picture is hidden for them.
    ItemIcon->Owner().SetActive(!line.icon.empty());
    if (!line.icon.empty()) ItemIcon->SetIcon(line.icon);
}

namespace {

// The position in this array is also the index into the widget lists, so the order has to match
// the one in which the scene fills them.
constexpr std::array kShownLadders{Ladder::Agent, Ladder::Social, Ladder::House, Ladder::Vehicle};

const engine::List<const ReputationItem*>& Of(const Ladders& ladders, Ladder ladder) {
    return ladders[static_cast<size_t>(ladder)];
}

}  // namespace

void ReputationSystem::OnStart() {
    // Both refreshes read the ladders, so these have to be built first.
    ladders = BuildLadders(ReputationCatalogue(GetWorld()));
    RefreshReputationItemStore();
    RefreshReputation();
}

std::string ReputationSystem::Fighter() const {
    return kCareerFighter(Stores()).Get();
}

int ReputationSystem::LevelOn(Ladder ladder) const {
    return ReputationLevelsFile(Stores(), Fighter()).Get<int>(LevelTagOf(ladder));
}

void ReputationSystem::RefreshReputationItemStore() {
    for (int shown = 0; shown < static_cast<int>(kShownLadders.size()); ++shown) {
        const Ladder ladder = kShownLadders[shown];
        const int level = LevelOn(ladder);
        const ReputationItem* item = OfferedAt(Of(ladders, ladder), level);
        // A ladder with nothing to offer keeps what its widgets show. Only listPrices is tested
        // for length, so the other lists need as many entries.
        if (!item || !listPrices.HasIndex(shown)) continue;
        listPrices[shown]->Ask(item->cost, FormatThousands(item->cost));
        listReputations[shown]->SetFormat("+{0}", item->reputation);
        itemNames[shown]->SetText(item->itemName);
        itemIcons[shown]->SetIcon(item->icon);
        const bool top = AtTop(Of(ladders, ladder), level);
        buyButtons[shown]->SetActive(!top);
        topMarks[shown]->SetActive(top);
    }

    const std::vector<SpecialRepLine> special = SpecialItems();
    specialRepGrid->Fill<SpecialRepEntry>(special);
    specialRepOffer_NoItemPanel->SetActive(special.empty());
}

// Collects two kinds of items: those of the special ladder, stored under their own names, and
// granted ones, stored under numbered slots. The reputation of either is stored under the same tag
// with a suffix.
std::vector<SpecialRepLine> ReputationSystem::SpecialItems() const {
    std::vector<SpecialRepLine> lines;
    const SaveFile special = ReputationItemsFile(Stores(), Fighter());
    const auto reputationOf = [&](const std::string& tag) {
        return special.Get<int>(tag + std::string(kItemReputationSuffix));
    };
    const engine::List<const ReputationItem*>& offers = Of(ladders, Ladder::Special);
    // Starts at 1 because entry 0 stands for level 0, before the first purchase; BuyRepItem never
    // sells it.
    for (int entry = 1; entry < offers.Count(); ++entry)
        if (special.Has(offers[entry]->itemName))
            lines.push_back({offers[entry]->itemName, offers[entry]->icon, reputationOf(offers[entry]->itemName)});
    for (int slot = 0; slot < kGrantedItemSlots; ++slot) {
        const std::string tag = GrantedItemTag(slot);
        if (special.Has(tag)) lines.push_back({special.Get<std::string>(tag), "", reputationOf(tag)});
    }
    return lines;
}

void ReputationSystem::BuyRepItem(int type) {
    // An unknown ladder buys nothing and only brings the display up to date.
    if (type < 0 || type >= kLadderCount) return RefreshReputationItemStore(), RefreshReputation();
    // A second tap lands while the last purchase is still being shown, and must not buy the item after it.
    if (congratsPanel->ActiveSelf()) return;
    const Ladder ladder = static_cast<Ladder>(type);
    const engine::List<const ReputationItem*>& items = Of(ladders, ladder);
    const std::string fighter = Fighter();
    const int level = LevelOn(ladder);
    if (AtTop(items, level)) {
        // The top of the House and the special ladder is refused aloud; the other ladders hide their button there.
        if (ladder == Ladder::House || ladder == Ladder::Special) refused();
        return;
    }
    // The test for the top above keeps this index inside the list.
    const ReputationItem& item = *items[level + 1];
    // At level 2 the offer sells items[3] and stores 3. If the same offer comes again, owned finds
    // 3 > 2 and knows it as bought. The functions copy the fighter, the ladder and the level, so
    // they do not depend on later changes.
    const Offer offer{
        .item = std::string(LevelTagOf(ladder)) + " " + item.itemName,
        .prices = {{CurrencyOf(ladder), item.cost}},
        .grant = [fighter, ladder, next = level + 1](
                     Storage& stores) { ReputationLevelsFile(stores, fighter).Set(LevelTagOf(ladder), next); },
        .owned =
            [fighter, ladder, level](Storage& stores) {
                return ReputationLevelsFile(stores, fighter).Get<int>(LevelTagOf(ladder)) > level;
            },
    };
    const Receipt receipt = Buy(GetWorld(), offer);
    if (receipt.Repeated()) return;
    if (!receipt) {
        // A lack of gold calls both shortOfGold and refused, while other failures call refused
        // alone.
        if (receipt.ShortOfGold() && ladder != Ladder::Special) shortOfGold();
        refused();
    } else {
        LogDebug("Added {} Reputation from {}!", item.reputation, LevelTagOf(ladder));
        purchasedItem->SetIcon(item.icon);
        purchasedName->SetText(item.itemName);
        purchasedReputation->SetFormat("+{0}", item.reputation);
        congratsPanel->Show();
        bought();
    }
    // Runs after a refusal as well as after a purchase; a repeated purchase has already returned.
    RefreshReputationItemStore();
    RefreshReputation();
}

// Builds the total from nothing at each call, so running it twice counts nothing double. Without a
// fighter file, the earned reputation and the worn gear are left out, but the ladders and special
// items still count.
void ReputationSystem::RefreshReputation() {
    const std::string fighter = Fighter();
    const FighterFile file(Stores(), fighter);
    int total = 0;
    if (file.Exists()) {
        const EarnedReputation earned(Stores(), fighter);
        // A change of 0 adds nothing and is made only while there is no record of earned
        // reputation.
        if (!earned.Exists()) earned.Change(0);
        total = earned.Get();
        // Shorts and gloves count by what the fighter wears now, so changing them changes the
        // total at the next refresh.
        total += GearReputation(WornReputation(GetWorld(), ItemKind::Shorts, file[fighter_tag::kShortsName].Get()));
        total += GearReputation(WornReputation(GetWorld(), ItemKind::Gloves, file[fighter_tag::kGlovesName].Get()));
    }
    for (const Ladder ladder : {Ladder::House, Ladder::Agent, Ladder::Vehicle, Ladder::Social, Ladder::Special})
        total += ReputationUpTo(Of(ladders, ladder), LevelOn(ladder));

    for (const SpecialRepLine& item : SpecialItems()) total += item.reputation;

    // The player's own created fighter starts with no reputation of a template's.
    if (fighter != kMyLightweight && hub && hub->Script_Prefab_Player1)
        total += hub->Script_Prefab_Player1->startingReputation;
    // Has to be set before the belts refresh below, because the title bouts read it.
    currentReputation = total;
    LogDebug("Current Selected Fighter {} and reputation is {}", fighter, total);
    for (const Handle<Text>& shown : reputationValues) shown->SetText(FormatThousands(total));
    if (belts) belts->RefreshReputationBeltFight();
}

}  // namespace game
