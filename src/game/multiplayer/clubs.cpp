/*
 * Runs the club screens: the list and its searches, the page of one club with its members, and the
 * panel that creates or customizes a club. Requests run as routines that post a form, wait, read
 * the reply and then redraw. They share `clubs` for the listed rows, `current` for the open club,
 * and `members` for its people. The player's own club is kept on the device through JoinedClub,
 * and much of what is drawn compares `current` with it. As the player can move on during a wait,
 * several routines check that their answer is still wanted before using it.
 */
#include "game/multiplayer/clubs.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/core/notices.h"
#include "game/economy/fighter_store_rules.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"
#include "game/multiplayer/club_member_panel.h"
#include "game/multiplayer/club_records.h"
#include "game/multiplayer/club_rules.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

RC_COMPONENT(MultiplayerClubSystem) {
    RC_FIELDS(clubsPanel, clubTable, clubListMessage, clubNameSearchField, clubPanel, clubName, clubDetails,
              memberTable, joinButton, leaveButton, createPanel, creationClubName, creationRule, memberPanel, message,
              logoPanel, logoTable);
    // These parts may be absent, so each handle is tested before it is used.
    RC_OPTIONAL(currentClubName, clubLogo, clubCountry, customizeButton, createTitle, createButton, applyButton,
                creationClubLogo, creationClubCountry, creationCountryName, searchCountryFlag, creationAvatar,
                miniClubAvatar, myClubButton);
    RC_OPERATIONS(ChooseClubCountry, SetFlagCountrySearch, OpenClubs, SearchClub, SelectClub, OpenMyClub, JoinClubBtn,
                  LeaveClub, OpenCreate, CustomizationData, CustomizeClub, OpenLogos, ShowLogos, EquipLogo,
                  SwitchAvatar, ChangeRule, CreateClub, SelectMember);
}

void MultiplayerClubSystem::OnStart() {
    ShowCurrentClub();
    // The club comes with the account's profile, once the hub's sync has it: a device where the account is new is
    // signed in only by that sync.
    Notices<OnlineProfileSynced>::Of(GetWorld()).Listen(*this, [this](const OnlineProfileSynced&) {
        Run(RetrieveCurrentClubInfo());
    });
}

void MultiplayerClubSystem::ChooseClubCountry(std::string country) {
    // A country without a flag picture is ignored, and the one chosen before stays.
    if (!HasFlag(country)) return;
    createdCountry = std::move(country);
    ShowCreation();
}

void MultiplayerClubSystem::SetFlagCountrySearch(std::string country) {
    // An unknown country leaves the last one in place, and the search below still runs with that.
    if (HasFlag(country)) {
        selectedCountry = std::move(country);
        if (searchCountryFlag) searchCountryFlag->SetPicture(FlagPicture(selectedCountry));
    }
    SearchClub("COUNTRY");
}

const std::string& MultiplayerClubSystem::SearchedCountry() {
    // Filled with the player's own country on first use and kept from then on, until another flag
    // is picked.
    if (selectedCountry.empty()) selectedCountry = OwnCountry();
    return selectedCountry;
}

void MultiplayerClubSystem::OpenClubs() {
    clubsPanel->Show();
    ShowCurrentClub();
    SearchClub("GLOBAL");
}

// The type is one of three fixed texts; another text starts no search.
void MultiplayerClubSystem::SearchClub(std::string type) {
    if (type == "GLOBAL") Run(Search(server::kClubRandomPath, {}));
    if (type == "COUNTRY") Run(Search(server::kClubByCountryPath, {{"country", SearchedCountry()}}));
    if (type == "NAME") Run(Search(server::kClubByNamePath, {{"club_name", clubNameSearchField->text}}));
}

void MultiplayerClubSystem::SelectClub(int index) {
    if (index < 0 || index >= static_cast<int>(clubs.size())) return;
    // A copy, because a later search refills `clubs` while this club's page may still be open.
    current = clubs[static_cast<std::size_t>(index)];
    OpenClub();
}

void MultiplayerClubSystem::OpenMyClub() {
    const JoinedClub joined(Stores());
    const std::optional<int> id = joined.Id();
    if (!id) return;
    // Starts from the little that the device has stored, so the page can open without waiting. The
    // listed record, if there is one, replaces it.
    current = ClubEntry{.club_id = *id, .club_name = joined.Name().value_or("")};
    const auto listed = std::ranges::find(clubs, *id, &ClubEntry::club_id);
    if (listed != clubs.end()) current = *listed;
    // OpenClub does not change `clubs`, so the iterator `listed` can still be compared afterwards.
    OpenClub();
    // The club's logo, country and sums come with its record, which a search by its name finds.
    if (listed == clubs.end()) Run(FindMyClub(*id));
}

void MultiplayerClubSystem::OpenCreate() {
    customizing = false;
    // Drawn only while no logo is chosen, so closing and reopening the panel keeps the player's
    // choices.
    if (chosenLogo.empty()) {
        // A new club starts with a starter logo drawn at random, and the player's own country.
        std::vector<std::string> starters;
        for (const ClubLogo& logo : Logos())
            if (logo.tier == LogoTier::STARTER) starters.push_back(logo.name);
        if (!starters.empty()) chosenLogo = Rng().Pick(starters);
        if (!Avatars().empty()) chosenAvatar = Rng().Pick(Avatars());
        createdCountry = OwnCountry();
    }
    ShowCreation();
    createPanel->Show();
}

void MultiplayerClubSystem::CustomizationData() {
    // The role is found among the loaded members, so nothing happens here until the member list
    // has arrived.
    if (!InThisClub() || OwnRole() != kOwnerRole) return;
    customizing = true;
    creationClubName->text = current.club_name;
    // Turns the stored experience back into a choice: 0 becomes 0, and 500 or another positive
    // amount becomes 1, for which JoinRuleFor gives 500.
    rule = current.join_rule > 0 ? 1 : 0;
    chosenLogo = current.logo;
    chosenAvatar = current.avatar;
    createdCountry = current.country;
    ShowCreation();
    createPanel->Show();
}

void MultiplayerClubSystem::CustomizeClub() {
    // Checked again because `current` or the membership may have changed since the panel was
    // opened.
    if (!customizing || !InThisClub() || OwnRole() != kOwnerRole) return;
    current.club_name = creationClubName->text;
    current.join_rule = JoinRuleFor(rule);
    current.logo = chosenLogo;
    current.avatar = chosenAvatar;
    current.country = createdCountry;
    // The list holds its own copy of the club, which must be replaced too, or DrawClubs would draw
    // the old name and logo.
    for (ClubEntry& club : clubs)
        if (club.club_id == current.club_id) club = current;
    createPanel->Hide();
    if (currentClubName) currentClubName->SetText(current.club_name);
    DrawClub();
    DrawClubs();
}

void MultiplayerClubSystem::OpenLogos() {
    logoPanel->Show();
    ShowLogos(static_cast<int>(shownTier));
}

void MultiplayerClubSystem::ShowLogos(int tier) {
    // The number is checked before the cast, so `shownTier` only ever holds a real tier, from 0
    // for STARTER to 2 for PRIME.
    if (tier < 0 || tier > static_cast<int>(LogoTier::PRIME)) return;
    shownTier = static_cast<LogoTier>(tier);
    // The table's rows follow `shownLogos`, and EquipLogo uses a row's number as an index into it,
    // so the two must be filled together.
    shownLogos.clear();
    for (const ClubLogo& logo : Logos())
        if (logo.tier == shownTier) shownLogos.push_back(logo);
    DrawLogos();
}

void MultiplayerClubSystem::EquipLogo(int index) {
    if (index < 0 || index >= static_cast<int>(shownLogos.size())) return;
    const ClubLogo logo = shownLogos[static_cast<std::size_t>(index)];
    if (!OwnsLogo(Stores(), logo)) {
        const CurrencyAmount price = LogoPrice(logo);
        // The callbacks hold their own copies of the logo. One records it as owned, the other
        // tells the purchase whether it already is.
        const Receipt receipt = Buy(GetWorld(), {.item = "ClubLogo_" + logo.name,
                                                 .prices = {price},
                                                 .grant = [logo](Storage& stores) { KeepLogo(stores, logo); },
                                                 .owned = [logo](Storage& stores) { return OwnsLogo(stores, logo); }});
        // A repeated purchase ends here without a message and without equipping the logo. Of the
        // other failures, only a lack of currency is explained to the player.
        if (receipt.Repeated()) return;
        if (!receipt) {
            if (receipt.outcome == Outcome::ShortOfCurrency)
                Say(price.currency == Currency::Gold ? Tr("Not enough Gold for this logo.")
                                                     : Tr("Not enough Cash for this logo."));
            return;
        }
    }
    // Reached only with a logo that the player owns, whether from before or through the purchase
    // above. Both views are redrawn, since the table marks the equipped row and the creation panel
    // shows the picture.
    chosenLogo = logo.name;
    DrawLogos();
    ShowCreation();
}

void MultiplayerClubSystem::SwitchAvatar(int step) {
    const std::vector<std::string>& all = Avatars();
    if (all.empty()) return;
    const auto shown = std::ranges::find(all, chosenAvatar);
    // An avatar that is not in the list counts as the first, so one step forward from it shows the
    // second. The empty list has already been turned away, as there would be nothing to wrap
    // round.
    const int at = shown == all.end() ? 0 : static_cast<int>(shown - all.begin());
    chosenAvatar = all[static_cast<std::size_t>(Wrapped(at, static_cast<int>(all.size()), step))];
    ShowCreation();
}

void MultiplayerClubSystem::ChangeRule(int step) {
    rule = SteppedJoinRule(rule, step);
    ShowRule();
}

void MultiplayerClubSystem::CreateClub() {
    // A first check that spares a request the player could not pay for; the Gold itself is taken
    // in Create, after the backend has answered.
    if (FallsShort(Stores(), kClubCreationPrice)) {
        Say(Tr("Not enough Gold to create a club."));
        return;
    }
    Run(Create());
}

void MultiplayerClubSystem::SelectMember(int index) {
    if (index < 0 || index >= static_cast<int>(members.size())) return;
    memberPanel->Show(members[static_cast<std::size_t>(index)]);
}

// Looks the player up among the members of the open club. It gives -1 while they are still loading
// and for a club that is not his, and that fails every test for a managing role.
int MultiplayerClubSystem::OwnRole() const {
    for (const ClubMember& member : members)
        if (member.id == kOnlineUserId(Stores()).Get()) return RoleNumber(member.club_role);
    return -1;
}

bool MultiplayerClubSystem::InThisClub() const {
    // A player without a club has no id here, and that equals no number, not even the 0 of an
    // empty `current`.
    return JoinedClub(Stores()).Id() == current.club_id;
}

void MultiplayerClubSystem::Say(std::string text) {
    constexpr float kMessageSeconds = 4.0f;
    message->SetText(std::move(text));
    message->Owner().Show();
    // Without this the timer of an earlier message would hide the new one too soon: with messages
    // at 0 and 3 seconds, the second would vanish at 4 instead of 7.
    messageGoes.Cancel();
    messageGoes = After(kMessageSeconds, [this] { message->Owner().Hide(); });
}

void MultiplayerClubSystem::SayFailure(const HttpReply& reply) {
    // Only a 4xx reply carries a reason to show; a lost connection or another status gets the
    // general text.
    Say(reply.status / 100 == 4 ? std::string(RefusalText(reply.body)) : Tr("Something went wrong, try again!"));
}

const Countries& MultiplayerClubSystem::CountryNames() {
    // Read on first use and then kept, as are the logos and avatars below.
    if (!countryNames) countryNames.emplace(Service<Resources>());
    return *countryNames;
}

const List<ClubLogo>& MultiplayerClubSystem::Logos() {
    if (!logos) logos = LoadClubLogos(Service<Resources>());
    return *logos;
}

const std::vector<std::string>& MultiplayerClubSystem::Avatars() {
    if (!avatars) {
        avatars.emplace();
        for (std::string& name : Service<Resources>().ListFiles("ClubAvatars", ".png"))
            if (IsPlainName(name)) avatars->push_back(std::move(name));
        // Sorted so that SwitchAvatar steps in the same order whatever order the files are listed
        // in.
        std::ranges::sort(*avatars);
    }
    return *avatars;
}

std::string MultiplayerClubSystem::OwnCountry() const {
    return kOnlineCountry(Stores()).GetOr(server::kOnlineDefaultCountry);
}

bool MultiplayerClubSystem::HasFlag(std::string_view country) {
    // The name is checked first, so only a plain one is ever built into a path and looked up.
    return IsPlainName(country) && Service<Resources>().Find(FlagPicture(country) + ".png").has_value();
}

void MultiplayerClubSystem::ShowCreation() {
    ShowRule();
    if (createTitle) createTitle->SetText(customizing ? Tr("CUSTOMIZE THE CLUB") : Tr("CREATE A CLUB"));
    if (createButton) {
        createButton->Ask(kClubCreationPrice, std::to_string(kClubCreationPrice.amount));
        // The create and apply buttons take turns: `customizing` shows one and hides the other, so
        // it must be set before this method is called.
        createButton->Owner().SetActive(!customizing);
    }
    if (applyButton) applyButton->SetActive(customizing);
    if (creationClubLogo) creationClubLogo->SetPicture(LogoPicture(chosenLogo));
    if (creationAvatar) creationAvatar->SetPicture(AvatarPicture(chosenAvatar));
    if (creationClubCountry) creationClubCountry->SetPicture(FlagPicture(createdCountry));
    if (creationCountryName) creationCountryName->SetText(CountryNames().Caption(createdCountry));
}

void MultiplayerClubSystem::ShowRule() {
    creationRule->SetText(RuleText(JoinRuleFor(rule)));
}

void MultiplayerClubSystem::ShowCurrentClub() {
    const JoinedClub joined(Stores());
    if (currentClubName) currentClubName->SetText(joined.Name().value_or(Tr("NO CLUB")));
    // The button depends on the id and not the name, since OpenMyClub can do nothing without an
    // id.
    if (myClubButton) myClubButton->SetActive(joined.Id().has_value());
}

void MultiplayerClubSystem::DrawLogos() {
    List<TableRow> rows;
    for (const ClubLogo& logo : shownLogos) {
        const bool owned = OwnsLogo(Stores(), logo);
        // Equipped is tested before owned, because an equipped logo is normally owned too and
        // would otherwise never be marked.
        std::string state = logo.name == chosenLogo        ? Tr("EQUIPPED")
                            : owned                        ? Tr("OWNED")
                            : logo.tier == LogoTier::ELITE ? fmt::format("{} {}", logo.price, Tr("CASH"))
                                                           : fmt::format("{} {}", logo.price, Tr("GOLD"));
        rows.push_back({.cells = {LogoPicture(logo.name), std::move(state)}, .own = logo.name == chosenLogo});
    }
    logoTable->Fill(std::move(rows));
}

void MultiplayerClubSystem::DrawClubs() {
    const std::optional<int> joined = JoinedClub(Stores()).Id();
    List<TableRow> rows;
    for (const ClubEntry& club : clubs)
        rows.push_back(
            {.cells = {std::to_string(club.global_rank), LogoPicture(club.logo), FlagPicture(club.country),
                       club.club_name, fmt::format("{}/{}", club.current_member_count, server::kClubMostMembers),
                       RuleText(club.join_rule)},
             .own = joined == club.club_id});
    clubTable->Fill(std::move(rows));
}

void MultiplayerClubSystem::OpenClub() {
    clubPanel->Show();
    // Cleared before drawing, because DrawClub asks OwnRole, which would otherwise read the role
    // from the last club's members. The table is emptied for the same reason, until ListMembers
    // has its answer.
    members.clear();
    DrawClub();
    memberTable->Fill({});
    Run(ListMembers(current.club_id));
}

void MultiplayerClubSystem::DrawClub() {
    clubName->SetText(current.club_name);
    clubDetails->SetText(fmt::format("{}  ·  {}  ·  {} XP  ·  #{}", RuleText(current.join_rule),
                                     CountryNames().Caption(current.country), current.total_xp_sum,
                                     current.global_rank));
    if (clubLogo) clubLogo->SetPicture(LogoPicture(current.logo));
    if (clubCountry) clubCountry->SetPicture(FlagPicture(current.country));
    if (miniClubAvatar) miniClubAvatar->SetPicture(AvatarPicture(current.avatar));
    // Membership comes from the device's record, so joining or leaving must update that before the
    // page is drawn.
    joinButton->SetActive(!InThisClub());
    leaveButton->SetActive(InThisClub());
    if (customizeButton) customizeButton->SetActive(InThisClub() && OwnRole() == kOwnerRole);
}

void MultiplayerClubSystem::DrawMembers() {
    List<TableRow> rows;
    for (const ClubMember& member : members)
        rows.push_back(
            {.cells = {FlagPicture(member.country), member.username, std::string(RoleCaption(member.club_role)),
                       std::to_string(member.total_xp), std::to_string(member.total_power)},
             .own = member.id == kOnlineUserId(Stores()).Get()});
    memberTable->Fill(std::move(rows));
    // Set again here because DrawClub runs before the members are known, when the player's role is
    // still -1 and the button stays hidden.
    if (customizeButton) customizeButton->SetActive(InThisClub() && OwnRole() == kOwnerRole);
}

void MultiplayerClubSystem::Joined(const ClubEntry& club) {
    // Stored first, because the drawing below reads it back: ShowCurrentClub for the name,
    // OpenClub for the join and leave buttons, and DrawClubs for the player's own row.
    JoinedClub(Stores()).Keep(club.club_id, club.club_name);
    current = club;
    ShowCurrentClub();
    OpenClub();
    DrawClubs();
}

Routine MultiplayerClubSystem::RetrieveCurrentClubInfo() {
    // An id of 0 stands for no account yet, so there is no profile to ask for.
    if (kOnlineUserId(Stores()).Get() == 0) co_return;
    const auto call = Service<Backend>().Post(server::kOnlineProfilePath, OnlineIdentity(Stores()));
    co_await UntilDone(call);
    const std::optional<engine::Json> profile = engine::ParseJson(call->Reply().body);
    // A failed or unreadable reply, or one without the field, leaves the stored club as it was;
    // only a clear answer may change it.
    if (!call->Reply().Succeeded() || !profile || !profile->is_object() || !profile->contains("mp_club_id")) co_return;
    // A value that is not a whole number, such as null, reads as 0 and so means that the player is
    // in no club.
    const int club = (*profile)["mp_club_id"].is_number_integer() ? (*profile)["mp_club_id"].get<int>() : 0;
    if (club < 1) {
        JoinedClub(Stores()).Forget();
    } else {
        const auto name = profile->find("club_name");
        JoinedClub(Stores()).Keep(club, name != profile->end() && name->is_string() ? name->get<std::string>() : "");
    }
    ShowCurrentClub();
}

Routine MultiplayerClubSystem::Search(std::string_view path, Form more) {
    Form form = OnlineIdentity(Stores(), std::move(more));
    // Each search takes the next number before it waits. If a country search (2) starts while a
    // global one (1) is still out, the answer to 1 finds the counter at 2 and is dropped.
    const std::uint64_t request = ++searches;
    const auto call = Service<Backend>().Post(path, std::move(form));
    co_await UntilDone(call);
    // Only the latest search is drawn, so that two overlapping ones never mix.
    if (request != searches) co_return;
    std::string refusal;
    // This also empties `clubs` on any failure, so the message stands above an empty table and not
    // above old rows.
    const ClubReply verdict = ReadClubs(call->Reply(), clubs, refusal);
    clubListMessage->SetText(verdict == ClubReply::Read      ? ""
                             : verdict == ClubReply::Nothing ? Tr("No clubs found.")
                             : verdict == ClubReply::Refused ? refusal
                                                             : Tr("Something went wrong, try again!"));
    DrawClubs();
}

Routine MultiplayerClubSystem::FindMyClub(int id) {
    Form form = OnlineIdentity(Stores());
    form.push_back({"club_name", current.club_name});
    const auto call = Service<Backend>().Post(server::kClubByNamePath, std::move(form));
    co_await UntilDone(call);
    std::vector<ClubEntry> found;
    std::string refusal;
    // The id is compared first, since the player may have opened another club during the wait,
    // which this answer must not overwrite.
    if (current.club_id != id || ReadClubs(call->Reply(), found, refusal) != ClubReply::Read) co_return;
    // A search by name can bring several clubs, so the id decides which one is his.
    const auto mine = std::ranges::find(found, id, &ClubEntry::club_id);
    if (mine == found.end()) co_return;
    current = *mine;
    // ListMembers runs at the same time and may have finished first; its count of the actual
    // members is kept over the one in the record.
    if (!members.empty()) current.current_member_count = static_cast<int>(members.size());
    DrawClub();
}

Routine MultiplayerClubSystem::ListMembers(int club) {
    Form form = OnlineIdentity(Stores());
    form.push_back({"club_id", std::to_string(club)});
    const auto call = Service<Backend>().Post(server::kClubMembersPath, std::move(form));
    co_await UntilDone(call);
    // An answer for a club that is no longer open is dropped, so its members never appear on
    // another club's page.
    if (club != current.club_id) co_return;
    // An unreadable reply leaves `members` as they were, which after OpenClub means empty, and the
    // table is drawn from that.
    if (const auto read = ReadMembers(call->Reply().body)) {
        members = *read;
        current.current_member_count = static_cast<int>(members.size());
    }
    DrawMembers();
}

Routine MultiplayerClubSystem::Join() {
    Form form = OnlineIdentity(Stores());
    form.push_back({"new_mp_club_id", std::to_string(current.club_id)});
    const auto call = Service<Backend>().Post(server::kClubJoinPath, std::move(form));
    co_await UntilDone(call);
    std::vector<ClubEntry> joined;
    std::string refusal;
    const ClubReply verdict = ReadClubs(call->Reply(), joined, refusal);
    // The reply must hold the joined club itself, as Joined stores and opens it. A readable but
    // empty list therefore counts as a failure.
    if (verdict == ClubReply::Read && !joined.empty()) {
        Joined(joined.front());
        Say(Tr("Joined the club!"));
    } else {
        Say(verdict == ClubReply::Refused ? refusal : Tr("Something went wrong, try again!"));
    }
}

Routine MultiplayerClubSystem::Create() {
    Form form = OnlineIdentity(Stores());
    form.push_back({"club_name", creationClubName->text});
    // The empty choices get a fallback here: the player's own country, a fixed starter logo, and
    // the first avatar if there are any.
    form.push_back({"country", createdCountry.empty() ? OwnCountry() : createdCountry});
    form.push_back({"logo", chosenLogo.empty() ? "Starter1" : chosenLogo});
    form.push_back({"avatar", chosenAvatar.empty() && !Avatars().empty() ? Avatars().front() : chosenAvatar});
    form.push_back({"join_rule", std::to_string(JoinRuleFor(rule))});
    const auto call = Service<Backend>().Post(server::kClubCreatePath, std::move(form));
    co_await UntilDone(call);
    std::vector<ClubEntry> made;
    std::string refusal;
    const ClubReply verdict = ReadClubs(call->Reply(), made, refusal);
    // The price is taken only once the backend has the club.
    if (verdict != ClubReply::Read || made.empty()) {
        Say(verdict == ClubReply::Refused ? refusal : Tr("Something went wrong, try again!"));
        co_return;
    }
    // A purchase like any other, so that the cloud save has the Gold that is left.
    Buy(GetWorld(), {.item = "Club", .prices = {kClubCreationPrice}});
    createPanel->Hide();
    // Inserted before Joined is called, because Joined redraws the list and marks the player's own
    // row in it.
    clubs.insert(clubs.begin(), made.front());
    // The list is no longer empty: "No clubs found." would belie the row.
    clubListMessage->SetText("");
    Joined(made.front());
    Say(Tr("Club created!"));
}

Routine MultiplayerClubSystem::Leave() {
    const auto call = Service<Backend>().Post(server::kClubLeavePath, OnlineIdentity(Stores()));
    co_await UntilDone(call);
    if (!call->Reply().Succeeded()) {
        SayFailure(call->Reply());
        co_return;
    }
    // Forgotten before the redraw and the new search, so that neither still shows the club as the
    // player's own. After a failed request the record is kept and the page stays open.
    JoinedClub(Stores()).Forget();
    ShowCurrentClub();
    clubPanel->Hide();
    SearchClub("GLOBAL");
    Say(Tr("Left the club."));
}

}  // namespace game
