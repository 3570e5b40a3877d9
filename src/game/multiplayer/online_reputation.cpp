// The online account's reputation as the online screens show it.

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/backend/sync/channel.h"
#include "game/core/game_component.h"
#include "game/multiplayer/online_account_records.h"

namespace game {

using namespace engine;

/// Shows the online account's reputation with what the online fighter's gloves and shorts add to it, as the backend
/// and the belts count it. Drawn as its screen starts, and again by `RefreshReputation` after a change of his gear.
class MultiplayerExperienceSystem : public GameComponent {
public:
    Handle<Text> reputation;

    void RefreshReputation() { reputation->SetText(std::to_string(OnlineReputation(GetWorld()))); }

private:
    void OnStart() override { RefreshReputation(); }
};

RC_COMPONENT(MultiplayerExperienceSystem) {
    RC_FIELDS(reputation);
    RC_OPERATIONS(RefreshReputation);
}

}  // namespace game
