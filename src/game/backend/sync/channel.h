#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/url/form.h"
#include "game/economy/wallet.h"

namespace engine {
class World;
}
namespace server {
struct Channel;
}

namespace game {

/// The four parts of a cloud save, which travel apart.
enum class CloudChannel { Currencies, Fighters, Equipment, Facilities };

inline constexpr std::array kCloudChannels{CloudChannel::Currencies, CloudChannel::Fighters, CloudChannel::Equipment,
                                           CloudChannel::Facilities};

const server::Channel& ProtocolOf(CloudChannel channel);

/// The part of the cloud save that holds a balance of `currency`: the fighters' records carry the career fighter's
/// own. None for Coins, which stay on the device.
std::optional<CloudChannel> ChannelCarrying(Currency currency);

/// What the stores hold for the channel now, as the JSON fields of its upload.
engine::Form BuildRecords(engine::World& world, CloudChannel channel);

/// Writes the first row of a download's reply into the stores. False, with nothing written, if there is no such row.
bool RestoreRecords(engine::World& world, CloudChannel channel, std::string_view reply);

/// The JSON text of the online fighter's upload, with the template's values for tags that its file lacks; empty if
/// there is no such file.
std::string OnlineFighterRecord(engine::World& world);
/// The reputation of the gloves and shorts that the online fighter wears, which adds to the account's own.
int OnlineGearReputation(engine::World& world);
/// The reputation that the player is shown and matched by: the account's own and the gear's.
int OnlineReputation(engine::World& world);

}  // namespace game
