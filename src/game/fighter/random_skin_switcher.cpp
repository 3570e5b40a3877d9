/*
 * Changes a model's look at random on a repeating timer. Each change draws new items and, if
 * enabled, shape weights into a private copy of the starting look, dresses the model from it and
 * moves on to the next stage object.
 */
#include "engine/core/declare.h"
#include "game/core/game_component.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

// A shape weight, as a pointer to the member, and the upper end of its draw; the lower end is 0.
struct ShapeRange {
    float FighterStats::*weight;
    float most;
};

constexpr std::array<ShapeRange, 2> kBuildRanges{{{&FighterStats::Fat, 50.0f}, {&FighterStats::Muscle, 70.0f}}};
// Each weight is drawn by itself and nothing evens out the total, which can come near 400 when all
// eight are high.
constexpr std::array<ShapeRange, 8> kFaceRanges{{
    {&FighterStats::Afrof, 50.0f},
    {&FighterStats::Chinesef, 30.0f},
    {&FighterStats::Brask, 50.0f},
    {&FighterStats::Tobrin, 60.0f},
    {&FighterStats::Kessic, 30.0f},
    {&FighterStats::Quillan, 30.0f},
    {&FighterStats::White, 100.0f},
    {&FighterStats::Vantry, 50.0f},
}};

}  // namespace

/// A display body that changes its look every `timer` seconds. Each pool holds item names; an empty one changes
/// nothing.
class RandomSkinSwitcher : public GameComponent {
public:
    Handle<Object> model;
    /// The look that the changes start from.
    Asset<FighterStats> startingLook;
    float timer = 2.0f;
    List<std::string> randomizer_skinTextures;
    List<std::string> randomizer_shortsTextures;
    List<std::string> randomizer_glovesTextures;
    List<std::string> randomizer_normalTextures;
    List<std::string> randomizer_eyeTextures;
    List<std::string> randomizer_hairMeshes;
    List<Color> hairColorList;
    bool morphChange = false;
    bool morphFaceChange = false;
    /// Shown one at a time, in turn, from `stageCounter` on.
    List<Handle<Object>> careerStages;
    int stageCounter = 0;

    void SkinRandomizer() {
        Draw(look.Skin_Name, randomizer_skinTextures);
        Draw(look.Shorts_Name, randomizer_shortsTextures);
        Draw(look.Gloves_Name, randomizer_glovesTextures);
        Draw(look.NormalMap_Name, randomizer_normalTextures);
        Draw(look.Eyes_Name, randomizer_eyeTextures);
        if (morphChange) Reshape(kBuildRanges);
        if (morphFaceChange) Reshape(kFaceRanges);
        Draw(look.Hair_Name, randomizer_hairMeshes);
        // Built anew each time, so with no hair colours the tint is that of kMenuLook, while an
        // item with an empty pool keeps its value in look.
        DressOptions options = kMenuLook;
        Draw(options.hairTint, hairColorList);
        ChangeTextures(*model, look, options);
        ShowNextStage();
    }

private:
    void OnStart() override {
        // A copy, so the changes never reach the shared asset. The asset must be set, as it is
        // dereferenced unchecked.
        look = *startingLook;
        Every(timer, timer, [this] { SkinRandomizer(); });
    }

    // Works for item names and colours alike. The draw does not look at the present choice, so the
    // same one may come again.
    void Draw(auto& choice, const auto& pool) {
        if (!pool.empty()) choice = Rng().Pick(pool);
    }

    void Reshape(std::span<const ShapeRange> ranges) {
        for (const auto& [weight, most] : ranges) look.*weight = Rng().Real(0.0f, most);
    }

    void ShowNextStage() {
        if (careerStages.empty()) return;
        // With three stages and a counter of 2, the last is shown and the counter returns to 0. A
        // counter of 5 shows none for one turn, then also goes to 0.
        for (int i = 0; i < careerStages.Count(); ++i) careerStages[i]->SetActive(i == stageCounter);
        stageCounter = (stageCounter + 1) % careerStages.Count();
    }

    FighterStats look;
};

RC_COMPONENT(RandomSkinSwitcher) {
    RC_FIELDS(model, startingLook, timer, randomizer_skinTextures, randomizer_shortsTextures, randomizer_glovesTextures,
              randomizer_normalTextures, randomizer_eyeTextures, randomizer_hairMeshes, hairColorList, morphChange,
              morphFaceChange, careerStages, stageCounter);
    RC_OPERATIONS(SkinRandomizer);
}

}  // namespace game
