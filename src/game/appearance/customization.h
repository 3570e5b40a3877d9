#pragma once

#include <string>
#include <vector>

#include "game/core/game_component.h"

namespace engine {
class Animator;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
struct FighterStats;

/// The fighter that a customization screen edits: the career fighter, or the online fighter on the online screen.
std::string EditedFighter(Storage& stores, bool multiplayer);

/// The body editor: the shape sliders, the weight control and the height control. Every change goes into the edited
/// fighter's save file at once and shows on the preview.
class Customize_Body : public GameComponent {
public:
    bool MultiplayerBool = false;
    /// The model under edit.
    Handle<FighterStand> preview;
    Handle<Slider> heightSlider, fatSlider, muscleSlider, afroSlider, asianSlider, slimSlider, whiteSlider,
        butterbellySlider, dunmoreSlider, quillanSlider, quillan2Slider, vantrySlider;
    /// The weight control, from 0 (all fat) through 0.5 (neither) to 1 (all muscle).
    Handle<Slider> BodySlider;
    /// The height control, from 0 (the tallest) to 1.
    Handle<Slider> Body_Height_Slider;
    /// The weight class of the created fighter; the screen's set-up sets exactly one.
    bool Lightweightbool = true;
    bool MiddleweightBool = false;
    bool HeavyweightBool = false;
    /// The normal maps that the weight control gives a body on the fat half: lean, and past a quarter heavy.
    std::string leanNormal = "Toned";
    std::string heavyNormal = "Smooth";

    std::string Fighter_File_Name;
    /// The height in centimetres last set by the height control.
    float cm_height2 = 0.0f;

    void RefreshAll();
    void RefreshSliderValues();
    void ChangeMorph(int morphID);
    void Body_Weight_New(float Bodyweight);
    void Body_Height_Changing(float Value);
    /// Moves the worn beard's shapes that follow the body shape `morphName` ("Fat", "Butter", "Afro", "Dunmore" or
    /// "Vantry") along with it.
    void CheckActiveBeard(const std::string& morphName, float blendValue);

private:
    Handle<Object> WornBeard() const;
    void OnStart() override;
    /// Dresses the preview again from the save file.
    void Redress();
    void SetShape(int index, float weight);
    void SetHeight(int centimetres);
    /// How far the height control reaches below the tallest, by the weight class; 0 with none set.
    float HeightSpan() const;
};

/// The name editor: shown name, surname and country of the created fighter. It stores only while that fighter is the
/// one edited.
class PlayerInfoScript : public GameComponent {
public:
    bool MultiplayerBool = false;
    Handle<Text> PlayerNameText, PlayerSurnameText, Country_Text;
    Handle<Image> countryImage;
    Handle<InputField> _PlayerName, _PlayerSurName;
    /// The countries that the swipe passes, in order; each also names its flag.
    std::vector<std::string> Country_List;
    int SwapCountryInt = 0;

    /// The last accepted input of each field.
    std::string PlayerName, PlayerSurName;
    /// Empty until the created fighter has been loaded.
    std::string Fighter_File_Name;

    void RefreshAll();
    void PlayerNameFunc(const std::string& typed);
    void PlayerSurNameFunc(const std::string& typed);
    void SavePlayerName();
    void SavePlayerSurname();
    void Country_Left_Swipe();
    void Country_Right_Swipe();

private:
    void OnStart() override;
    void LoadMySavedPlayer(const std::string& SaveFileName);
    void ShowCountry(const std::string& country);
    void Swipe(int step);
};

/// Leaves only the third tab of the screen to a fighter that the player did not create.
class CustomizationFighterLock : public GameComponent {
public:
    std::vector<Handle<Object>> uiBlockers;
    std::vector<Handle<Object>> customizationTabs;

    void CheckCurrentFighter();
};

/// Moves the preview's camera to the part of the fighter that the open editor dresses.
class CustomizationChangeCam : public GameComponent {
public:
    /// The camera's animator, with one trigger for each view.
    Handle<Animator> cam;

    /// `name` is "Head", "Torso", "EQ" (the gloves and shorts) or "WholeBody"; any other does nothing.
    void Zoom(const std::string& name);
};

/// The name editor's gate: only the fighter that the player created takes a new name, so RENAME opens the name fields
/// for him and a refusal for anyone else. Neither panel is closed here.
class RenameCheck : public GameComponent {
public:
    /// The career fighter's save name, as of the last look.
    std::string fighterName;
    Handle<Object> renamePanel;
    Handle<Object> noRenamePanel;

    void CheckRenameRequest();

private:
    void OnStart() override;
};

/// Makes sure that the fighter under edit has a save file, and picks the weight class that the editors work in.
class Create_CustomizeCharacter : public GameComponent {
public:
    /// Edits the online fighter, from the scene's hand-over data.
    bool MultiplayerBool = false;
    Handle<Customize_Body> body;
    Handle<PlayerInfoScript> info;
    Handle<CustomizationFighterLock> fighterLock;

    void ShowLightWeight();

private:
    void OnWake() override;
    void SetWeightClass(int page);
};

}  // namespace game
