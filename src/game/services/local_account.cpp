/*
 * Reads the player's id and name from a file in the profile directory, first writing that file
 * with random values if there is none. A new file is read back through the same checks as an old
 * one, so both paths give an id of the same form.
 */
#include "game/services/local_account.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "engine/cipher/cipher.h"
#include "engine/core/node.h"
#include "engine/platform/private_file.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 16;

LocalAccount Read(const fs::path& file) {
    LocalAccount account;
    try {
        const engine::Node node = engine::Node::Load(file);
        account = {node["playerId"].Text(), node.Get<std::string>("displayName", "Boxer")};
    } catch (const engine::ContentError&) {
        // Its message could quote the id; the one below says enough.
    }
    // A load that failed above leaves the id empty and is refused here too. Sixteen bytes make 32
    // digits, and uppercase ones do not pass.
    if (account.playerId.size() != 2 * kIdBytes ||
        account.playerId.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::runtime_error(fmt::format("{} holds no valid player id", file.string()));
    return account;
}

}  // namespace

LocalAccount LoadOrCreateAccount(const fs::path& profile) {
    const fs::path file = profile / "account.yaml";
    if (!fs::exists(file)) {
        std::random_device entropy;
        fs::create_directories(profile);
        engine::WritePrivateFile(file, fmt::format("# Whoever has this id has your cloud save. Keep it to yourself.\n"
                                                   "playerId: \"{}\"\ndisplayName: \"Boxer {}\"\n",
                                                   engine::ToHex(engine::SecureRandomBytes(kIdBytes)),
                                                   std::uniform_int_distribution(1000, 9999)(entropy)));
    }
    return Read(file);
}

}  // namespace game
