/*
 * Chooses a fight venue when the component wakes, raises its object set and dresses it with fog,
 * pictures, lights and crowd sound. OnWake tries its sources in a fixed order: the built-in set,
 * the component's own venue, the kept map, for a bout the map already shown, and last a fresh
 * choice. Stored keys carry the map and the mode it was shown for from one scene to the next.
 */
#include "game/venues/arena_script.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/core/bout_keys.h"
#include "game/fight/start_script.h"
#include "game/venues/venue_choice.h"

namespace game {
namespace {

constexpr std::string_view kFloorLights = "_PROPS/Rotating SPOTLIGHT";

}  // namespace

void Arena_Script::OnWake() {
    if (fixedSet) return Raise(builtInSet);
    if (!ownVenue.empty()) return BuildVenue(ownVenue, false);
    if (const std::string last = kMap(Stores()).Get(); keepsMap && FindVenue(Service<Resources>(), last))
        return Build(last);
    // Looked up only after the earlier exits; from here on Raise can hand it the camera and crowd
    // of the new set.
    start_script = Owner().Get<StartScript>();
    const GameMode mode = CurrentGameMode(Stores());
    const bool drawn = DrawsVenue(mode);
    if (start_script) {
        // The bout is fought where the show before it stood.
        const bool shown = drawn && kMapShownFor(Stores()).Get() == NameOf(mode);
        // The note serves one bout only, so it goes whether or not it matched; `shown` has been
        // read from it before.
        kMapShownFor(Stores()).Delete();
        if (const std::string map = kMap(Stores()).Get(); shown && FindVenue(Service<Resources>(), map))
            return Build(map);
    }
    const RuleSet rules = start_script ? start_script->Rules() : RuleSet::Ring;
    const Venue* venue = ChooseVenue(Stores(), Service<Resources>(), Rng(), rules);
    if (!venue) return Raise(builtInSet);
    Build(venue->name);
    // Leaves word for the bout that follows, which can then reuse this map.
    if (!start_script && drawn) kMapShownFor(Stores()).Set(std::string(NameOf(mode)));
}

void Arena_Script::BuildVenue(const std::string& name, bool storesMap) {
    const Venue* venue = FindVenue(Service<Resources>(), name);
    if (!venue) Fail("there is no venue \"{}\"", name);
    // The set must stand before Dress runs, which may search it for the floor lights.
    Raise(GetWorld().Template("Arenas/" + venue->set));
    built = venue;
    arenaInt = venue->index;
    bigArena = venue->size == VenueSize::Big;
    SetFog(*venue);
    Dress(*venue);
    // -1 is no valid index, so a venue without ambience starts no sound.
    const int crowd = venue->ambience ? static_cast<int>(*venue->ambience) : -1;
    if (ambientClips.HasIndex(crowd)) AmbientSoundGO->PlayClip(ambientClips[crowd]);
    if (storesMap) kMap(Stores()).Set(venue->name);
}

void Arena_Script::Raise(Handle<Object> set) {
    if (currentMap) currentMap->Destroy();
    // Otherwise the pictures of every venue visited stay on the graphics card.
    Service<Resources>().ReleaseUnused();
    currentMap = GetWorld().Instantiate(set);
    if (!start_script) return;
    start_script->FirstStartCam = currentMap->Find("StartCam");
    start_script->Crowd3D = currentMap->Find("HDCrowd");
}

void Arena_Script::SetFog(const Venue& venue) {
    if (venue.fog) fog->SetEnabled(*venue.fog);
    // FogColor also turns the fog on, so a venue with a colour has fog even if its `fog` is false.
    if (venue.fogColor) FogColor(*venue.fogColor);
    if (venue.fogEnd) fog->end = *venue.fogEnd;
}

void Arena_Script::Dress(const Venue& venue) {
    Resources& resources = Service<Resources>();
    if (!venue.canvases.empty()) FlootMaterial->albedo = resources.Load<Texture>(Rng().Pick(venue.canvases));
    const auto show = [&](const std::string& name, Asset<Texture> picture) {
        shown.push_back(resources.Load<Material>(name));
        if (!shown.back()) Fail("there is no material \"{}\"", name);
        shown.back()->albedo = std::move(picture);
    };
    // Each board draws on its own, so two can show the same picture.
    for (const std::string& board : venue.boards) show(board, Rng().Pick(commercialTextures));
    if (venue.looks.empty()) return;

    const VenueLook& look = Rng().Pick(venue.looks);
    show(venue.screens, resources.Load<Texture>(look.texture));
    if (!look.color) return;
    // Dress runs after SetFog, so the look's colour replaces the venue's.
    FogColor(*look.color);
    TintFloorLights(*look.color);
}

void Arena_Script::TintFloorLights(Color color) {
    const Handle<Object> rig = currentMap->Find(kFloorLights);
    // A set without the light rig leaves the floor's colour alone.
    if (!rig) return;
    MegaArenaFloorGI->color = MegaArenaFloorGI->emission = color;
    for (const Handle<Light>& light : rig->GetAllInChildren<Light>()) light->color = color;
}

void Arena_Script::FogColor(Color color) {
    fog->SetEnabled(true);
    fog->color = color;
}

RC_COMPONENT(Arena_Script) {
    RC_FIELDS(builtInSet, fog, AmbientSoundGO, ambientClips, FlootMaterial, MegaArenaFloorGI, commercialTextures,
              arenaInt, bigArena, keepsMap, fixedSet);
    RC_OPTIONAL(ownVenue);
    RC_OPERATIONS(Build);
}

}  // namespace game
