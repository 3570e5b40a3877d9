// The widgets of the games service's own screens, in content/templates/Services/.

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/services/games_service.h"

namespace game {

/// Shows who is signed in, and the controls that make sense only then.
class AccountBadge : public GameComponent {
public:
    Handle<Text> playerName;
    List<Handle<Object>> whileSignedIn;
    /// The ways to sign in: hidden too where signing in cannot succeed.
    List<Handle<Object>> whileSignedOut;

private:
    void OnStart() override { Refresh(); }
    void OnFrame() override {
        if (Service<GamesService>().SignedIn() != signedIn) Refresh();
    }

    void Refresh() {
        signedIn = Service<GamesService>().SignedIn();
        playerName->SetText(Service<GamesService>().DisplayName());
        for (const Handle<Object>& object : whileSignedIn) object->SetActive(signedIn);
        const bool offered = !signedIn && Service<GamesService>().CanSignIn();
        for (const Handle<Object>& object : whileSignedOut) object->SetActive(offered);
    }

    bool signedIn = false;
};

RC_COMPONENT(AccountBadge) {
    RC_FIELDS(playerName, whileSignedIn, whileSignedOut);
}

class AchievementTile : public GameComponent {
public:
    std::string id;
    /// Says what to do, with `count` in place of its {0}.
    Handle<Text> goal;
    int count = 0;
    Handle<Object> earned;

    /// Tells whether the achievement is complete.
    bool Refresh() {
        const bool complete = Service<GamesService>().IsComplete(id);
        goal->SetFormat(goal->text, count);
        earned->SetActive(complete);
        return complete;
    }
};

RC_COMPONENT(AchievementTile) {
    RC_FIELDS(id, goal, count, earned);
}

/// A screen that lies over the scene until it is closed.
class ServiceScreen : public GameComponent {
public:
    void Close() { Owner().Destroy(); }
};

RC_COMPONENT(ServiceScreen) {
    RC_OPERATIONS(Close);
}

/// Lights the tiles below it, puts the earned ones first and sums them up.
class AchievementList : public GameComponent {
public:
    Handle<Text> tally;
    Handle<Image> progress;

private:
    void OnWake() override {
        const List<Handle<AchievementTile>> tiles = Owner().GetAllInChildren<AchievementTile>();
        int earned = 0;
        for (const Handle<AchievementTile>& tile : tiles)
            if (tile->Refresh()) tile->Owner().SetSiblingIndex(earned++);
        tally->SetText(fmt::format("{} / {}", earned, tiles.Count()));
        progress->fill = static_cast<float>(earned) / static_cast<float>(tiles.Count());
    }
};

RC_COMPONENT(AchievementList) {
    RC_FIELDS(tally, progress);
}

class BestScore : public GameComponent {
public:
    std::string leaderboard;
    Handle<Text> playerName;
    Handle<Text> score;

private:
    void OnWake() override {
        const GamesService& games = Service<GamesService>();
        playerName->SetText(games.DisplayName());
        score->SetText(FormatThousands(games.BestScore(leaderboard).value_or(0)));
    }
};

RC_COMPONENT(BestScore) {
    RC_FIELDS(leaderboard, playerName, score);
}

}  // namespace game
