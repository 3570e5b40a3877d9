/*
 * Writes a fighter's stats into whichever widgets lie below the component's owner, matching them
 * by object name, so a card may hold any subset of them. `Show` fills texts, pictures and bars in
 * one go; `ShowTotal` and `ShowUnknown` then overwrite only numbers. `MakeRoomFor` changes the
 * scale alone, so it has to run before the `Show` that is to use it.
 */
#include "game/fighter/fighter_card.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fighter/fighter_stats.h"
#include "game/fighter/fighter_templates.h"

namespace game {
namespace {

template <class Widget>
void ForEachNamed(Object& card, std::string_view name, const auto& change) {
    card.Visit([&](Object& object) {
        // An object with the right name but no such widget is passed over too.
        if (object.name != name) return;
        if (const Handle<Widget> widget = object.Get<Widget>()) change(*widget);
    });
}

float BestAttribute(const FighterStats& fighter) {
    return std::max({fighter.Health, fighter.Power, fighter.Speed, fighter.Stamina, fighter.Defense});
}

}  // namespace

RC_COMPONENT(FighterCard) {
    RC_FIELDS(fullBar, toCaps, decimals);
}

void FighterCard::Show(const FighterStats& fighter, BoostPercents boosts) {
    SetTexts("ShownName", fighter.ShownName);
    SetTexts("Surname", fighter.Surname);
    SetTexts("FullName", fighter.ShownName + " " + fighter.Surname);
    // The style and weight class texts are derived fields, shown as they stand: a copy whose style
    // or class has changed needs `Fighting_Style` and `Weight_Classes` first.
    SetTexts("Country", fighter.CountryName);
    SetTexts("Style", fighter.FightinStyle_String);
    SetTexts("WeightClass", fighter.WeightClassString);
    ShowTotal(boosts.Raise(fighter.Total()));
    SetPictures("Flag", "Flags/" + fighter.CountryName);
    SetPictures("WeightBadge", "Weights/" + fighter.WeightClassString);
    SetPictures("Portrait", "Icons/" + fighter.Name);
    if (const Handle<Object> mark = Owner().Find("BoostActive")) mark->SetActive(boosts.nextBout > 0);

    const float full = fullBar > 0.0f ? fullBar : BestAttribute(fighter);
    const FighterStats* caps = toCaps ? FindFighterTemplate(Service<Resources>(), fighter.Name) : nullptr;
    for (Attribute attribute : kAttributes) {
        SetTexts(AttributeName(attribute), FormatFixed(boosts.Raise(fighter[attribute]), decimals));
        // A cap of 0 also falls back on `full`. With a cap of 400, an attribute of 300 fills three
        // quarters of its bar.
        const float top = caps && (*caps)[attribute] > 0.0f ? (*caps)[attribute] : full;
        ForEachNamed<Image>(Owner(), fmt::format("{}Bar", AttributeName(attribute)),
                            [&](Image& bar) { bar.fill = InverseLerp(0.0f, top, fighter[attribute]); });
    }
}

void FighterCard::ShowTotal(float total) {
    SetTexts("Total", FormatFixed(total));
}

void FighterCard::ShowUnknown() {
    SetTexts("Total", "?");
    for (Attribute attribute : kAttributes) SetTexts(AttributeName(attribute), "?");
}

void FighterCard::MakeRoomFor(const FighterStats& fighter) {
    // The scale only grows: fighters whose best attributes are 300 and 450 leave it at 450 in
    // either order.
    fullBar = std::max(fullBar, BestAttribute(fighter));
}

void FighterCard::SetTexts(std::string_view name, const std::string& text) const {
    ForEachNamed<Text>(Owner(), name, [&](Text& label) { label.SetText(text); });
}

void FighterCard::SetPictures(std::string_view name, const std::string& picture) const {
    ForEachNamed<Image>(Owner(), name, [&](Image& image) { image.SetPicture(picture); });
}

}  // namespace game
