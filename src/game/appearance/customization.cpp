/*
 * Edits a created fighter's body, name and country, writing each change to the fighter's file and
 * showing it on the screen. Create_CustomizeCharacter first makes sure that the file exists and
 * tells the body editor its weight class; the editors then fill their controls from the file. The
 * stored name of the edited fighter links the components: the body editor reads it again before
 * each edit. Light edits change the preview's shapes directly, while those that need more dress
 * the model anew from the file, which must be written by then.
 */
#include "game/appearance/customization.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

namespace tag = fighter_tag;

/// The page of the created fighters that the screen opened last: 0 lightweight, 1 middleweight, 2 heavyweight.
constexpr ObscuredKey<int> kCurrentCustomFighter{"Current_Custom_Fighter"};
constexpr ObscuredKey<int> kFirstCustomization{"FirstTimeCustomiatzation"};

/// A shown name or surname is at most this long.
constexpr size_t kMaxNameLength = 10;

// Ties the id that a slider's event passes to ChangeMorph to the slider, the tag in the fighter's
// file and the shapes that follow it.
struct Morph {
    int id;
    Handle<Slider> Customize_Body::*slider;
    const SaveTag<float>& tag;
    /// On the body mesh.
    int shape;
    /// The shape that a beard follows it by; empty for one that no beard follows.
    std::string_view beard = {};
};

const std::array<Morph, 11> kMorphs{{
    {2, &Customize_Body::fatSlider, tag::kFat, 2, "Fat"},
    {3, &Customize_Body::muscleSlider, tag::kMuscle, 3},
    {4, &Customize_Body::afroSlider, tag::kAfro, 4, "Afro"},
    {5, &Customize_Body::asianSlider, tag::kChinese, 5},
    {8, &Customize_Body::slimSlider, tag::kSlim, 8},
    {9, &Customize_Body::whiteSlider, tag::kWhite, 9},
    {12, &Customize_Body::butterbellySlider, tag::kButterbelly, 12, "Butter"},
    {13, &Customize_Body::dunmoreSlider, tag::kDunmore, 13, "Dunmore"},
    {15, &Customize_Body::quillanSlider, tag::kQuillan, 15},
    {16, &Customize_Body::quillan2Slider, tag::kQuillan2, 16},
    {17, &Customize_Body::vantrySlider, tag::kVantry, 17, "Vantry"},
}};
// Has no row in `kMorphs`: height is stored in whole centimetres and scales the model instead of
// bending a shape.
constexpr int kHeightMorph = 0;

/// The height control runs from this down by the weight class's span.
constexpr float kTallest = 195.0f;

/// Length in the units that a text field counts.
size_t TypedLength(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character gives its length. A character of four bytes counts
        // as two units, as in UTF-16: "é" takes two bytes and counts 1, an emoji of four bytes
        // counts 2. A character cut off at the end moves `i` past the size, which just ends the
        // loop.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

}  // namespace

std::string EditedFighter(Storage& stores, bool multiplayer) {
    return (multiplayer ? kMultiplayerFighter : kCareerFighter)(stores).Get();
}

// --- The body -------------------------------------------------------------------------------------------------------

RC_COMPONENT(Customize_Body) {
    RC_FIELDS(MultiplayerBool, preview);
    RC_OPTIONAL(heightSlider, fatSlider, muscleSlider, afroSlider, asianSlider, slimSlider, whiteSlider,
                butterbellySlider, dunmoreSlider, quillanSlider, quillan2Slider, vantrySlider, BodySlider,
                Body_Height_Slider, leanNormal, heavyNormal);
    RC_OPERATIONS(RefreshAll, ChangeMorph, Body_Weight_New, Body_Height_Changing);
}

void Customize_Body::OnStart() {
    RefreshAll();
}

// The name comes first, as Redress looks up the file by it.
void Customize_Body::RefreshAll() {
    Fighter_File_Name = EditedFighter(Stores(), MultiplayerBool);
    Redress();
    RefreshSliderValues();
}

// Builds the preview from the stored fighter, so an edit must be in the file before this is
// called. Without a file or a template the preview stays as it is.
void Customize_Body::Redress() {
    if (!FighterFile(Stores(), Fighter_File_Name).Exists()) return;
    if (!FindFighterTemplate(Service<Resources>(), Fighter_File_Name)) return;
    const FighterStats fighter = LoadOwnFighter(GetWorld(), Fighter_File_Name);
    preview->Show(fighter);
    // After Show, since the scale is set on the model that the preview holds now.
    SetHeight(fighter.Height);
}

void Customize_Body::RefreshSliderValues() {
    Fighter_File_Name = EditedFighter(Stores(), MultiplayerBool);
    const FighterFile file(Stores(), Fighter_File_Name);
    for (const Morph& morph : kMorphs) {
        const Handle<Slider>& slider = this->*morph.slider;
        // A screen may leave sliders out, and a tag that the file lacks leaves its slider where it
        // stands.
        if (const std::optional<float> value = file[morph.tag].Find(); slider && value) slider->SetValue(*value);
    }
    const std::optional<int> height = file[tag::kHeight].Find();
    if (heightSlider && height) heightSlider->SetValue(static_cast<float>(*height));
    // The reverse of Body_Height_Changing: 185 cm for a middleweight gives (195 - 185) / 20 = 0.5.
    if (Body_Height_Slider && height) Body_Height_Slider->SetValue((kTallest - *height) / HeightSpan());
    const float fat = file[tag::kFat].Get(), muscle = file[tag::kMuscle].Get();
    // The reverse of Body_Weight_New: fat 50 and muscle 0 give 0.5 - 50 / 200 = 0.25.
    if (BodySlider) BodySlider->SetValue(0.5f + (muscle - fat) / 200.0f);
}

// Takes the value from the slider itself; the id only says which one moved.
void Customize_Body::ChangeMorph(int morphID) {
    Fighter_File_Name = EditedFighter(Stores(), MultiplayerBool);
    const FighterFile file(Stores(), Fighter_File_Name);
    if (morphID == kHeightMorph) {
        if (!heightSlider) return;
        // The shown height, whether or not the file had one: a missing tag is no reason to store a height of 0.
        const int height = static_cast<int>(std::nearbyint(heightSlider->value));
        file[tag::kHeight].Set(height);
        SetHeight(height);
        return;
    }
    const auto morph = std::ranges::find(kMorphs, morphID, &Morph::id);
    // Ignores an id without a row, and a row whose slider this screen lacks.
    if (morph == kMorphs.end() || !(this->*morph->slider)) return;
    // A shape that the file has never held starts at 0; the slider's next move stores its value.
    const bool held = file[morph->tag].Exists();
    const float value = held ? (this->*morph->slider)->value : 0.0f;
    SetShape(morph->shape, value);
    // The beard is a mesh of its own, so it has to take the same weight to stay on the face.
    if (!morph->beard.empty()) CheckActiveBeard(std::string(morph->beard), value);
    if (held)
        file[morph->tag].Set(value);
    else
        file.Set(morph->tag.name, 0);
}

// Splits one slider into two weights, of which at least one is 0: fat below the middle, muscle
// above it.
void Customize_Body::Body_Weight_New(float Bodyweight) {
    Fighter_File_Name = EditedFighter(Stores(), MultiplayerBool);
    const FighterFile file(Stores(), Fighter_File_Name);
    const float a = Bodyweight - 0.5f;
    float fat = 0.0f, muscle = 0.0f;
    if (Bodyweight < 0.5f) {
        // At 0.1, `a` is -0.4: fat becomes 80 and the body counts as heavy. A middleweight stops
        // at -0.25, which gives fat 50 and is never below the limit for heavy.
        const float d = MiddleweightBool ? std::max(a, -0.25f) : a;
        // A heavy body loses the lines of its muscles.
        const std::string& normal = d < -0.25f ? heavyNormal : leanNormal;
        file[tag::kNormalMapName].Set(normal);
        fat = d * -200.0f;
    } else {
        // At 0.9 this gives 0.4 * 200 = 80, for a middleweight 0.25 * 200 = 50.
        muscle = (MiddleweightBool ? std::min(a, 0.25f) : a) * 200.0f;
    }
    // Both are stored on either side, so that crossing the middle clears the weight of the side
    // just left.
    file[tag::kFat].Set(fat);
    file[tag::kMuscle].Set(muscle);
    if (fatSlider) fatSlider->SetValue(fat);
    if (muscleSlider) muscleSlider->SetValue(muscle);
    // The fat side may have changed the normal map's name, which takes a new dressing from the
    // file; the muscle side needs only the shapes.
    if (Bodyweight < 0.5f) return Redress();
    // Fat is 0 from here on, which takes any earlier fat off the body and the beard.
    SetShape(2, fat);
    SetShape(3, muscle);
    CheckActiveBeard("Fat", fat);
}

// The child of the head that bears the stored beard's name and is switched on. Null without a
// model, a head or such a beard.
Handle<Object> Customize_Body::WornBeard() const {
    const Handle<Object> model = preview->Model();
    const Handle<Object> head = model ? model->Find(model_part::kHead) : Handle<Object>{};
    if (!head) return nullptr;
    const std::string beard = FighterFile(Stores(), Fighter_File_Name)[tag::kBeardName].Get();
    for (Object* child : head->Children())
        if (child->name == beard && child->ActiveSelf()) return Handle<Object>(child);
    return nullptr;
}

void Customize_Body::CheckActiveBeard(const std::string& morphName, float blendValue) {
    // The namespace is needed: the bare name would find this member function instead of the free
    // one.
    if (const Handle<Object> beard = WornBeard()) game::CheckActiveBeard(*beard, morphName, blendValue);
}

// How many centimetres the height slider covers; 0 as long as no weight class is set.
float Customize_Body::HeightSpan() const {
    float span = 0.0f;
    if (Lightweightbool) span = 15.0f;
    if (MiddleweightBool) span = 20.0f;
    if (HeavyweightBool) span = 10.0f;
    return span;
}

void Customize_Body::Body_Height_Changing(float Value) {
    Fighter_File_Name = EditedFighter(Stores(), MultiplayerBool);
    const float span = HeightSpan();
    // A lightweight's slider at 1 gives 195 - 15 = 180 cm. Without a weight class the last height
    // is kept.
    if (span > 0.0f) cm_height2 = kTallest - span * Value;
    // Cuts off the fraction: 188.4 is stored as 188, and the model is scaled by that same whole
    // number.
    const int height = static_cast<int>(cm_height2);
    FighterFile(Stores(), Fighter_File_Name)[tag::kHeight].Set(height);
    SetHeight(height);
}

// Changes the preview alone; storing the weight is left to the caller. Does nothing while the
// model, its body or the mesh is absent.
void Customize_Body::SetShape(int index, float weight) {
    const Handle<Object> model = preview->Model();
    if (!model) return;
    if (const Handle<Object> body = model->Find(model_part::kBody))
        if (const auto mesh = body->Get<MeshRenderer>()) mesh->SetShapeWeight(index, weight);
}

void Customize_Body::SetHeight(int centimetres) {
    // Remembered even without a model, as Body_Height_Changing falls back to it.
    cm_height2 = static_cast<float>(centimetres);
    // A height of 0 would shrink the model to nothing, so the scale is then left alone.
    if (const Handle<Object> model = preview->Model(); model && centimetres > 0)
        model->SetLocalScale(Vec3(centimetres / kModelledHeight));
}

// --- Name, surname and country --------------------------------------------------------------------------------------

RC_COMPONENT(PlayerInfoScript) {
    RC_FIELDS(MultiplayerBool, PlayerNameText, PlayerSurnameText, Country_Text, countryImage, _PlayerName,
              _PlayerSurName, Country_List);
    RC_OPERATIONS(RefreshAll, PlayerNameFunc, PlayerSurNameFunc, SavePlayerName, SavePlayerSurname, Country_Left_Swipe,
                  Country_Right_Swipe);
}

void PlayerInfoScript::OnStart() {
    RefreshAll();
    if (kFirstCustomization(Stores()).Get() == 0) kFirstCustomization(Stores()).Set(1);
}

// Loads the texts only if the edited fighter is the player's own created one. Until a file name
// has been set, the save and swipe methods do nothing.
void PlayerInfoScript::RefreshAll() {
    const std::string created(MultiplayerBool ? kMyOnlineFighter : kMyLightweight);
    if (EditedFighter(Stores(), MultiplayerBool) == created) {
        Fighter_File_Name = created;
        LoadMySavedPlayer(created);
    }
    // Searches from the back, so the last of equal names counts.
    const auto shown = std::ranges::find(Country_List.rbegin(), Country_List.rend(), Country_Text->text);
    // Turns the reverse position into an index: in a list of 5 with the match at index 3, the
    // distance to the end is 4, less 1 is 3. Without a match the index stays.
    if (shown != Country_List.rend()) SwapCountryInt = static_cast<int>(Country_List.rend() - shown) - 1;
}

void PlayerInfoScript::LoadMySavedPlayer(const std::string& SaveFileName) {
    const FighterFile file(Stores(), SaveFileName);
    if (!file.Exists()) return;
    const std::string name = file[tag::kShownName].Get(), surname = file[tag::kSurname].Get();
    PlayerNameText->SetText(name);
    PlayerSurnameText->SetText(surname);
    // The fields start from the stored texts, which a refused input then falls back to.
    _PlayerName->text = PlayerName = name;
    _PlayerSurName->text = PlayerSurName = surname;
    ShowCountry(file[tag::kCountryName].Get());
}

void PlayerInfoScript::ShowCountry(const std::string& country) {
    Country_Text->SetText(country);
    // The country's name is also the picture's, so each entry of `Country_List` needs a flag of
    // exactly that name.
    countryImage->SetPicture("Flags/" + country);
}

// Keeps the typed text in memory until SavePlayerName. Ten units pass; with eleven the field goes
// back to the last text accepted.
void PlayerInfoScript::PlayerNameFunc(const std::string& typed) {
    if (TypedLength(typed) > kMaxNameLength)
        _PlayerName->text = PlayerName;
    else
        PlayerName = typed;
}

void PlayerInfoScript::PlayerSurNameFunc(const std::string& typed) {
    if (TypedLength(typed) > kMaxNameLength)
        _PlayerSurName->text = PlayerSurName;
    else
        PlayerSurName = typed;
}

void PlayerInfoScript::SavePlayerName() {
    // An empty name is not stored, so the file and the shown text keep the old one.
    if (PlayerName.empty() || Fighter_File_Name.empty()) return;
    FighterFile(Stores(), Fighter_File_Name)[tag::kShownName].Set(PlayerName);
    PlayerNameText->SetText(PlayerName);
}

void PlayerInfoScript::SavePlayerSurname() {
    if (PlayerSurName.empty() || Fighter_File_Name.empty()) return;
    FighterFile(Stores(), Fighter_File_Name)[tag::kSurname].Set(PlayerSurName);
    PlayerSurnameText->SetText(PlayerSurName);
}

void PlayerInfoScript::Country_Left_Swipe() {
    Swipe(-1);
}
void PlayerInfoScript::Country_Right_Swipe() {
    Swipe(1);
}

void PlayerInfoScript::Swipe(int step) {
    // An empty list would make the remainder below divide by 0.
    if (Country_List.empty() || Fighter_File_Name.empty()) return;
    const int count = static_cast<int>(Country_List.size());
    // Wraps at both ends. The remainder of a negative number is negative, hence the added count:
    // of 5 countries, a step of -1 from 0 gives (-1 + 5) % 5 = 4, and a step of 1 from 4 gives 0.
    SwapCountryInt = ((SwapCountryInt + step) % count + count) % count;
    const std::string& country = Country_List[SwapCountryInt];
    FighterFile(Stores(), Fighter_File_Name)[tag::kCountryName].Set(country);
    ShowCountry(country);
}

// --- The tab lock ---------------------------------------------------------------------------------------------------

RC_COMPONENT(CustomizationFighterLock) {
    RC_FIELDS(uiBlockers, customizationTabs);
    RC_OPERATIONS(CheckCurrentFighter);
}

// Only the created lightweight can be edited in full: for any other career fighter the blockers go
// up and the third tab replaces the first two.
void CustomizationFighterLock::CheckCurrentFighter() {
    const bool created = kCareerFighter(Stores()).Get() == kMyLightweight;
    for (const Handle<Object>& blocker : uiBlockers) blocker->SetActive(!created);
    // The size check guards the three fixed indices below.
    if (created || uiBlockers.empty() || customizationTabs.size() < 3) return;
    customizationTabs[0]->Hide();
    customizationTabs[1]->Hide();
    customizationTabs[2]->Show();
}

// --- The camera ----------------------------------------------------------------------------------------------------

RC_COMPONENT(CustomizationChangeCam) {
    RC_FIELDS(cam);
    RC_OPERATIONS(Zoom);
}

void CustomizationChangeCam::Zoom(const std::string& name) {
    static constexpr std::array<std::string_view, 4> kViews{"Head", "Torso", "EQ", "WholeBody"};
    // Lets through only the names listed above; any other text sets no trigger.
    if (std::ranges::find(kViews, name) != kViews.end()) cam->SetTrigger(name);
}

// --- The rename check ----------------------------------------------------------------------------------------------

RC_COMPONENT(RenameCheck) {
    RC_FIELDS(renamePanel, noRenamePanel);
    RC_OPERATIONS(CheckRenameRequest);
}

void RenameCheck::OnStart() {
    fighterName = kCareerFighter(Stores()).Get();
}

// Looks again at the tap: the career fighter may have changed since the screen opened.
void RenameCheck::CheckRenameRequest() {
    fighterName = kCareerFighter(Stores()).Get();
    (fighterName == kMyLightweight ? renamePanel : noRenamePanel)->Show();
}

// --- The set-up -----------------------------------------------------------------------------------------------------

RC_COMPONENT(Create_CustomizeCharacter) {
    RC_FIELDS(MultiplayerBool, body);
    RC_OPTIONAL(info, fighterLock);
    RC_OPERATIONS(ShowLightWeight);
}

namespace {

struct WeightPage {
    std::string_view saveName;
    bool FighterStats::*flag;
};

// Indexed by page, in the order that `kCurrentCustomFighter` and SetWeightClass use too.
constexpr std::array<WeightPage, 3> kPages{{
    {kMyLightweight, &FighterStats::Your_Customize_Fighter_LW},
    {"My_MW_Fighter", &FighterStats::Your_Customize_Fighter_MW},
    {"My_HW_Fighter", &FighterStats::Your_Customize_Fighter_HW},
}};

/// The last template that has `flag` set.
const FighterStats* TemplateFlagged(Resources& resources, bool FighterStats::*flag) {
    // Stays null if no template carries the flag.
    const FighterStats* found = nullptr;
    for (const FighterStats* fighter : AllFighterTemplates(resources))
        if (fighter->*flag) found = fighter;
    return found;
}

// Writes a new fighter from the flagged template. A file that exists is left alone, so the
// player's edits survive each opening of the screen; without a template nothing is written.
void CreateMissing(World& world, std::string_view saveName, bool FighterStats::*flag) {
    const FighterFile file(world.Service<Storage>(), saveName);
    if (file.Exists()) return;
    if (const FighterStats* stock = TemplateFlagged(world.Service<Resources>(), flag))
        file.WriteNew(*stock, static_cast<int>(FighterStats::HairColor::Black));
}

}  // namespace

void Create_CustomizeCharacter::OnWake() {
    if (MultiplayerBool) {
        CreateMissing(GetWorld(), kMyOnlineFighter, &FighterStats::Your_Customize_Fighter_Multiplayer);
        // The online fighter counts as a heavyweight, so its height slider covers 10 cm.
        SetWeightClass(2);
    } else if (const int page = kCurrentCustomFighter(Stores()).Get(); page >= 0 && page < 3) {
        CreateMissing(GetWorld(), kPages[page].saveName, kPages[page].flag);
        SetWeightClass(page);
    }
    // Before the editors first read the fighter, so that another fighter's tabs are locked from the first frame.
    if (fighterLock) fighterLock->CheckCurrentFighter();
}

void Create_CustomizeCharacter::ShowLightWeight() {
    constexpr int kPage = 0;
    // Before the refreshes below, as both read the fighter from its file.
    if (!MultiplayerBool) CreateMissing(GetWorld(), kPages[kPage].saveName, kPages[kPage].flag);
    kCurrentCustomFighter(Stores()).Set(kPage);
    if (info) info->RefreshAll();
    body->RefreshAll();
    SetWeightClass(kPage);
}

// Sets one flag and clears the other two for a page from 0 to 2. The body editor takes the height
// span and the middleweight's shorter reach from these flags.
void Create_CustomizeCharacter::SetWeightClass(int page) {
    body->Lightweightbool = page == 0;
    body->MiddleweightBool = page == 1;
    body->HeavyweightBool = page == 2;
}

}  // namespace game
