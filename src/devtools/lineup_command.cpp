#include "devtools/console.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/appearance/owned_items.h"
#include "game/appearance/skin_script.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/rigs.h"

namespace devtools {
namespace {

using namespace engine;

/// Far from whatever the scene shows.
constexpr Vec3 kStudio{0.0f, -1000.0f, 0.0f};

/// Where a sheet's camera stands, from the fighter's feet, and what it looks at.
struct Framing {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;
    glm::ivec2 cell;
    /// Arms down, out of the way of the head and chest, rather than in the guard.
    bool standing = false;
};

/// Head to foot, from the front and a little to the side.
constexpr Framing kWhole{{4.6f, 1.7f, 4.0f}, {0.0f, 0.9f, 0.05f}, 18.0f, {240, 440}};
/// The head, three quarters round, to see a hair or a beard sit on it.
constexpr Framing kHead{{1.1f, 1.76f, 1.3f}, {0.0f, 1.64f, 0.02f}, 16.0f, {220, 220}, true};
/// The chest and arms, for a tattoo.
constexpr Framing kTorso{{1.6f, 1.45f, 2.6f}, {0.0f, 1.3f, 0.05f}, 22.0f, {240, 300}, true};
/// The back and shoulders, from behind the other shoulder, for the tattoos' back pieces.
constexpr Framing kBack{{-1.6f, 1.45f, -2.6f}, {0.0f, 1.3f, -0.05f}, 22.0f, {240, 300}, true};

struct Staged {
    Handle<Object> stand;
    Handle<Camera> camera;
};

/// The fighter in his guard, and a camera that sees him alone. Each fighter stands apart from the others; with
/// `trueHeight` he stands as tall as he is, else at the height that the models are made at.
Staged Stage(World& world, const game::FighterStats& fighter, const Framing& framing, int place,
             bool trueHeight = false) {
    const Vec3 studio = kStudio + Vec3(10.0f * place, 0.0f, 0.0f);
    Object& stand = world.CreateObject("Lineup");
    stand.SetPosition(studio);
    Object& model = game::SpawnFighterModel(stand, fighter, framing.standing ? "Customization" : "MenuBoxer",
                                            {.gameModeGear = false, .tattoo = true});
    if (trueHeight) model.SetLocalScale(Vec3(static_cast<float>(fighter.Height) / game::kModelledHeight));
    if (framing.standing) model.Get<Animator>()->Play("Stand");

    Camera& camera = world.CreateObject("LineupCamera").Add<Camera>();
    camera.subject = stand;
    camera.postEffects = false;
    camera.fieldOfView = framing.fieldOfView;
    camera.background = Color::Bytes(30, 36, 58);
    camera.Owner().SetPosition(studio + framing.eye);
    camera.Owner().LookAt(studio + framing.target);
    return {stand, camera};
}

/// Shoots each staged fighter into a cell of one picture, `columns` to a row, and takes them away.
ImageData ContactSheet(World& world, const List<Staged>& staged, const Framing& framing, int columns) {
    const glm::ivec2 cell = framing.cell;
    ImageData sheet(cell.x * std::min(staged.Count(), columns), cell.y * ((staged.Count() - 1) / columns + 1));
    for (int i = 0; i < staged.Count(); ++i) {
        const ImageData shot =
            world.Service<Display>().Capture(*staged[i].camera, cell.x * 2, cell.y * 2).Resized(cell.x, cell.y);
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns);
        for (int y = 0; y < cell.y; ++y)
            for (int x = 0; x < cell.x; ++x) sheet.At(corner.x + x, corner.y + y) = shot.At(x, y);
        staged[i].stand->Destroy();
        staged[i].camera->Owner().Destroy();
    }
    return sheet;
}

/// Writes the sheet once the fighters have had a frame or two to take up their guard, or long enough to lower their
/// arms.
void ShootWhenReady(Command& command, List<Staged> staged, const Framing& framing, int columns) {
    command.RunUntil([&world = command.world, staged, framing, columns, file = command.Text(0), frames = 0]() mutable {
        if (++frames < (framing.standing ? 40 : 3)) return false;
        WriteImage(file, ContactSheet(world, staged, framing, columns));
        return true;
    });
}

/// The four fighters every item is tried on: lean and heavy, light-skinned and dark-skinned.
List<game::FighterStats> Wearers(World& world) {
    game::FighterStats base = game::FighterTemplate(world.Service<Resources>(), "My_LW_Fighter");
    base.Tattoo_Name = "NoTattoo";
    List<game::FighterStats> wearers;
    for (const bool heavy : {false, true})
        for (const char* skin : {"Skin 1", "Skin 11"}) {
            game::FighterStats wearer = base;
            wearer.Skin_Name = skin;
            if (const Handle<game::SkinScript> item = game::FindItem(world, game::ItemKind::Skin, skin)) {
                wearer.Afrof = item->Afrof;
                wearer.Chinesef = item->Chinesef;
            }
            wearer.Fat = heavy ? 100.0f : 0.0f;
            wearer.Muscle = heavy ? 0.0f : 100.0f;
            wearer.ButterBelly = heavy ? 100.0f : 0.0f;
            wearers.push_back(wearer);
        }
    return wearers;
}

struct SheetKind {
    std::string_view word;
    game::ItemKind kind;
    const Framing* framing;
};

constexpr std::array<SheetKind, 6> kSheetKinds{{
    {"hair", game::ItemKind::Hair, &kHead},
    {"beard", game::ItemKind::Beard, &kHead},
    {"tattoo", game::ItemKind::Tattoo, &kTorso},
    {"tattoo-back", game::ItemKind::Tattoo, &kBack},
    {"gloves", game::ItemKind::Gloves, &kWhole},
    {"shorts", game::ItemKind::Shorts, &kWhole},
}};

/// The body shapes that the customization sliders move, in the order of the screen.
constexpr std::array<float game::FighterStats::*, 11> kSliderShapes{
    &game::FighterStats::Fat,         &game::FighterStats::Muscle, &game::FighterStats::Slim,
    &game::FighterStats::ButterBelly, &game::FighterStats::Afrof,  &game::FighterStats::Chinesef,
    &game::FighterStats::White,       &game::FighterStats::Tobrin, &game::FighterStats::Quillan,
    &game::FighterStats::Quillan2,    &game::FighterStats::Vantry,
};

}  // namespace

RC_COMMAND(Lineup, "lineup FILE FIGHTER...") {
    World& world = command.world;
    List<Staged> staged;
    for (int i = 1; i < command.arguments.Count(); ++i)
        staged.push_back(Stage(world, game::FighterTemplate(world.Service<Resources>(), command.Text(i)), kWhole, 0));
    ShootWhenReady(command, staged, kWhole, 8);
}

/// A sheet of the items of one kind, each worn by the same four fighters, lean and heavy, light and dark, side by side:
/// two items to a row. FROM and COUNT pick a run of the catalogue, for sheets small enough to look at; a run past its
/// end writes nothing.
RC_COMMAND(Looks, "looks FILE hair|beard|tattoo|tattoo-back|gloves|shorts FROM COUNT") {
    World& world = command.world;
    const auto kind = std::ranges::find(kSheetKinds, command.Text(1), &SheetKind::word);
    if (kind == kSheetKinds.end()) Fail("no sheet of {}", command.Text(1));
    const List<Handle<game::SkinScript>> items = game::Catalogue(world, kind->kind);
    const int from = static_cast<int>(command.Number(2));
    const int to = std::min(items.Count(), from + static_cast<int>(command.Number(3)));
    const List<game::FighterStats> wearers = Wearers(world);
    List<Staged> staged;
    for (int item = from; item < to; ++item)
        for (game::FighterStats wearer : wearers) {
            wearer.*game::InfoOf(kind->kind).worn = items[item]->NameString;
            staged.push_back(Stage(world, wearer, *kind->framing, staged.Count()));
        }
    // A run past the end of the catalogue writes nothing, so that a script may ask for more sheets than there are.
    if (staged.empty()) return command.Answer(fmt::format("the catalogue has no {} from {}", command.Text(1), from));
    ShootWhenReady(command, staged, *kind->framing, 8);
}

/// A sheet of the customization sliders: each body shape alone at 0 and at 100, side by side, and last the shortest
/// and the tallest height the screen gives, on the body's sheet. Two sliders to a row; `face` frames the head for the
/// face's shapes.
RC_COMMAND(Shapes, "shapes FILE body|face") {
    World& world = command.world;
    const bool face = command.Text(1) == "face";
    const Framing& framing = face ? kHead : kWhole;
    game::FighterStats base = game::FighterTemplate(world.Service<Resources>(), "My_LW_Fighter");
    base.Tattoo_Name = "NoTattoo";
    // A beard would hide what the face's shapes do to the jaw and the chin.
    if (face) base.Beard_Name = "NoBeard";
    for (float game::FighterStats::*shape : kSliderShapes) base.*shape = 0.0f;
    List<Staged> staged;
    for (float game::FighterStats::*shape : kSliderShapes)
        for (const float weight : {0.0f, 100.0f}) {
            game::FighterStats fighter = base;
            fighter.*shape = weight;
            staged.push_back(Stage(world, fighter, framing, staged.Count()));
        }
    // The created lightweight at the two ends of the height control, which the head's framing would cut off.
    for (const int height : face ? std::vector<int>{} : std::vector<int>{180, 195}) {
        game::FighterStats fighter = base;
        fighter.Height = height;
        staged.push_back(Stage(world, fighter, framing, staged.Count(), true));
    }
    ShootWhenReady(command, staged, framing, 4);
}

}  // namespace devtools

namespace devtools {
namespace {

/// Whether each hair shown on `head` has the hair colour of that stored number.
bool HairTinted(World& world, Object& head, const std::string& number) {
    game::FighterStats fighter;
    fighter.haircolor = static_cast<game::FighterStats::HairColor>(std::stoi(number));
    fighter.HairColorSwitch();
    fighter.ColorSwitchFunc();
    bool shown = false;
    for (Object* piece : head.Children()) {
        if (!piece->Active() || !game::FindItem(world, game::ItemKind::Hair, piece->name)) continue;
        const auto renderer = piece->Get<MeshRenderer>();
        if (!renderer || renderer->SharedMaterial()->color != fighter.HairColorSetup) return false;
        shown = true;
    }
    return shown;
}

/// Whether the fighter model whose body is `body` wears the item of that kind.
bool Wears(MeshRenderer& body, std::string_view kind, const std::string& item) {
    Object& model = *body.Owner().Parent();
    const auto named = [&](const std::shared_ptr<Texture>& texture) { return texture && texture->Name() == item; };
    if (kind == "hair" || kind == "beard" || kind == "haircolor") {
        const Handle<Object> head = model.Find(game::model_part::kHead);
        if (kind == "haircolor") return head && HairTinted(model.GetWorld(), *head, item);
        const Handle<Object> piece = head ? head->Find(item) : Handle<Object>{};
        return piece && piece->Active();
    }
    if (kind == "tattoo") return named(body.SharedMaterial(game::kSkinSlot)->tattoo);
    if (kind == "skin") return named(body.SharedMaterial(game::kSkinSlot)->albedo);
    if (kind == "build") return named(body.SharedMaterial(game::kSkinSlot)->normal);
    // The eyes' slot differs between the rigs; no other slot carries an eye picture.
    if (kind == "eyes") {
        for (int slot = 0; slot < body.SlotCount(); ++slot)
            if (named(body.SharedMaterial(slot)->albedo)) return true;
        return false;
    }
    if (kind == "gloves")
        return body.SlotCount() > game::kGlovesSlot && named(body.SharedMaterial(game::kGlovesSlot)->albedo);
    if (kind == "shorts") {
        const Handle<Object> shorts = model.Find(game::model_part::kShorts);
        const auto renderer = shorts ? shorts->Get<MeshRenderer>() : nullptr;
        return renderer && named(renderer->SharedMaterial(0)->albedo);
    }
    Fail("no such thing to wear as {}", kind);
}

}  // namespace

/// Passes when one fighter model on show wears everything named, as KIND=ITEM words: hair, beard, tattoo, skin, eyes,
/// gloves, shorts, build (the skin's normal map), and haircolor with the colour's stored number. `wears hair=Afro
/// "gloves=Gloves Camo"` finds the player's fighter in the hub, before a bout and in it.
RC_COMMAND(Wearing, "wears KIND=ITEM...") {
    std::vector<std::pair<std::string, std::string>> look;
    for (const Command::Word& word : command.arguments) {
        const size_t equals = word.text.find('=');
        if (equals == std::string::npos) Fail("{} is no KIND=ITEM", word.text);
        look.emplace_back(word.text.substr(0, equals), word.text.substr(equals + 1));
    }
    for (const Handle<MeshRenderer>& body : command.world.FindAll<MeshRenderer>()) {
        if (body->Owner().name != game::model_part::kBody || !body->Owner().Active() || !body->Owner().Parent())
            continue;
        if (std::ranges::all_of(look, [&](const auto& worn) { return Wears(*body, worn.first, worn.second); })) return;
    }
    Fail("no fighter on show wears all of that");
}

}  // namespace devtools

namespace devtools {

/// Passes when one fighter model on show has each body blend shape at the weight given, as INDEX=WEIGHT words (within
/// half a point), and "height=CM" for the height that his scale stands for. `shaped 2=40 height=187` sees that a body
/// control moved the model and not only the file.
RC_COMMAND(Shaped, "shaped SHAPE=WEIGHT...") {
    std::vector<std::pair<std::string, float>> shape;
    for (const Command::Word& word : command.arguments) {
        const size_t equals = word.text.find('=');
        if (equals == std::string::npos) Fail("{} is no INDEX=WEIGHT", word.text);
        shape.emplace_back(word.text.substr(0, equals), std::stof(word.text.substr(equals + 1)));
    }
    const auto holds = [](MeshRenderer& body, const std::string& name, float value) {
        if (name == "height") {
            const Object& model = *body.Owner().Parent();
            return std::abs(model.LocalScale().y * game::kModelledHeight - value) < 0.5f;
        }
        return std::abs(body.ShapeWeight(std::stoi(name)) - value) < 0.5f;
    };
    std::string seen;
    for (const Handle<MeshRenderer>& body : command.world.FindAll<MeshRenderer>()) {
        if (body->Owner().name != game::model_part::kBody || !body->Owner().Active() || !body->Owner().Parent())
            continue;
        if (std::ranges::all_of(shape, [&](const auto& held) { return holds(*body, held.first, held.second); })) return;
        for (const auto& [name, value] : shape)
            seen += fmt::format(" {}={}", name,
                                name == "height" ? body->Owner().Parent()->LocalScale().y * game::kModelledHeight
                                                 : body->ShapeWeight(std::stoi(name)));
    }
    Fail("no fighter on show is so shaped; seen:{}", seen);
}

}  // namespace devtools
