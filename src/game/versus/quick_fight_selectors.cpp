/*
 * Lets the player choose the rules, venue and difficulty of a quick bout, with the stores as the
 * one place where the choices live. `ChangeGameMode` stores a mode and then raises `changed`;
 * `VenuePicker` builds the cards into the page lists of `MapGameModes`, and its `Refresh` matches
 * the stored venue to the stored mode. Whoever changes the mode must therefore have stored it
 * before `Refresh` runs.
 */
#include "game/versus/quick_fight_selectors.h"

#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/fighter/load_custom_players.h"
#include "game/shell/options.h"
#include "game/shell/ui/switches.h"
#include "game/venues/venue.h"

namespace game {
namespace {

bool IsBrawl(Storage& stores) {
    return CurrentGameMode(stores) == GameMode::QuickBrawl;
}

}  // namespace

void ChangeGameMode::OnStart() {
    Select(IsBrawl(Stores()));
}

void ChangeGameMode::ChangeQFMode() {
    Select(!IsBrawl(Stores()));
}

void ChangeGameMode::Select(bool street) {
    // The flag serves as the index: false takes picture 0 for the ring, true takes picture 1 for
    // the street.
    gameMode->picture = gameModesSprite[street];
    if (GOS) SetAllActive(GOS->panelA, street);
    SetGameMode(Stores(), street ? GameMode::QuickBrawl : GameMode::QuickFight);
    // Comes last, so that listeners already read the new mode from the stores. It is raised at the
    // start too, not just on a tap.
    changed();
}

const List<Handle<Object>>* MapGameModes::Pages() const {
    if (!IsQuickBout(CurrentGameMode(Stores()))) return nullptr;
    return IsBrawl(Stores()) ? &brawlingMapPages : &regularMapPages;
}

void MapGameModes::Turn(int step) {
    ShowPage(SteppedIndex(mapCounter, step, Pages() ? Pages()->Count() : 0));
}

void MapGameModes::ShowPage(int page) {
    // Both sets are hidden before the mode is looked at, so no page of the other rules stays up,
    // nor any page at all outside a quick bout.
    SetAllActive(regularMapPages, false);
    SetAllActive(brawlingMapPages, false);
    if (!Pages()) return;
    mapList[0]->SetActive(!IsBrawl(Stores()));
    mapList[1]->SetActive(IsBrawl(Stores()));
    // The index carries over when the rules change, and the other set may be shorter; a page that
    // it lacks becomes page 0.
    mapCounter = Pages()->HasIndex(page) ? page : 0;
    if (!Pages()->empty()) (*Pages())[mapCounter]->Show();
}

void VenuePicker::OnWake() {
    BuildPages(VenueNames(Service<Resources>(), VenueKind::Ring), *pager->mapList[0], pager->regularMapPages);
    BuildPages(VenueNames(Service<Resources>(), VenueKind::Street), *pager->mapList[1], pager->brawlingMapPages);
}

void VenuePicker::BuildPages(const List<std::string>& venues, Object& group, List<Handle<Object>>& pages) {
    for (int i = 0; i < venues.Count(); ++i) {
        // With 8 cards to a page, venues 0 to 7 share the first page and venue 8 opens the second.
        if (i % cardsPerPage == 0) pages.push_back(GetWorld().Instantiate(venuePage, group));
        Object& card = GetWorld().Instantiate(venueCard, pages.back());
        card.name = venues[i];
        FillCard(card, venues[i]);
        // The venue is captured as a copy, since the tap comes long after this loop has ended.
        card.Get<Button>()->tap.Add([this, venue = venues[i]] {
            kMap(Stores()).Set(venue);
            Refresh();
            picked();
        });
        card.Show();
        cards[venues[i]] = card;
    }
}

void VenuePicker::FillCard(Object& card, const std::string& venue) const {
    card.Find("Picture")->Get<Image>()->SetPicture("Venues/" + venue);
    card.Find("Caption")->Get<Text>()->SetText(FindVenue(Service<Resources>(), venue)->title);
}

void VenuePicker::Refresh() {
    const List<std::string> venues =
        VenueNames(Service<Resources>(), IsBrawl(Stores()) ? VenueKind::Street : VenueKind::Ring);
    if (venues.empty()) return;
    // A stored venue that does not suit the rules gives -1 and so becomes the first of the list,
    // which is written back below.
    const int chosen = std::max(venues.IndexOf(kMap(Stores()).Get()), 0);
    kMap(Stores()).Set(venues[chosen]);
    FillCard(*chosenCard, venues[chosen]);
    for (const auto& [venue, card] : cards) card->Find("Selected")->SetActive(venue == venues[chosen]);
    // The division fits the pages because `BuildPages` took the venues in this same order: index
    // 11 lies on page 1.
    pager->ShowPage(chosen / cardsPerPage);
}

void ChangeDifficulty::ChangeDiff() {
    const Slot<Difficulty> option = kDifficultyOption(Stores());
    // Stored first, because `Show` reads the difficulty back from the stores.
    option.Set(NextChoice(option.Get(), Difficulty::Easy, Difficulty::Mayhem));
    Show();
}

void ChangeDifficulty::Show() {
    const Difficulty difficulty = kDifficultyOption(Stores()).Get();
    diffText->SetText(std::string(NameOf(difficulty)));
    diffText->color = ColorOf(difficulty);
}

RC_COMPONENT(ChangeGameMode) {
    RC_FIELDS(gameMode, gameModesSprite, changed);
    RC_OPTIONAL(GOS);
    RC_OPERATIONS(ChangeQFMode, ChangeQuickFightMode, ChangeBRAWLINGMode);
}

RC_COMPONENT(MapGameModes) {
    RC_FIELDS(mapList, regularMapPages, brawlingMapPages);
    RC_OPERATIONS(SwitchLeft, SwitchRight);
}

RC_COMPONENT(VenuePicker) {
    RC_FIELDS(pager, venuePage, venueCard, cardsPerPage, chosenCard, picked);
    RC_OPERATIONS(Refresh);
}

RC_COMPONENT(ChangeDifficulty) {
    RC_FIELDS(diffText);
    RC_OPERATIONS(ChangeDiff);
}

}  // namespace game
