#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace engine {
class Resources;
class Storage;
}  // namespace engine

namespace game {

/// How a club logo is had: every player's from the start, bought once for Cash, or bought once for Gold.
enum class LogoTier { STARTER, ELITE, PRIME };

/// A club logo, shown as the picture "ClubLogos/" + `name`, the name that a club's record carries.
struct ClubLogo {
    std::string name;
    LogoTier tier = LogoTier::STARTER;
    /// In Cash for an ELITE logo, in Gold for a PRIME one.
    int price = 0;
    bool notInStore = false;
};

/// The logos of content/multiplayer/club_logos.yaml that the store offers, in their order.
engine::List<ClubLogo> LoadClubLogos(engine::Resources& resources);

/// Whether the player may give a club that logo: a STARTER one always, another once bought on this device.
bool OwnsLogo(engine::Storage& stores, const ClubLogo& logo);
/// Marks a bought logo as the player's for good.
void KeepLogo(engine::Storage& stores, const ClubLogo& logo);

/// The flag picture of a country as a record names it, "Flags/" + its name; none for a name that is not a plain one.
std::string FlagPicture(std::string_view country);

/// The countries: each is the name of its flag picture, and most have a two-letter code with a name to show.
class Countries {
public:
    explicit Countries(engine::Resources& resources);

    /// The name to show for a two-letter code, compared exactly; none for a code that is not one.
    std::optional<std::string> DisplayName(std::string_view code) const;
    /// How a country is written on screen: its code's name, "PIRATES" for "XX", or else the country's own name.
    std::string Caption(std::string_view country) const;

private:
    std::map<std::string, std::string, std::less<>> codes;
    std::map<std::string, std::string, std::less<>> names;
};

}  // namespace game
