#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/url/form.h"
#include "game/core/game_component.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/club_replies.h"

namespace engine {
struct HttpReply;
class Image;
class InputField;
class Table;
class Text;
}  // namespace engine

namespace game {

class ClubMemberPanel;
class PriceButton;

/// The club screens of the hub: the list of clubs and its searches, a club's page with its members, joining and
/// leaving, and creating or customising a club with its logo, avatar, country and rule. The backend decides every
/// change; the screens show its answers and send the player's actions, and apply a change only once the backend has
/// taken it. A member's own panel is the `ClubMemberPanel`'s, and the country lists are the `ClubCountryPicker`'s.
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
    Handle<ClubMemberPanel> memberPanel;
    Handle<Text> message;
    Handle<Text> currentClubName;
    Handle<Image> clubLogo;
    Handle<Image> clubCountry;
    Handle<Object> customizeButton;
    /// Offered only while the player is in a club.
    Handle<Object> myClubButton;
    Handle<Text> createTitle;
    Handle<PriceButton> createButton;
    Handle<Object> applyButton;
    Handle<Image> creationClubLogo;
    Handle<Image> creationClubCountry;
    Handle<Text> creationCountryName;
    Handle<Object> logoPanel;
    Handle<Table> logoTable;
    Handle<Image> searchCountryFlag;
    Handle<Image> creationAvatar;
    Handle<Image> miniClubAvatar;

    /// Lists the clubs of a country; a country without a flag picture searches the last one chosen again.
    void SetFlagCountrySearch(std::string country);
    /// The country of the club being created or customised; a country without a flag picture changes nothing.
    void ChooseClubCountry(std::string country);
    /// The country whose clubs a search by country lists, and the one that the club being created has.
    const std::string& SearchedCountry();
    const std::string& ClubCountry() const { return createdCountry; }

    /// Opens the club list with a fresh random list.
    void OpenClubs();
    /// "GLOBAL", "COUNTRY" (the player's own) or "NAME" (the search field's text).
    void SearchClub(std::string type);
    void SelectClub(int index);
    void OpenMyClub();
    void JoinClubBtn() { Run(Join()); }
    void LeaveClub() { Run(Leave()); }

    void OpenCreate();
    /// The owner's choices for his club: name, rule, logo and country, shown on this device until the club's data is
    /// loaded again; the backend keeps what the club was created with.
    void CustomizationData();
    void CustomizeClub();
    /// The logo panel, on the tier shown last.
    void OpenLogos();
    void ShowLogos(int tier);
    /// An owned logo is chosen; another is bought first, once, for Cash or Gold.
    void EquipLogo(int index);
    /// The next avatar (`step` 1) or the one before (-1), wrapping round at either end.
    void SwitchAvatar(int step);
    void ChangeRule(int step);
    void CreateClub();
    void SelectMember(int index);

    /// The club whose page is open, and the player's role in it: -1 outside it.
    const ClubEntry& Current() const { return current; }
    int OwnRole() const;
    bool InThisClub() const;
    /// Reads the open club's members again, as after a change to one of them.
    void ReloadMembers() { Run(ListMembers(current.club_id)); }
    /// A note along the bottom, over every panel; it goes by itself a while after the latest one came.
    void Say(std::string text);
    /// The backend's refusal of an action, or the note that it failed.
    void SayFailure(const engine::HttpReply& reply);
    const Countries& CountryNames();

private:
    void OnStart() override;

    const List<ClubLogo>& Logos();
    /// The club avatars, by name.
    const std::vector<std::string>& Avatars();
    std::string OwnCountry() const;
    bool HasFlag(std::string_view country);
    /// The creation panel, or the customisation of the player's club, with the choices so far.
    void ShowCreation();
    void ShowRule();
    void ShowCurrentClub();
    void DrawLogos();
    void DrawClubs();
    void OpenClub();
    void DrawClub();
    void DrawMembers();
    /// A club the backend has taken the player into: the records name it, and its members are drawn.
    void Joined(const ClubEntry& club);

    /// The backend's word on the player's club, at every visit: a removal elsewhere, or a club joined on another
    /// device, sets or forgets it.
    Routine RetrieveCurrentClubInfo();
    Routine Search(std::string_view path, engine::Form more);
    Routine FindMyClub(int id);
    Routine ListMembers(int club);
    Routine Join();
    Routine Create();
    Routine Leave();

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
    int rule = 0;
    std::uint64_t searches = 0;
    RoutineHandle messageGoes;
};

}  // namespace game
