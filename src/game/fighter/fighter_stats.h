#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/fighter/attributes.h"
#include "game/fighter/perk_flags.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace game {

/// Everything that describes a fighter: attributes, names, look, style and the modes that it belongs to.
///
/// A plain value. The stock templates ("Fighters/" + name) are shared and must not be changed, since their attributes
/// are also the training caps; a screen or a bout works on a copy. Fields marked "derived" are up to date in a template
/// and go stale when their source changes, until the operation that derives them runs again.
struct FighterStats : PerkFlags {
    enum class Class { Bronze, Silver, Gold, Legendary };
    enum class mentallity { Kind, Neutral, Aggressive, Coward };
    enum class WeightClass { Lightweight, Middleweight, Heavyweight };
    enum class FightingStyle { STANDARD, CLASSIC, FREESTYLE, BRAWLER, BRUISER, STING, FURY, OLD_SCHOOLD };
    // clang-format off
    enum class HairColor {
        Blond_Light, Medium_Blond, Blond_Dark, Brown, Brown_Dark, Brown_VeryDark, Black, LightRed, Medium_Red, Red,
        Orange, Gray, Purple, Blue, Green, Ginger, Pink, Cyan,
    };
    /// Each is the hair colour of the same name plus one.
    enum class BeardColor {
        Nothing, Blond_Light, Medium_Blond, Blond_Dark, Brown, Brown_Dark, Brown_VeryDark, Black, LightRed, Medium_Red,
        Red, Orange, Gray, Purple, Blue, Green,
    };
    enum class SuperPunches1 {
        None, LeftJab_Special, Left_Hook_Special, LeftUppercut_Special, Right_Super_Jab, RightHookSpecial,
        Right_UppercutSpecial, LeftJabBodySpecial, LeftHookBodySpecial, LeftUppercutBodyLong, RightJabBodySpecial,
        RightHookBodySpecial, RightUpperCutBodyLongSpecial, LeftOverheadPunch, RightOverHeadPunch, SteppingJab,
        SteppingCross, BREAKER,
    };
    enum class SuperCombo1 {
        None, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, Combo9, Combo10, Combo11, Combo12,
        Combo13, Combo14, Combo15,
    };
    // clang-format on

    /// The stock template at "Fighters/" + name; empty when there is none.
    static std::shared_ptr<FighterStats> Load(engine::Resources& resources, std::string_view path);

    float& operator[](Attribute attribute);
    float operator[](Attribute attribute) const;
    /// The fighter's strength: the sum of the five attributes.
    float Total() const { return Health + Power + Speed + Stamina + Defense; }
    void ScaleAttributes(float factor);

    /// Derives `WeightClassString`.
    void Weight_Classes();
    /// Derives `FightinStyle_String`, `FightingStyle_Order_List` and the two ground values.
    void Fighting_Style();
    /// Derives the two attack id lists, the style and the weight class. A generic fighter also gets its style's moves.
    void CalcAvaiblePunches(engine::Resources& resources);
    /// Derive `ColorSwitchInt`, from the hair's colour or the beard's.
    void HairColorSwitch();
    void BeardColorSwitch();
    /// Derives `HairColorSetup` from `ColorSwitchInt`.
    void ColorSwitchFunc();
    void IzracunajTotalStrength() { totalStrength = Total(); }
    /// Append the attack ids of `SuperPunchesEnums` and of `SuperCombosEnums`.
    void Super_Punches1();
    void Super_Combo1();
    /// Replaces `Specials` and `Combos` with the style's moves; a fighter who is not generic is left with none.
    void TransferSpecials(engine::Resources& resources);

    /// The portrait, "Icons/" + `Name`; empty when there is none.
    std::shared_ptr<engine::Texture> profileImage(engine::Resources& resources) const;
    std::shared_ptr<engine::Texture> Flag(engine::Resources& resources) const;

    float Health = 100.0f;
    float Power = 100.0f;
    float Speed = 100.0f;
    float Stamina = 100.0f;
    float Defense = 100.0f;
    /// Derived.
    float totalStrength = 0.0f;
    /// Factor on what ability points add.
    float TrainingBoost = 1.0f;

    /// The template's name and the save name: the fighter's part of every file name and key.
    std::string Name;
    std::string ShownName;
    std::string Surname;
    std::string CountryName;
    mentallity MentalState = mentallity::Neutral;
    bool Female = false;

    Class StoreCategory = Class::Bronze;
    int startingReputation = 0;
    int Price = 0;
    int hiringPrice = 0;
    float FinalPrice = 0.0f;
    bool Avaible_Store = false;

    /// Infected or mutant; dressed from the zombie texture folders.
    bool monster = false;
    bool warzone = false;
    /// A nameless opponent whose moves come from its style.
    bool generic = false;
    bool isPrisoner = false;
    bool isDebug = false;
    bool notForLeague = false;
    bool Not_In_Career = false;
    /// Set when the record has been read from one of the player's save files.
    bool YourFighter = false;
    bool QuickFight = false;
    bool ChallengeUnlock = false;
    bool Lightweight_Challange = false;
    bool Middleweight_Challange = false;
    bool Heavyweight_Challange = false;
    bool Rumble_Challange = false;
    /// The templates of the fighters that the player creates.
    bool Your_Customize_Fighter_LW = false;
    bool Your_Customize_Fighter_MW = false;
    bool Your_Customize_Fighter_HW = false;
    bool Your_Customize_Fighter_Multiplayer = false;

    std::string Prefab_MeshName = "Base";
    std::string Skin_Name;
    std::string NormalMap_Name;
    std::string SpecularMap_Name;
    std::string Eyes_Name;
    std::string Tattoo_Name;
    std::string Hair_Name;
    /// A beard, or a mask if the name contains "Mask".
    std::string Beard_Name;
    std::string Gloves_Name;
    std::string Shorts_Name;
    std::string Bra_Name;
    /// The gloves worn in the prison challenge and in the rumble challenge.
    std::string PrisonerCloth;
    std::string Shorts_Warzone;
    /// Long trousers: the model's "Shorts" object is taken off.
    bool PantsBool = false;
    HairColor haircolor = HairColor::Black;
    BeardColor beardColor = BeardColor::Nothing;
    /// Derived.
    int ColorSwitchInt = 0;
    engine::Color HairColorSetup;

    /// In centimetres.
    int Height = 170;
    /// Body shape weights, from 0 to 100.
    float Slim = 0.0f;
    float Slim2 = 0.0f;
    float Fat = 0.0f;
    float Muscle = 0.0f;
    float Afrof = 0.0f;
    float Chinesef = 0.0f;
    float White = 0.0f;
    float Brask = 0.0f;
    float ButterBelly = 0.0f;
    float Tobrin = 0.0f;
    float Kessic = 0.0f;
    float Quillan = 0.0f;
    float Quillan2 = 0.0f;
    float Vantry = 0.0f;
    float Mirelle = 0.0f;
    float Mirelle2 = 0.0f;

    WeightClass weightclass = WeightClass::Lightweight;
    FightingStyle fightingStyle = FightingStyle::STANDARD;
    /// The warm-up state played before the bout.
    std::string AnimationName;
    float IdleFloat = 0.0f;
    /// Derived.
    std::string WeightClassString;
    std::string FightinStyle_String;
    std::vector<std::string> FightingStyle_Order_List;
    float GroundPercentage = 0.0f;
    int GroundStepsInt = 0;

    /// Under street rules the computer fights with this record's own moves.
    bool customMoves = false;
    /// Names of move templates in "MovesPrefab/".
    std::vector<std::string> Specials;
    std::vector<std::string> Combos;
    /// Those whose icons the challenge selection shows.
    std::vector<std::string> SpecialMoves;
    std::vector<SuperPunches1> SuperPunchesEnums;
    std::vector<SuperCombo1> SuperCombosEnums;
    /// Derived: the attack ids of the specials and of the combos.
    std::vector<int> SuperPunchesList;
    std::vector<int> SuperKicksList;
};

/// The far end of the strength dial, at twice the player's strength.
inline constexpr float kStrengthDialEnd = 200.0f;

/// What the strength dial reads for these two fighters: the opponent's total as a percentage of the player's, so 100
/// is an even match. The player's total must be above 0; the reading may lie beyond either end of the dial.
float StrengthDialReading(float opponentTotal, float playerTotal);

}  // namespace game
