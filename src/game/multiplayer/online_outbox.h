#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/url/form.h"

namespace engine {
class Storage;
class World;
}  // namespace engine

namespace game {

/// Posts that must reach the backend once, such as a bout's result: each is kept in the save, in the same frame as
/// what it reports, until the backend has answered it, and sent again after a failure or a kill. The backend counts
/// each once by the id that it carries, so a post that arrived before its answer was lost does no harm.
inline constexpr std::string_view kOnlineOutboxFile = "OnlineOutbox.txt";

/// Keeps a post to `path`. The account's id and key are added when it is sent.
void KeepOnlinePost(engine::Storage& stores, std::string_view path, const engine::Form& form);
std::size_t OnlinePostsKept(engine::Storage& stores);

/// The tags of the kept posts to `path`, and their forgetting: a post that a later one to the same path replaces in
/// whole need not, and must not, be sent after it.
std::vector<std::string> KeptPostsTo(engine::Storage& stores, std::string_view path);
void ForgetKeptPosts(engine::Storage& stores, const std::vector<std::string>& tags);

/// Sends the kept posts in the order they were kept, once the disk holds them. One that the backend takes, or
/// refuses for good, is forgotten; at a failure of the connection or of the backend the rest wait for the next try.
/// Tells whether none is left.
engine::Routine SendOnlinePosts(engine::World& world, bool& allSent);

/// A new id for a post: random, so that two devices of one account never share one.
std::string NewPostId();

/// The id of the online bout under way, drawn when its opponent is generated: the board's result and the report of
/// a quit name the bout by it, so that the backend counts it once.
std::string OnlineBoutId(engine::Storage& stores);
void StartOnlineBoutId(engine::Storage& stores);

}  // namespace game
