#pragma once

#include "game/core/game_component.h"
#include "game/fighter/attributes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct FighterStats;

/// The stat card of every screen. It fills whichever of these widgets lie below it, found by name:
///
///     texts     ShownName, Surname, FullName, Country, Style, WeightClass, Total, and Health ... Defense
///     images    Flag, WeightBadge, Portrait, and the bars HealthBar ... DefenseBar
///     mark      BoostActive, shown while a boost is armed for the next bout
///
/// A name may occur more than once.
class FighterCard : public GameComponent {
public:
    /// The attribute value that fills a bar; 0 fills it at the fighter's best attribute, to show its profile.
    float fullBar = 0.0f;
    /// Each bar fills at that attribute's cap instead, the value in the fighter's stock template, so that a card of
    /// the player's own fighter shows how far each attribute has still to grow and a full bar is one trained to the
    /// top. A fighter without a template falls back on `fullBar`.
    bool toCaps = false;
    int decimals = 0;

    /// The attributes and the total are shown raised by `boosts`; the bars are not.
    void Show(const FighterStats& fighter, BoostPercents boosts = {});
    void ShowTotal(float total);
    /// The attributes and the total read "?": for a fighter whose strength is set only as the bout starts.
    void ShowUnknown();
    /// Lengthens `fullBar` to hold every attribute of `fighter`. Two cards that have made room for both compare.
    void MakeRoomFor(const FighterStats& fighter);

private:
    void SetTexts(std::string_view name, const std::string& text) const;
    void SetPictures(std::string_view name, const std::string& picture) const;
};

}  // namespace game
