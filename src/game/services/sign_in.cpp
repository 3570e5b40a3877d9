// Small components that sign the player in, or react to whether that has happened. Only content names them.

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/upload_db.h"
#include "game/services/games_service.h"

namespace game {

/// The silent sign-in of the first scene.
class PlayLogin : public GameComponent {
public:
    Handle<UploadDB> udb;

    void UploadToDB() { udb->ConnectToDB_GlobalCurrencies(Connection::Upload); }

private:
    void OnStart() override { Service<GamesService>().SignIn(); }
};

RC_COMPONENT(PlayLogin) {
    RC_OPTIONAL(udb);
    RC_OPERATIONS(UploadToDB);
}

class PlayLoginDebug : public GameComponent {
public:
    void LoginDEBUG() { Service<GamesService>().SignIn(); }
};

RC_COMPONENT(PlayLoginDebug) {
    declare.IsADebugAid();
    RC_OPERATIONS(LoginDEBUG);
}

/// A developer's screen that shows whether the player is signed in.
class PlayScriptHandler : public GameComponent {
public:
    Handle<Image> iconStatus;
    Handle<Text> textID;

    /// The service issues no tokens, and the player's id is a secret, so a placeholder stands in.
    void PrintIdToken() {
        idTokenString = "none";
        LogInfo("ID Token: {}", idTokenString);
    }

    void PrintID() {
        LogInfo("{}", idTokenString);
        textID->SetText(idTokenString);
    }

private:
    void OnStart() override {
        const bool signedIn = Service<GamesService>().SignedIn();
        LogInfo("{}", signedIn ? "Logged in!" : "Not logged in!");
        iconStatus->color = signedIn ? Color{0.0f, 1.0f, 0.0f, 1.0f} : Color{1.0f, 0.0f, 0.0f, 1.0f};
        if (signedIn) PrintIdToken();
    }

    std::string idTokenString;
};

RC_COMPONENT(PlayScriptHandler) {
    declare.IsADebugAid();
    RC_FIELDS(iconStatus, textID);
    RC_OPERATIONS(PrintIdToken, PrintID);
}

}  // namespace game

namespace game {

/// Tells which account the cloud save uses, by its display name. The player's id is the key to his cloud save, so it
/// is neither shown nor logged.
class FindDeviceID : public GameComponent {
public:
    std::string username;

private:
    void OnEnable() override {
        GamesService& games = Service<GamesService>();
        const bool signedIn = games.SignedIn();
        username = signedIn ? games.DisplayName() : "";
        LogDebug("Identity shown, {}", signedIn ? "logged in!" : "not logged in!");
        // The name is the player's own to choose, so its text takes no markup (the part sets that).
        Text& text = *Owner().Get<Text>();
        text.translate = !signedIn;
        text.SetText(signedIn ? username : Tr("Not signed in!"));
    }
};

RC_COMPONENT(FindDeviceID) {
    RC_OPTIONAL(username);
}

}  // namespace game
