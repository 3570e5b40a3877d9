// The online account's panels at the hub: registering, and renaming the account and its fighter.

#include <algorithm>
#include <functional>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/backend/backend_records.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_hub.h"
#include "game/multiplayer/online_message.h"
#include "game/multiplayer/online_profile.h"
#include "game/services/games_service.h"
#include "game/shell/load_level.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

/// Why a user name as entered cannot be taken, or null: 3 to 14 characters, spaces counted.
const char* NameRefusal(std::string_view entered) {
    // Counts the bytes that start a UTF-8 character: continuation bytes have the form 10xxxxxx and
    // are skipped, so a two-byte "é" counts once.
    const auto characters = std::ranges::count_if(entered, [](unsigned char c) { return (c & 0xC0) != 0x80; });
    if (entered.empty()) return "Username can't be empty.";
    if (characters <= 2) return "Username must have at least 3 characters.";
    if (characters >= 15) return "Username must contain less than 15 (fifteen) characters.";
    return nullptr;
}

// Works on its own copy and removes the space character alone; tabs and other blanks stay.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The fighter's name as the backend last accepted it from this panel, kept so that
// ChangeFighterName can turn down an unchanged one.
constexpr ObscuredKey<std::string> kSentFighterName{"!MP_FNAME"};
constexpr ObscuredKey<std::string> kSentFighterSurname{"!MP_FSURNAME"};
constexpr float kRenameDelaySeconds = 1.0f;
// How long Rename waits before the player may close the message. The request itself goes on after
// that.
constexpr float kRenamePatienceSeconds = 3.0f;

}  // namespace

/// The registration panel of the hub, shown while the player has no online account.
class MultiplayerUsernameCreator : public GameComponent {
public:
    Handle<InputField> usernameField;
    Handle<OnlineMessage> message;
    Handle<LoadLevel> LL;
    bool usernameFilled = false;

    // Entry point of the panel's buttons. A login goes straight to the hub and ignores the name
    // field; a registration checks the text as typed, then strips the spaces, shows the result in
    // the field and sends it.
    void CheckInfo(bool isLogin) {
        if (isLogin) return Login();
        const std::string entered = usernameField->text;
        if (const char* refusal = NameRefusal(entered)) return message->LogPanel(Tr(refusal), true);
        usernameFilled = true;
        std::string name = entered;
        std::erase(name, ' ');
        usernameField->text = name;
        Run(AttemptRegistration(std::move(name)));
    }

private:
    // Offers the games service's name without overwriting a text that is already there, and makes
    // sure a country is stored, which AttemptRegistration reads without a fallback.
    void OnStart() override {
        GamesService& games = Service<GamesService>();
        if (games.SignedIn() && usernameField->text.empty()) usernameField->text = games.DisplayName();
        if (!kOnlineCountry(Stores()).Exists()) kOnlineCountry(Stores()).Set(server::kOnlineDefaultCountry);
    }

    // Hands over to the hub's own first login; without a hub component in the scene nothing
    // happens.
    void Login() {
        if (const Handle<MultiplayerOnlineStats> hub = GetWorld().Scene().GetInChildren<MultiplayerOnlineStats>())
            hub->Login_FirstTime();
    }

    Routine AttemptRegistration(std::string name) {
        // An entry of three spaces passes NameRefusal but is empty once stripped, so no request is
        // made for it.
        if (name.empty()) co_return;
        GamesService& games = Service<GamesService>();
        // The player's id from the games service is what identifies the account in the request, so
        // there is nothing to send without a sign-in.
        if (!games.SignedIn()) {
            message->LogPanel(Tr("Username or ID do not exist. Try registering first!"), true);
            co_return;
        }
        message->LogPanel(Tr("Please wait..."), false);
        const auto call = Service<Backend>().PostAsPlayer(
            server::kOnlineLoginPath, {{server::kOnlineLoginIdField, games.PlayerId()},
                                       {"mp_login_type", "a"},
                                       {server::kOnlineLoginNameField, name},
                                       {server::kOnlineCountryField, kOnlineCountry(Stores()).Get()}});
        co_await UntilDone(call);
        // Success is judged by whether the body reads as a profile. Two known refusals get a
        // message of their own, and anything else gets the general one.
        const std::optional<OnlineProfile> profile = ReadOnlineProfile(call->Reply().body);
        if (!profile) {
            const std::string_view text = RefusalText(call->Reply().body);
            message->LogPanel(text == server::kOnlineNameMissing ? Tr("Username can't be empty.")
                              : text == server::kOnlineNameTaken
                                  ? Tr("Username is already taken. Please try with another username.")
                                  : Tr("Something went wrong, try again!"),
                              true);
            co_return;
        }
        // The identity and the presence flags are stored before the level is loaded, so that the
        // hub starts with the account in place.
        StoreOnlineIdentity(Stores(), *profile);
        kOnlineAccountExists(Stores()).Set(true);
        kOnlineAccountOnBackend(Stores()).Set(1);
        kOnlineLoggedIn(Stores()).Set(1);
        message->Hide();
        LL->LoadLevelFuncInstant("Multiplayer");
    }
};

RC_COMPONENT(MultiplayerUsernameCreator) {
    RC_FIELDS(usernameField, message, LL);
    RC_OPERATIONS(CheckInfo);
}

/// The account's renames: its user name, its e-mail address and its fighter's shown name. Each is sent with the
/// account's id and key, and is stored on the device only once the backend has taken it. A reply slower than a few
/// seconds lets the player close the message; it is judged when it comes.
class MultiplayerRename : public GameComponent {
public:
    Handle<OnlineMessage> message;
    Handle<MultiplayerOnlineStats> MOS;
    Handle<InputField> usernameField;
    Handle<InputField> emailField;
    Handle<InputField> fighterNameField;
    Handle<InputField> fighterSurnameField;

    // The comparison with the stored name uses the stripped text, so "ab cd" is identical to a
    // stored "abcd", while the length is checked on the text as typed.
    void ChangeUsername() {
        if (!usernameField || usernameField->text.empty()) return;
        const std::string name = WithoutSpaces(usernameField->text);
        if (name == kOnlineUserName(Stores()).GetOr(""))
            return message->LogPanel(
                Tr("Old and entered username are identical. Choose a different username to change it."), true);
        if (const char* refusal = NameRefusal(usernameField->text)) return message->LogPanel(Tr(refusal), true);
        // The name is captured by value because the callback runs after the reply, long after this
        // method has returned.
        Run(Rename({"username", name}, Tr("Changing username..."), Tr("Username changed successfully!"), [this, name] {
            kOnlineUserName(Stores()).Set(name);
            if (MOS) MOS->username->SetText(name);
        }));
    }

    // The one check of form made here is for an '@'. The store callback is empty because this
    // panel keeps no copy of the address on the device.
    void ChangeEmail() {
        if (!emailField || emailField->text.empty()) return;
        const std::string email = emailField->text;
        if (email.find('@') == std::string::npos)
            return message->LogPanel(Tr("Incorrect format. Please type your e-mail correctly."), true);
        Run(Rename({"email", email}, Tr("Changing E-mail..."), Tr("E-mail changed successfully!"), [] {}));
    }

    // An input field that is not set counts as empty, so it gives the same message as one left
    // blank.
    void ChangeFighterName() {
        const std::string first = fighterNameField ? WithoutSpaces(fighterNameField->text) : "";
        const std::string last = fighterSurnameField ? WithoutSpaces(fighterSurnameField->text) : "";
        if (first.empty() || last.empty())
            return message->LogPanel(Tr("You have not filled both fields correctly. Check again."), true);
        // Refused only when both parts are unchanged; a new surname with the old first name goes
        // through.
        if (first == kSentFighterName(Stores()).GetOr("") && last == kSentFighterSurname(Stores()).GetOr(""))
            return message->LogPanel(Tr("Old and entered fighter names are identical. Choose a different fighter "
                                        "name / surname to change it."),
                                     true);
        // The backend gets both parts in one field. Each has lost its own spaces, so the single
        // space between them marks the boundary: "Van" and "Der Berg" are sent as "Van DerBerg".
        Run(Rename({"fighter_name", first + " " + last}, Tr("Changing fighter name..."),
                   Tr("Fighter name changed successfully!"), [this, first, last] {
                       kSentFighterName(Stores()).Set(first);
                       kSentFighterSurname(Stores()).Set(last);
                       const FighterFile file(Stores(), kMyOnlineFighter);
                       // With no fighter file on this device there is nothing more to update; the
                       // accepted names above are kept all the same.
                       if (!file.Exists()) return;
                       file[fighter_tag::kShownName].Set(first);
                       file[fighter_tag::kSurname].Set(last);
                   }));
    }

private:
    // The shared path of the three renames: wait, send, judge the reply, then run `store`. The
    // parameters are taken by value because the routine outlives its caller's locals.
    Routine Rename(FormField field, std::string busy, std::string done, std::function<void()> store) {
        // A rename asked for while another is waiting is dropped without a message. The flag is
        // set before the first wait, so two quick taps cannot both get through.
        if (renaming) co_return;
        renaming = true;
        // Read now, because `field` is moved into the form further down.
        const bool email = field.name == "email";
        message->LogPanel(Tr("Please wait..."), false);
        co_await Seconds(kRenameDelaySeconds);
        message->LogPanel(busy, false);
        Form form =
            OnlineIdentity(Stores(), {{"boxing_device_id", Service<GamesService>().PlayerId()}, std::move(field)});
        const auto call = Service<Backend>().Post(server::kOnlineUpdateUserPath, std::move(form));
        float waited = 0;
        // Checks for the reply every tenth of a second, about thirty times. `waited` adds up the
        // nominal steps, not measured time.
        for (; !call->Done() && waited < kRenamePatienceSeconds; waited += 0.1f) co_await Seconds(0.1f);
        if (!call->Done()) {
            // The same text again, but this time the player may close it while the routine keeps
            // waiting.
            message->LogPanel(busy, true);
            co_await UntilDone(call);
        }
        // Cleared before the reply is judged, so that a refusal, which returns early, does not
        // block the next attempt.
        renaming = false;
        const HttpReply& reply = call->Reply();
        // Both a successful status and the exact body kSaved are needed; a successful reply with
        // any other text counts as a refusal.
        if (!reply.Succeeded() || reply.body != server::kSaved) {
            const std::string_view text = RefusalText(reply.body);
            LogWarning("A rename was refused: {}", Service<Backend>().ForLog(reply));
            message->LogPanel(
                text == server::kOnlineNameTaken    ? Tr("Username is already taken. Please try with another username.")
                : text == server::kOnlineEmailTaken ? Tr("E-mail already exists!")
                : text == server::kOnlineFieldsMissing
                    ? Tr(email ? "E-mail can't be empty!" : "You have not filled both fields correctly. Check again.")
                : text == server::kOnlineNameMissing ? Tr("Username can't be empty.")
                                                     : Tr("Something went wrong, try again!"),
                true);
            co_return;
        }
        // The one place where `store` runs, so a refused rename leaves the device's values as they
        // were.
        store();
        message->LogPanel(std::move(done), true);
        co_await Seconds(1.5f);
        message->Hide();
    }

    // Shared by the three renames of this component: one in progress holds back the other two as
    // well.
    bool renaming = false;
};

RC_COMPONENT(MultiplayerRename) {
    RC_FIELDS(message);
    RC_OPTIONAL(MOS, usernameField, emailField, fighterNameField, fighterSurnameField);
    RC_OPERATIONS(ChangeUsername, ChangeEmail, ChangeFighterName);
}

}  // namespace game
