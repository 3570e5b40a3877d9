#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

/// The choices of a quick bout besides its fighters: rules, venue and difficulty.
namespace game {

class GameObjectSwitcher;

/// Switches between ring rules and street rules. Once it has started, one of the two is the stored game mode.
class ChangeGameMode : public GameComponent {
public:
    Handle<Image> gameMode;
    /// For ring rules, then for street rules.
    List<Asset<Texture>> gameModesSprite;
    /// Its panels belong to street rules alone.
    Handle<GameObjectSwitcher> GOS;
    /// After a mode has been stored.
    Actions changed;

    void ChangeQFMode();
    void ChangeQuickFightMode() { Select(false); }
    void ChangeBRAWLINGMode() { Select(true); }

private:
    void OnStart() override;
    void Select(bool street);
};

/// Shows the venue pages of the stored quick mode, one at a time.
class MapGameModes : public GameComponent {
public:
    /// What holds the pages for ring rules, and those for street rules.
    List<Handle<Object>> mapList;
    List<Handle<Object>> regularMapPages;
    List<Handle<Object>> brawlingMapPages;

    void SwitchLeft() { Turn(-1); }
    void SwitchRight() { Turn(1); }
    /// Shows the stored mode's group at that page.
    void ShowPage(int page);

private:
    void OnStart() override { ShowPage(mapCounter); }
    const List<Handle<Object>>* Pages() const;
    void Turn(int step);

    int mapCounter = 0;
};

/// Fills a `MapGameModes` with a card for every venue, and keeps the stored venue one that suits the rules.
class VenuePicker : public GameComponent {
public:
    Handle<MapGameModes> pager;
    /// Hidden patterns of a page, and of a card with the children Picture, Caption and Selected.
    Handle<Object> venuePage;
    Handle<Object> venueCard;
    int cardsPerPage = 8;
    /// A card that shows the venue that is chosen.
    Handle<Object> chosenCard;
    /// After the player has tapped a venue.
    Actions picked;

    /// Call it when the rules have changed.
    void Refresh();

private:
    void OnWake() override;
    void BuildPages(const List<std::string>& venues, Object& group, List<Handle<Object>>& pages);
    void FillCard(Object& card, const std::string& venue) const;

    std::map<std::string, Handle<Object>> cards;
};

class ChangeDifficulty : public GameComponent {
public:
    Handle<Text> diffText;

    void ChangeDiff();

private:
    void OnStart() override { Show(); }
    void Show();
};

}  // namespace game
