#pragma once

#include "engine/core/handle.h"
#include "engine/storage/storage.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

enum class ConsentChoice { Unasked = 0, Allowed = 1, Declined = 2 };

/// The player's answer to the privacy question. A reset of the progress asks again.
inline constexpr engine::ObscuredKey<int> kConsentChoice{"_PrivacyConsent"};

/// Whether the player lets the game record how it is played; one per world. The question stands until the player
/// answers it, and the answer can be changed at any time, so the privacy options are always on offer.
class Consent {
public:
    explicit Consent(engine::World& world) : world(world) {}

    ConsentChoice Choice() const;
    bool Allowed() const { return Choice() == ConsentChoice::Allowed; }
    bool Required() const { return Choice() == ConsentChoice::Unasked; }
    bool PrivacyOptionsRequired() const { return true; }

    void Answer(bool allow);
    /// Forgets the answer, so that the next start asks again.
    void Reset();

    /// Opens the question over whatever scene is shown, and keeps it there across scene loads until it is answered.
    void ShowForm();
    bool FormShown() const { return static_cast<bool>(form); }

private:
    engine::World& world;
    engine::Handle<engine::Object> form;
};

}  // namespace game
