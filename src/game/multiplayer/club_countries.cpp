/*
 * Lists the countries that have a flag picture and passes the player's choice to whoever asked for
 * it. Open notes the purpose, fills the table and shows the panel; ChooseCountry later turns a
 * row's index into a country and acts on that purpose. The list and the purpose are kept between
 * the two calls, so the rows must stand in the same order as the list. An account's country is
 * stored and shown at once, and the backend is told afterwards.
 */
#include "game/multiplayer/club_countries.h"

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/clubs.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

RC_COMPONENT(ClubCountryPicker) {
    RC_FIELDS(clubs, countryPanel, countryTable);
    RC_OPTIONAL(countryPanelTitle, countryText, countryFlag);
    RC_OPERATIONS(OpenCountries, OpenClubCountries, ChangeFlagCountrySearch, ChooseCountry);
}

void ClubCountryPicker::Open(Picking purpose) {
    picking = purpose;
    const Countries& names = clubs->CountryNames();
    countries.clear();
    // A name that is not plain is left out, as FlagPicture would give no picture for it.
    for (std::string& name : Service<Resources>().ListFiles("Flags", ".png"))
        if (IsPlainName(name)) countries.push_back(std::move(name));
    // Sorted by the caption the player reads, not by the file's name: XX stands where PIRATES
    // belongs. This comes before the rows are made, so that both share one order.
    std::ranges::sort(countries, {}, [&](const std::string& country) { return names.Caption(country); });
    const std::string marked = purpose == Picking::Account ? kOnlineCountry(Stores()).GetOr("")
                               : purpose == Picking::Club  ? clubs->ClubCountry()
                                                           : clubs->SearchedCountry();
    List<TableRow> rows;
    for (const std::string& country : countries)
        rows.push_back({.cells = {FlagPicture(country), names.Caption(country)}, .own = country == marked});
    countryTable->Fill(std::move(rows));
    if (countryPanelTitle)
        countryPanelTitle->SetText(purpose == Picking::Account ? Tr("YOUR COUNTRY")
                                   : purpose == Picking::Club  ? Tr("CLUB COUNTRY")
                                                               : Tr("SEARCH BY COUNTRY"));
    countryPanel->Show();
}

void ClubCountryPicker::ChooseCountry(int index) {
    if (index < 0 || index >= static_cast<int>(countries.size())) return;
    const std::string country = countries[static_cast<std::size_t>(index)];
    countryPanel->Hide();
    if (picking == Picking::Club) return clubs->ChooseClubCountry(country);
    if (picking == Picking::Search) return clubs->SetFlagCountrySearch(country);
    ChooseAccountCountry(country);
}

/// The account's country and its online fighter's, told to the backend, which keeps both.
void ClubCountryPicker::ChooseAccountCountry(const std::string& country) {
    kOnlineCountry(Stores()).Set(country);
    // The fighter's record is written only if an online fighter exists already.
    if (const FighterFile fighter(Stores(), kMyOnlineFighter); fighter.Exists())
        fighter[fighter_tag::kCountryName].Set(country);
    if (countryText) countryText->SetText(clubs->CountryNames().Caption(country));
    if (countryFlag) countryFlag->SetPicture(FlagPicture(country));
    Form form = OnlineIdentity(Stores());
    form.push_back({server::kOnlineCountryField, country});
    // The routine waits for the backend by itself, so the hub does not stop for the reply.
    Run(ChangeCountry(std::move(form)));
}

Routine ClubCountryPicker::ChangeCountry(Form form) {
    const auto call = Service<Backend>().Post(server::kChangeCountryPath, std::move(form));
    co_await UntilDone(call);
    // A failure is only logged: the country already stored and shown is not taken back.
    if (!call->Reply().Succeeded()) LogError("The country change failed: {}", Service<Backend>().ForLog(call->Reply()));
}

}  // namespace game
