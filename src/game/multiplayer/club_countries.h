#pragma once

#include <string>
#include <vector>

#include "engine/url/form.h"
#include "game/core/game_component.h"

namespace engine {
class Image;
class Table;
class Text;
}  // namespace engine

namespace game {

class MultiplayerClubSystem;

/// The list of countries, their flag pictures, that the hub picks from for three purposes: the account's country,
/// which the backend keeps with the online fighter's; a club's, as it is created or customised; and the country whose
/// clubs a search lists. The country marked is the one each purpose has now.
class ClubCountryPicker : public GameComponent {
public:
    Handle<MultiplayerClubSystem> clubs;
    Handle<Object> countryPanel;
    Handle<Table> countryTable;
    Handle<Text> countryPanelTitle;
    /// The account's country on the hub.
    Handle<Text> countryText;
    Handle<Image> countryFlag;

    void OpenCountries() { Open(Picking::Account); }
    void OpenClubCountries() { Open(Picking::Club); }
    void ChangeFlagCountrySearch() { Open(Picking::Search); }
    void ChooseCountry(int index);

private:
    enum class Picking { Account, Club, Search };

    void Open(Picking purpose);
    void ChooseAccountCountry(const std::string& country);
    Routine ChangeCountry(engine::Form form);

    std::vector<std::string> countries;
    Picking picking = Picking::Account;
};

}  // namespace game
