#pragma once

#include "game/core/game_component.h"
#include "game/venues/venue.h"

namespace engine {
class AudioClip;
class AudioSource;
class Fog;
struct Material;
class Texture;
}  // namespace engine

namespace game {

class StartScript;

/// Chooses the bout's venue as the scene wakes, and builds and dresses it.
class Arena_Script : public GameComponent {
public:
    /// The set that was built. Below it are "CROWD", "_PROPS", "_DISABLED_DURING_FIGHT" and, out of doors,
    /// "MAIN_ARENA_DIRECTIONAL_LIGHT".
    Handle<Object> currentMap;
    /// The index of the venue; -1 while the scene's own set stands.
    int arenaInt = -1;
    bool bigArena = false;

    /// Builds the venue of the last bout again instead of choosing one, for the scenes that follow it.
    bool keepsMap = false;
    /// The template of the set that stands when no venue is chosen.
    Handle<Object> builtInSet;
    /// Keeps that set whatever the game mode.
    bool fixedSet = false;
    /// Builds this venue whatever the game mode, for a scene of its own such as a ceremony; it is not stored as the
    /// map.
    std::string ownVenue;
    Handle<Fog> fog;
    Handle<AudioSource> AmbientSoundGO;
    /// For small, medium and big crowds.
    List<Asset<AudioClip>> ambientClips;
    Asset<Material> FlootMaterial;
    Asset<Material> MegaArenaFloorGI;
    List<Asset<Texture>> commercialTextures;

    /// Null while the scene's own set stands.
    const Venue* BuiltVenue() const { return built; }
    /// Builds the venue of that name in the place of the one that stands, and stores it as the map.
    void Build(const std::string& name) { BuildVenue(name, true); }

private:
    void OnWake() override;
    void BuildVenue(const std::string& name, bool storesMap);

    void Raise(Handle<Object> set);
    void SetFog(const Venue& venue);
    void Dress(const Venue& venue);
    void TintFloorLights(Color color);
    void FogColor(Color color);

    /// The fight driver, if the scene has one.
    Handle<StartScript> start_script;
    const Venue* built = nullptr;
    /// The shared materials that were dressed, kept loaded for the set to find.
    List<Asset<Material>> shown;
};

}  // namespace game
