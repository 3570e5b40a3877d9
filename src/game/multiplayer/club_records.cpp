/*
 * Keeps the player's club on the device under two stored keys, one for the name and one for the
 * id, which Keep writes and Forget deletes together.
 */
#include "game/multiplayer/club_records.h"

#include "engine/core/text.h"

namespace game {
namespace {

constexpr engine::ObscuredKey<std::string> kClubJoined{"_MP_CLUB_JOINED"};
constexpr engine::ObscuredKey<std::string> kClubJoinedId{"_MP_CLUB_JOINED_ID"};

}  // namespace

std::optional<int> JoinedClub::Id() const {
    // A missing id reads as empty text, which is no number and so ends as no club.
    const std::optional<int> id = engine::ParseInt(kClubJoinedId(stores).GetOr(""));
    if (!id || *id < 1) return std::nullopt;
    return id;
}

std::optional<std::string> JoinedClub::Name() const {
    const auto name = kClubJoined(stores);
    if (!name.Exists()) return std::nullopt;
    // A stored but empty name is returned as "", which is not the same as no name.
    return name.Get();
}

void JoinedClub::Keep(int id, const std::string& name) const {
    kClubJoined(stores).Set(name);
    kClubJoinedId(stores).Set(std::to_string(id));
}

void JoinedClub::Forget() const {
    kClubJoined(stores).Delete();
    kClubJoinedId(stores).Delete();
}

}  // namespace game
