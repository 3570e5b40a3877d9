#pragma once

#include <optional>
#include <string>

#include "engine/storage/storage.h"

namespace game {

/// The club the player belongs to, as the backend last said: its id, and its name to show. Both are absent outside a
/// club; an id that is not a number above 0 counts as none.
class JoinedClub {
public:
    explicit JoinedClub(engine::Storage& stores) : stores(stores) {}

    std::optional<int> Id() const;
    std::optional<std::string> Name() const;
    void Keep(int id, const std::string& name) const;
    void Forget() const;

private:
    engine::Storage& stores;
};

}  // namespace game
