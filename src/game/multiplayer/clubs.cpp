// The hub's clubs: finding, creating, customising and joining clubs, and their members and roles.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/repeater.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "game/moves/moves.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/club_replies.h"
#include "game/multiplayer/member_look.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_profile.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

/// The club the player belongs to: its name and id, both absent outside a club.
constexpr ObscuredKey<std::string> kClubJoined{"_MP_CLUB_JOINED"};
constexpr ObscuredKey<std::string> kClubJoinedId{"_MP_CLUB_JOINED_ID"};

constexpr int kClubCreationPrice = 100;
constexpr int kExperienceRule = 500;

/// The pictures of a backend's names, which are plain names or none.
std::string LogoPicture(std::string_view logo) {
    return logo.empty() || !IsPlainName(logo) ? "" : "ClubLogos/" + std::string(logo);
}
std::string AvatarPicture(std::string_view avatar) {
    return avatar.empty() || !IsPlainName(avatar) ? "" : "ClubAvatars/" + std::string(avatar);
}

}  // namespace

/// The club screens of the hub. The backend decides every change; the screens show its answers and send the
/// player's actions, and apply a change only once the backend has taken it.
class MultiplayerClubSystem : public GameComponent {
public:
    Handle<Object> clubsPanel;
    Handle<Table> clubTable;
    Handle<Text> clubListMessage;
    Handle<InputField> clubNameSearchField;
    Handle<Object> clubPanel;
    Handle<Text> clubName;
    Handle<Text> clubDetails;
    Handle<Table> memberTable;
    Handle<Object> joinButton;
    Handle<Object> leaveButton;
    Handle<Object> createPanel;
    Handle<InputField> creationClubName;
    Handle<Text> creationRule;
    Handle<Object> memberPanel;
    Handle<Text> memberName;
    Handle<Text> memberRole;
    Handle<Object> ownerButtons;
    Handle<Text> message;
    Handle<Text> currentClubName;
    Handle<Object> countryPanel;
    Handle<Table> countryTable;
    Handle<Text> countryText;
    Handle<Image> countryFlag;
    Handle<Text> countryPanelTitle;
    Handle<Image> clubLogo;
    Handle<Image> clubCountry;
    Handle<Object> customizeButton;
    /// Offered only while the player is in a club.
    Handle<Object> myClubButton;
    Handle<Text> createTitle;
    Handle<Object> createButton;
    Handle<Object> applyButton;
    Handle<Image> creationClubLogo;
    Handle<Image> creationClubCountry;
    Handle<Text> creationCountryName;
    Handle<Object> logoPanel;
    Handle<Table> logoTable;
    Handle<Image> searchCountryFlag;
    Handle<FighterStand> memberStand;
    Handle<Text> memberFighterName;
    Handle<Text> memberStats;
    Handle<Repeater> memberMoves;
    Handle<Image> creationAvatar;
    Handle<Image> miniClubAvatar;

    /// The account's country.
    void OpenCountries() { OpenCountryPicker(Picking::Account); }
    /// The country of the club being created or customised.
    void OpenClubCountries() { OpenCountryPicker(Picking::Club); }
    /// The country whose clubs the search lists.
    void ChangeFlagCountrySearch() { OpenCountryPicker(Picking::Search); }
    void ChooseCountry(int index) {
        if (index < 0 || index >= static_cast<int>(countries.size())) return;
        const std::string country = countries[static_cast<std::size_t>(index)];
        countryPanel->Hide();
        if (picking == Picking::Club) return ChooseClubCountry(country);
        if (picking == Picking::Search) return SetFlagCountrySearch(country);
        ChooseAccountCountry(country);
    }
    /// A country without a flag picture changes nothing.
    void ChooseClubCountry(std::string country) {
        if (!HasFlag(country)) return;
        createdCountry = std::move(country);
        ShowCreation();
    }
    /// Lists the clubs of a country; a country without a flag picture searches the last one chosen again.
    void SetFlagCountrySearch(std::string country) {
        if (HasFlag(country)) {
            selectedCountry = std::move(country);
            if (searchCountryFlag) searchCountryFlag->SetPicture(FlagPicture(selectedCountry));
        }
        SearchClub("COUNTRY");
    }

    /// Opens the club list with a fresh random list.
    void OpenClubs() {
        clubsPanel->Show();
        ShowCurrentClub();
        SearchClub("GLOBAL");
    }
    /// "GLOBAL", "COUNTRY" (the player's own) or "NAME" (the search field's text).
    void SearchClub(std::string type) {
        if (type == "GLOBAL") Run(Search(server::kClubRandomPath, {}));
        if (type == "COUNTRY") {
            if (selectedCountry.empty()) selectedCountry = OwnCountry();
            Run(Search(server::kClubByCountryPath, {{"country", selectedCountry}}));
        }
        if (type == "NAME") Run(Search(server::kClubByNamePath, {{"club_name", clubNameSearchField->text}}));
    }
    void SelectClub(int index) {
        if (index < 0 || index >= static_cast<int>(clubs.size())) return;
        current = clubs[static_cast<std::size_t>(index)];
        OpenClub();
    }
    void OpenMyClub() {
        const std::optional<int> id = JoinedId();
        if (!id) return;
        current = ClubEntry{.club_id = *id, .club_name = kClubJoined(Stores()).GetOr("")};
        const auto listed = std::ranges::find(clubs, *id, &ClubEntry::club_id);
        if (listed != clubs.end()) current = *listed;
        OpenClub();
        // The club's logo, country and sums come with its record, which a search by its name finds.
        if (listed == clubs.end()) Run(FindMyClub(*id));
    }
    void JoinClubBtn() { Run(Join()); }
    void LeaveClub() { Run(Leave()); }

    void OpenCreate() {
        customizing = false;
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
    /// The owner's choices for his club: name, rule, logo and country, shown on this device until the club's data is
    /// loaded again; the backend keeps what the club was created with.
    void CustomizationData() {
        if (!InThisClub() || OwnRole() != 3) return;
        customizing = true;
        creationClubName->text = current.club_name;
        rule = current.join_rule > 0 ? 1 : 0;
        chosenLogo = current.logo;
        chosenAvatar = current.avatar;
        createdCountry = current.country;
        ShowCreation();
        createPanel->Show();
    }
    void CustomizeClub() {
        if (!customizing || !InThisClub() || OwnRole() != 3) return;
        current.club_name = creationClubName->text;
        current.join_rule = rule == 0 ? 0 : kExperienceRule;
        current.logo = chosenLogo;
        current.avatar = chosenAvatar;
        current.country = createdCountry;
        for (ClubEntry& club : clubs)
            if (club.club_id == current.club_id) club = current;
        createPanel->Hide();
        if (currentClubName) currentClubName->SetText(current.club_name);
        DrawClub();
        DrawClubs();
    }

    /// The logo panel, on the tier shown last.
    void OpenLogos() {
        logoPanel->Show();
        ShowLogos(static_cast<int>(shownTier));
    }
    void ShowLogos(int tier) {
        if (tier < 0 || tier > static_cast<int>(LogoTier::PRIME)) return;
        shownTier = static_cast<LogoTier>(tier);
        shownLogos.clear();
        for (const ClubLogo& logo : Logos())
            if (logo.tier == shownTier) shownLogos.push_back(logo);
        DrawLogos();
    }
    /// An owned logo is chosen; another is bought first, once, for Cash or Gold.
    void EquipLogo(int index) {
        if (index < 0 || index >= static_cast<int>(shownLogos.size())) return;
        const ClubLogo logo = shownLogos[static_cast<std::size_t>(index)];
        if (!OwnsLogo(Stores(), logo)) {
            const Currency currency = logo.tier == LogoTier::ELITE ? Currency::Silver : Currency::Gold;
            const Receipt receipt =
                Buy(GetWorld(), {.item = "ClubLogo_" + logo.name,
                                 .prices = {{currency, logo.price}},
                                 .grant = [logo](Storage& stores) { KeepLogo(stores, logo); },
                                 .owned = [logo](Storage& stores) { return OwnsLogo(stores, logo); }});
            if (receipt.Repeated()) return;
            if (!receipt) {
                if (receipt.outcome == Outcome::ShortOfCurrency)
                    Say(currency == Currency::Gold ? Tr("Not enough Gold for this logo.")
                                                   : Tr("Not enough Cash for this logo."));
                return;
            }
        }
        chosenLogo = logo.name;
        DrawLogos();
        ShowCreation();
    }
    /// The next avatar (`step` 1) or the one before (-1), wrapping round at either end.
    void SwitchAvatar(int step) {
        const std::vector<std::string>& avatars = Avatars();
        if (avatars.empty()) return;
        const auto shown = std::ranges::find(avatars, chosenAvatar);
        const int at = shown == avatars.end() ? 0 : static_cast<int>(shown - avatars.begin());
        const int count = static_cast<int>(avatars.size());
        chosenAvatar = avatars[static_cast<std::size_t>(((at + step) % count + count) % count)];
        ShowCreation();
    }
    void ChangeRule(int step) {
        rule = (rule + step + 2) % 2;
        ShowRule();
    }
    void CreateClub() {
        if (Wallet(Stores()).Balance(Currency::Gold) < kClubCreationPrice) {
            Say(Tr("Not enough Gold to create a club."));
            return;
        }
        Run(Create());
    }

    void SelectMember(int index) {
        if (index < 0 || index >= static_cast<int>(members.size())) return;
        selected = members[static_cast<std::size_t>(index)];
        memberName->SetText(selected.username);
        memberRole->SetText(std::string(RoleCaption(selected.club_role)));
        ShowMemberFighter();
        roleCounter = std::max(0, RoleNumber(selected.club_role));
        // The buttons show what the player's role may do; the backend checks it again.
        const int own = OwnRole();
        ownerButtons->SetActive(InThisClub() && own >= 2 && RoleNumber(selected.club_role) < own);
        memberPanel->Show();
    }
    void ChangeRole(int step) {
        const int most = std::max(0, OwnRole());
        roleCounter = (roleCounter + step + most + 1) % (most + 1);
        memberRole->SetText(std::string(RoleCaption(std::to_string(roleCounter))));
    }
    void SelectRole() { Run(Act(server::kClubPromotePath, {{"new_role", std::to_string(roleCounter)}})); }
    void KickUser() { Run(Act(server::kClubKickPath, {{"mp_club_id", std::to_string(current.club_id)}})); }

private:
    enum class Picking { Account, Club, Search };

    void OnStart() override {
        ShowCurrentClub();
        // The club comes with the account's profile, once the hub's sync has it: a device where the account is new
        // is signed in only by that sync.
        Notices<OnlineProfileSynced>::Of(GetWorld()).Listen(*this, [this](const OnlineProfileSynced&) {
            Run(RetrieveCurrentClubInfo());
        });
    }

    const Countries& CountryNames() {
        if (!countryNames) countryNames.emplace(Service<Resources>());
        return *countryNames;
    }
    const List<ClubLogo>& Logos() {
        if (!logos) logos = LoadClubLogos(Service<Resources>());
        return *logos;
    }
    /// The club avatars, by name.
    const std::vector<std::string>& Avatars() {
        if (!avatars) {
            avatars.emplace();
            for (std::string& name : Service<Resources>().ListFiles("ClubAvatars", ".png"))
                if (IsPlainName(name)) avatars->push_back(std::move(name));
            std::ranges::sort(*avatars);
        }
        return *avatars;
    }
    std::string OwnCountry() const { return kOnlineCountry(Stores()).GetOr(server::kOnlineDefaultCountry); }
    bool HasFlag(std::string_view country) {
        return IsPlainName(country) && Service<Resources>().Find(FlagPicture(country) + ".png").has_value();
    }

    /// The countries are the flag pictures.
    void OpenCountryPicker(Picking purpose) {
        picking = purpose;
        if (selectedCountry.empty()) selectedCountry = OwnCountry();
        countries.clear();
        for (std::string& name : Service<Resources>().ListFiles("Flags", ".png"))
            if (IsPlainName(name)) countries.push_back(std::move(name));
        std::ranges::sort(countries, {}, [&](const std::string& country) { return CountryNames().Caption(country); });
        const std::string marked = purpose == Picking::Account ? kOnlineCountry(Stores()).GetOr("")
                                   : purpose == Picking::Club  ? createdCountry
                                                               : selectedCountry;
        List<TableRow> rows;
        for (const std::string& country : countries)
            rows.push_back(
                {.cells = {FlagPicture(country), CountryNames().Caption(country)}, .own = country == marked});
        countryTable->Fill(std::move(rows));
        if (countryPanelTitle)
            countryPanelTitle->SetText(purpose == Picking::Account ? Tr("YOUR COUNTRY")
                                       : purpose == Picking::Club  ? Tr("CLUB COUNTRY")
                                                                   : Tr("SEARCH BY COUNTRY"));
        countryPanel->Show();
    }
    /// The account's country and its online fighter's, told to the backend, which keeps both.
    void ChooseAccountCountry(const std::string& country) {
        kOnlineCountry(Stores()).Set(country);
        if (const FighterFile fighter(Stores(), kMyOnlineFighter); fighter.Exists())
            fighter[fighter_tag::kCountryName].Set(country);
        if (countryText) countryText->SetText(CountryNames().Caption(country));
        if (countryFlag) countryFlag->SetPicture(FlagPicture(country));
        Form form = OnlineIdentity(Stores());
        form.push_back({server::kOnlineCountryField, country});
        Run(ChangeCountry(std::move(form)));
    }

    /// The creation panel, or the customisation of the player's club, with the choices so far.
    void ShowCreation() {
        ShowRule();
        if (createTitle) createTitle->SetText(customizing ? Tr("CUSTOMIZE THE CLUB") : Tr("CREATE A CLUB"));
        if (createButton) createButton->SetActive(!customizing);
        if (applyButton) applyButton->SetActive(customizing);
        if (creationClubLogo) creationClubLogo->SetPicture(LogoPicture(chosenLogo));
        if (creationAvatar) creationAvatar->SetPicture(AvatarPicture(chosenAvatar));
        if (creationClubCountry) creationClubCountry->SetPicture(FlagPicture(createdCountry));
        if (creationCountryName) creationCountryName->SetText(CountryNames().Caption(createdCountry));
    }

    /// The member's fighter from the backend's record of him, dressed on the panel's stand, with his attributes; a
    /// member without a fighter shows his texts alone.
    void ShowMemberFighter() {
        const std::optional<FighterStats> fighter =
            selected.fighter.empty() ? std::nullopt : OnlineFighterLook(selected.fighter, false);
        if (memberStand) {
            if (fighter && HasBodyModel(GetWorld(), fighter->Prefab_MeshName)) {
                memberStand->Show(*fighter);
            } else if (const Handle<Object> model = memberStand->Model()) {
                model->Destroy();
            }
        }
        if (memberFighterName)
            memberFighterName->SetText(fighter ? fmt::format("{} {}", fighter->ShownName, fighter->Surname) : "");
        if (memberMoves) {
            // His bought custom moves in the catalogue's order, each with the moves screens' icon.
            const std::vector<std::string> icons =
                fighter ? BoughtMoveIcons(Service<Resources>(), selected.fighter) : std::vector<std::string>{};
            memberMoves->Fill<Image>(icons, [](Image& icon, const std::string& picture) { icon.SetPicture(picture); });
        }
        if (!memberStats) return;
        if (!fighter) return memberStats->SetText(Tr("No fighter yet"));
        // A division past the table's end shows none.
        const bool ranked =
            selected.division_index >= 0 && selected.division_index < std::ssize(server::kOnlineDivisions);
        const std::string division =
            ranked ? std::string(server::kOnlineDivisions[static_cast<std::size_t>(selected.division_index)].name) : "";
        memberStats->SetText(fmt::format(
            "{}  ·  {}  ·  {} XP  ·  #{}  ·  {} {}\n{} {}  {} {}  {} {}  {} {}  {} {}  ·  {} {}",
            fighter->FightinStyle_String, division, selected.total_xp, selected.global_rank, selected.reputation,
            Tr("REPUTATION"), Tr("HEALTH"), WholeText(fighter->Health), Tr("POWER"), WholeText(fighter->Power),
            Tr("STAMINA"), WholeText(fighter->Stamina), Tr("SPEED"), WholeText(fighter->Speed), Tr("DEFENCE"),
            WholeText(fighter->Defense), Tr("TOTAL"), WholeText(fighter->Total())));
    }

    void DrawLogos() {
        List<TableRow> rows;
        for (const ClubLogo& logo : shownLogos) {
            const bool owned = OwnsLogo(Stores(), logo);
            std::string state = logo.name == chosenLogo        ? Tr("EQUIPPED")
                                : owned                        ? Tr("OWNED")
                                : logo.tier == LogoTier::ELITE ? fmt::format("{} {}", logo.price, Tr("CASH"))
                                                               : fmt::format("{} {}", logo.price, Tr("GOLD"));
            rows.push_back({.cells = {LogoPicture(logo.name), std::move(state)}, .own = logo.name == chosenLogo});
        }
        logoTable->Fill(std::move(rows));
    }

    /// The backend's word on the player's club, at every visit: a removal elsewhere, or a club joined on another
    /// device, sets or deletes both keys.
    Routine RetrieveCurrentClubInfo() {
        if (kOnlineUserId(Stores()).Get() == 0) co_return;
        const auto call = Service<Backend>().Post(server::kOnlineProfilePath, OnlineIdentity(Stores()));
        co_await UntilDone(call);
        const std::optional<engine::Json> profile = engine::ParseJson(call->Reply().body);
        if (!call->Reply().Succeeded() || !profile || !profile->is_object() || !profile->contains("mp_club_id"))
            co_return;
        const int club = (*profile)["mp_club_id"].is_number_integer() ? (*profile)["mp_club_id"].get<int>() : 0;
        if (club < 1) {
            kClubJoined(Stores()).Delete();
            kClubJoinedId(Stores()).Delete();
        } else {
            const auto name = profile->find("club_name");
            kClubJoined(Stores()).Set(name != profile->end() && name->is_string() ? name->get<std::string>() : "");
            kClubJoinedId(Stores()).Set(std::to_string(club));
        }
        ShowCurrentClub();
    }

    std::optional<int> JoinedId() const {
        const std::string id = kClubJoinedId(Stores()).GetOr("");
        int number = 0;
        if (id.empty() || std::from_chars(id.data(), id.data() + id.size(), number).ec != std::errc() || number < 1)
            return std::nullopt;
        return number;
    }
    bool InThisClub() const { return JoinedId() == current.club_id; }
    int OwnRole() const {
        for (const ClubMember& member : members)
            if (member.id == kOnlineUserId(Stores()).Get()) return RoleNumber(member.club_role);
        return -1;
    }

    /// A note along the bottom, over every panel; it goes by itself a while after the latest one came.
    void Say(std::string text) {
        constexpr float kMessageSeconds = 4.0f;
        message->SetText(std::move(text));
        message->Owner().Show();
        messageGoes.Cancel();
        messageGoes = After(kMessageSeconds, [this] { message->Owner().Hide(); });
    }
    void ShowRule() { creationRule->SetText(RuleText(rule == 0 ? 0 : kExperienceRule)); }
    void ShowCurrentClub() {
        if (currentClubName) currentClubName->SetText(kClubJoined(Stores()).GetOr(Tr("NO CLUB")));
        if (myClubButton) myClubButton->SetActive(JoinedId().has_value());
    }

    void DrawClubs() {
        List<TableRow> rows;
        for (const ClubEntry& club : clubs)
            rows.push_back(
                {.cells = {std::to_string(club.global_rank), LogoPicture(club.logo), FlagPicture(club.country),
                           club.club_name, fmt::format("{}/{}", club.current_member_count, server::kClubMostMembers),
                           RuleText(club.join_rule)},
                 .own = JoinedId() == club.club_id});
        clubTable->Fill(std::move(rows));
    }

    void OpenClub() {
        clubPanel->Show();
        members.clear();
        DrawClub();
        memberTable->Fill({});
        Run(ListMembers(current.club_id));
    }

    void DrawClub() {
        clubName->SetText(current.club_name);
        clubDetails->SetText(fmt::format("{}  ·  {}  ·  {} XP  ·  #{}", RuleText(current.join_rule),
                                         CountryNames().Caption(current.country), current.total_xp_sum,
                                         current.global_rank));
        if (clubLogo) clubLogo->SetPicture(LogoPicture(current.logo));
        if (clubCountry) clubCountry->SetPicture(FlagPicture(current.country));
        if (miniClubAvatar) miniClubAvatar->SetPicture(AvatarPicture(current.avatar));
        joinButton->SetActive(!InThisClub());
        leaveButton->SetActive(InThisClub());
        if (customizeButton) customizeButton->SetActive(InThisClub() && OwnRole() == 3);
    }

    void DrawMembers() {
        List<TableRow> rows;
        for (const ClubMember& member : members)
            rows.push_back(
                {.cells = {FlagPicture(member.country), member.username, std::string(RoleCaption(member.club_role)),
                           std::to_string(member.total_xp), std::to_string(member.total_power)},
                 .own = member.id == kOnlineUserId(Stores()).Get()});
        memberTable->Fill(std::move(rows));
        if (customizeButton) customizeButton->SetActive(InThisClub() && OwnRole() == 3);
    }

    Routine Search(std::string_view path, Form more) {
        Form form = OnlineIdentity(Stores(), std::move(more));
        const std::uint64_t request = ++searches;
        const auto call = Service<Backend>().Post(path, std::move(form));
        co_await UntilDone(call);
        // Only the latest search is drawn, so that two overlapping ones never mix.
        if (request != searches) co_return;
        std::string refusal;
        const ClubReply verdict = ReadClubs(call->Reply(), clubs, refusal);
        clubListMessage->SetText(verdict == ClubReply::Read      ? ""
                                 : verdict == ClubReply::Nothing ? Tr("No clubs found.")
                                 : verdict == ClubReply::Refused ? refusal
                                                                 : Tr("Something went wrong, try again!"));
        DrawClubs();
    }

    Routine FindMyClub(int id) {
        Form form = OnlineIdentity(Stores());
        form.push_back({"club_name", current.club_name});
        const auto call = Service<Backend>().Post(server::kClubByNamePath, std::move(form));
        co_await UntilDone(call);
        std::vector<ClubEntry> found;
        std::string refusal;
        if (current.club_id != id || ReadClubs(call->Reply(), found, refusal) != ClubReply::Read) co_return;
        const auto mine = std::ranges::find(found, id, &ClubEntry::club_id);
        if (mine == found.end()) co_return;
        current = *mine;
        if (!members.empty()) current.current_member_count = static_cast<int>(members.size());
        DrawClub();
    }

    Routine ListMembers(int club) {
        Form form = OnlineIdentity(Stores());
        form.push_back({"club_id", std::to_string(club)});
        const auto call = Service<Backend>().Post(server::kClubMembersPath, std::move(form));
        co_await UntilDone(call);
        if (club != current.club_id) co_return;
        if (const auto read = ReadMembers(call->Reply().body)) {
            members = *read;
            current.current_member_count = static_cast<int>(members.size());
        }
        DrawMembers();
    }

    /// A club the backend has taken the player into: the keys name it, and its members are drawn.
    void Joined(const ClubEntry& club) {
        kClubJoined(Stores()).Set(club.club_name);
        kClubJoinedId(Stores()).Set(std::to_string(club.club_id));
        current = club;
        ShowCurrentClub();
        OpenClub();
        DrawClubs();
    }

    Routine Join() {
        Form form = OnlineIdentity(Stores());
        form.push_back({"new_mp_club_id", std::to_string(current.club_id)});
        const auto call = Service<Backend>().Post(server::kClubJoinPath, std::move(form));
        co_await UntilDone(call);
        std::vector<ClubEntry> joined;
        std::string refusal;
        const ClubReply verdict = ReadClubs(call->Reply(), joined, refusal);
        if (verdict == ClubReply::Read && !joined.empty()) {
            Joined(joined.front());
            Say(Tr("Joined the club!"));
        } else {
            Say(verdict == ClubReply::Refused ? refusal : Tr("Something went wrong, try again!"));
        }
    }

    Routine Create() {
        Form form = OnlineIdentity(Stores());
        form.push_back({"club_name", creationClubName->text});
        form.push_back({"country", createdCountry.empty() ? OwnCountry() : createdCountry});
        form.push_back({"logo", chosenLogo.empty() ? "Starter1" : chosenLogo});
        form.push_back({"avatar", chosenAvatar.empty() && !Avatars().empty() ? Avatars().front() : chosenAvatar});
        form.push_back({"join_rule", std::to_string(rule == 0 ? 0 : kExperienceRule)});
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
        Wallet(Stores()).TrySpend(Currency::Gold, kClubCreationPrice);
        createPanel->Hide();
        clubs.insert(clubs.begin(), made.front());
        // The list is no longer empty: "No clubs found." would belie the row.
        clubListMessage->SetText("");
        Joined(made.front());
        Say(Tr("Club created!"));
    }

    Routine Leave() {
        const auto call = Service<Backend>().Post(server::kClubLeavePath, OnlineIdentity(Stores()));
        co_await UntilDone(call);
        if (!call->Reply().Succeeded()) {
            Say(call->Reply().status / 100 == 4 ? std::string(RefusalText(call->Reply().body))
                                                : Tr("Something went wrong, try again!"));
            co_return;
        }
        kClubJoined(Stores()).Delete();
        kClubJoinedId(Stores()).Delete();
        ShowCurrentClub();
        clubPanel->Hide();
        SearchClub("GLOBAL");
        Say(Tr("Left the club."));
    }

    /// A kick or a role change of the selected member, applied once the backend has taken it.
    Routine Act(std::string_view path, Form more) {
        Form form{{server::kOnlineUserIdField, std::to_string(selected.id)}};
        form.insert(form.end(), more.begin(), more.end());
        form.push_back({server::kOnlineKeyField, kOnlineKey(Stores()).Get()});
        const auto call = Service<Backend>().Post(path, std::move(form));
        co_await UntilDone(call);
        if (!call->Reply().Succeeded()) {
            Say(call->Reply().status / 100 == 4 ? std::string(RefusalText(call->Reply().body))
                                                : Tr("Something went wrong, try again!"));
            co_return;
        }
        memberPanel->Hide();
        Run(ListMembers(current.club_id));
    }

    Routine ChangeCountry(Form form) {
        const auto call = Service<Backend>().Post(server::kChangeCountryPath, std::move(form));
        co_await UntilDone(call);
        if (!call->Reply().Succeeded())
            LogError("The country change failed: {}", Service<Backend>().ForLog(call->Reply()));
    }

    std::vector<std::string> countries;
    Picking picking = Picking::Account;
    std::optional<Countries> countryNames;
    std::optional<List<ClubLogo>> logos;
    std::vector<ClubLogo> shownLogos;
    LogoTier shownTier = LogoTier::STARTER;
    std::string chosenLogo;
    std::optional<std::vector<std::string>> avatars;
    std::string chosenAvatar;
    std::string createdCountry;
    std::string selectedCountry;
    bool customizing = false;
    std::vector<ClubEntry> clubs;
    ClubEntry current;
    std::vector<ClubMember> members;
    ClubMember selected;
    int rule = 0;
    int roleCounter = 0;
    std::uint64_t searches = 0;
    RoutineHandle messageGoes;
};

RC_COMPONENT(MultiplayerClubSystem) {
    RC_FIELDS(clubsPanel, clubTable, clubListMessage, clubNameSearchField, clubPanel, clubName, clubDetails,
              memberTable, joinButton, leaveButton, createPanel, creationClubName, creationRule, memberPanel,
              memberName, memberRole, ownerButtons, message, countryPanel, countryTable, logoPanel, logoTable);
    RC_OPTIONAL(currentClubName, countryText, countryFlag, countryPanelTitle, clubLogo, clubCountry, customizeButton,
                createTitle, createButton, applyButton, creationClubLogo, creationClubCountry, creationCountryName,
                searchCountryFlag, memberStand, memberFighterName, memberStats, memberMoves, creationAvatar,
                miniClubAvatar, myClubButton);
    RC_OPERATIONS(OpenCountries, OpenClubCountries, ChangeFlagCountrySearch, ChooseCountry, ChooseClubCountry,
                  SetFlagCountrySearch, OpenClubs, SearchClub, SelectClub, OpenMyClub, JoinClubBtn, LeaveClub,
                  OpenCreate, CustomizationData, CustomizeClub, OpenLogos, ShowLogos, EquipLogo, SwitchAvatar,
                  ChangeRule, CreateClub, SelectMember, ChangeRole, SelectRole, KickUser);
}

}  // namespace game
