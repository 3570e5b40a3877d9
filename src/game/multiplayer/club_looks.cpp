/*
 * Supplies club logos, flag pictures and country captions from data files and the local saves.
 * KeepLogo stores a bought logo under its name, and OwnsLogo looks for the same tag. Countries
 * joins two tables: a flag's name leads to a code, and the code to the name shown.
 */
#include "game/multiplayer/club_looks.h"

#include <cctype>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/storage/storage.h"
#include "game/multiplayer/online_profile.h"

namespace game {

RC_ENUM(LogoTier, STARTER, ELITE, PRIME);

RC_RECORD(ClubLogo) {
    RC_FIELDS(name, tier);
    RC_OPTIONAL(price, notInStore);
}

namespace {

/// The logos bought on this device: a tag for each, named as the logo.
constexpr std::string_view kBoughtLogos = "MY_MULTIPLAYER_CLUB_LOGOS.txt";

std::string Upper(std::string text) {
    // The inner cast is needed because toupper is undefined for most negative values, which a
    // plain char can hold.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

engine::List<ClubLogo> LoadClubLogos(engine::Resources& resources) {
    engine::List<ClubLogo> offered;
    for (ClubLogo& logo :
         engine::Decode<engine::List<ClubLogo>>(resources.Yaml("multiplayer/club_logos.yaml"), {resources.GetWorld()}))
        if (!logo.notInStore) offered.push_back(std::move(logo));
    return offered;
}

bool OwnsLogo(engine::Storage& stores, const ClubLogo& logo) {
    // A STARTER logo needs no tag; for the other tiers the tag's presence decides.
    return logo.tier == LogoTier::STARTER || stores.Saves().File(std::string(kBoughtLogos)).Has(logo.name);
}

void KeepLogo(engine::Storage& stores, const ClubLogo& logo) {
    stores.Saves().File(std::string(kBoughtLogos)).Set(logo.name, logo.name);
}

std::string FlagPicture(std::string_view country) {
    return country.empty() || !IsPlainName(country) ? "" : "Flags/" + std::string(country);
}

Countries::Countries(engine::Resources& resources) {
    // Raised to upper case so that a code written as gb finds a name filed under GB.
    for (const auto& [country, code] : resources.Yaml("bodies/flags.yaml").Entries())
        codes.emplace(country.Text(), Upper(code.Text()));
    for (const auto& [code, name] : resources.Yaml("multiplayer/country_names.yaml").Entries())
        names.emplace(code.Text(), name.Text());
}

std::optional<std::string> Countries::DisplayName(std::string_view code) const {
    const auto found = names.find(code);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

// A country without a code, or whose code has no name, is shown by its flag's name.
std::string Countries::Caption(std::string_view country) const {
    if (country == "XX") return "PIRATES";
    if (const auto code = codes.find(country); code != codes.end())
        if (std::optional<std::string> name = DisplayName(code->second)) return *std::move(name);
    return std::string(country);
}

}  // namespace game
