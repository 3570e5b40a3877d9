#pragma once

#include <filesystem>
#include <string>

namespace game {

/// Who is playing on this profile. It lies in a file of its own, which survives a reset of the save and can be copied
/// to another device.
struct LocalAccount {
    /// 128 random bits in hexadecimal. It is all that the backend asks for, so it is never logged or shown.
    std::string playerId;
    std::string displayName;
};

/// Reads the profile's account.yaml, creating it on first use. Throws if it can be neither read nor created; a file
/// that is there is never replaced, since it may be the only key to a cloud save.
LocalAccount LoadOrCreateAccount(const std::filesystem::path& profile);

}  // namespace game
