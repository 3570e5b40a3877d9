#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/combat/combat_scene.h"

namespace game {

struct Buff;

/// Spends the buff armed on the bout's fighter: once both damage tables are final, it scales them as the buff says and
/// disarms it. A bout of a mode that spends no buff leaves it armed. An online bout applies the online booster that
/// lasts, and leaves it lasting.
class BuffsLoader : public CombatComponent {
public:
    /// From the scene's start to the look for an armed buff, and from there to its effect.
    float findAfter = 0.5f;
    float applyAfter = 2.0f;

    /// Looks for the armed buff and, if there is one, applies it `applyAfter` later.
    void SetCurrentBuff();

    /// The buff being applied; none until one is found.
    const Buff* currentBuff = nullptr;

    /// Shows the online booster that the bout applies: its icon and its name.
    Handle<Object> boosterBadge;
    Handle<Icon> boosterIcon;
    Handle<Text> boosterName;

private:
    void OnStart() override;
    /// `fighter` is the one whose armed buff is spent; none for a booster.
    void SetNewBuffEffect(const std::string& fighter);
};

}  // namespace game
