#pragma once

#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "engine/url/form.h"
#include "game/core/game_component.h"
#include "game/multiplayer/club_looks.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadLevel;
class OnlineMessage;

/// The hub's controller: signs the player in, fetches the profile at every visit and shows it, and sends what the
/// device keeps for the backend before it asks.
class MultiplayerOnlineStats : public GameComponent {
public:
    /// How long a visit's sync waits before it asks, and so does the one after a division change.
    static constexpr float kFirstSyncSeconds = 0.1f;

    Handle<OnlineMessage> message;
    Handle<Object> firstTimePanel;
    Handle<Text> username;
    Handle<Text> matchesTotal;
    Handle<Text> matchesWon;
    Handle<Text> matchesLost;
    Handle<Text> winPCT;
    Handle<Text> globalRank;
    Handle<Text> totalXP;
    Handle<Text> reputation;
    Handle<Text> abilityPoints;
    Handle<Text> country;
    Handle<Image> countryFlag;
    Handle<Text> energy;
    Handle<LoadLevel> LL;
    /// Short of the Gold for online points: the refusal and a way to more Gold.
    Actions goldShort;

    bool loadedData = false;
    int connCounter = 0;

    void CheckData(float waitTime) { Follow(Sync(waitTime)); }
    /// The player closed the message: the sync under way stops, retries and all, and he plays on with what is stored.
    void StopSync() {
        syncing.Cancel();
        connCounter = 0;
    }
    /// Runs the visit's steps towards the sync one at a time: the steps start in place of any under way, whose late
    /// replies then change nothing.
    void Follow(Routine steps) {
        syncing.Cancel();
        syncing = Run(std::move(steps));
    }
    void ReSync();
    void Login_FirstTime() { Run(FirstTimeLogin()); }

    void UpdateMP_Data_ToDB() { Run(Upload()); }
    /// Buys online points for Gold; see `BuyOnlinePoints`.
    void Fake_Buy_Points(int amount);

    /// Uploads the online fighter and leaves for the scene once the backend has it; a failed upload stays.
    void SaveMPDataThenLoadScene(std::string scene) {
        saveThenLoadScene = true;
        sceneName = std::move(scene);
        UpdateMP_Data_ToDB();
    }

    /// The account's figures as the device holds them.
    void Redraw();
    /// Sends what the device keeps for the backend.
    Routine SendKept();

private:
    void OnStart() override;

    /// What the bouts left for the backend goes first, so that the division report meets the backend's own count.
    Routine Visit();
    Routine FirstTimeLogin();
    Routine Sync(float waitTime);
    Routine Upload();

    void RedrawDivision();

    int kOnlineWinsShown() const;
    int kOnlineLossesShown() const;

    /// The visit has signed in again after the backend refused the account as unknown.
    bool signedInAgain = false;
    bool saveThenLoadScene = false;
    std::string sceneName;
    std::optional<Countries> countryNames;
    RoutineHandle syncing;
};

}  // namespace game
