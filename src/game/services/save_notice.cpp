#include "engine/core/declare.h"
#include "game/core/game_component.h"

namespace game {

/// Tells the player, over any scene, when something is wrong with the save.
class SaveNotice : public GameComponent {
public:
    /// Stays up for as long as the disk refuses.
    Handle<Object> cannotWrite;
    /// Stays up for the whole run.
    Handle<Object> newerSave;
    /// Each is shown once, until the player closes it.
    Handle<Object> restoredBackup;
    Handle<Object> startedAfresh;
    Handle<Object> rewritten;

private:
    void OnWake() override { Owner().Keep(); }

    void OnFrame() override {
        const SaveTrouble trouble = Stores().Trouble();
        cannotWrite->SetActive(trouble == SaveTrouble::CannotWrite);
        newerSave->SetActive(trouble == SaveTrouble::NewerSave);
        const bool lasting = trouble == SaveTrouble::CannotWrite || trouble == SaveTrouble::NewerSave;
        if (trouble == SaveTrouble::None || lasting || std::exchange(toldOfDamage, true)) return;
        switch (trouble) {
            case SaveTrouble::RestoredBackup: restoredBackup->Show(); break;
            case SaveTrouble::Rewritten: rewritten->Show(); break;
            default: startedAfresh->Show(); break;
        }
    }

    bool toldOfDamage = false;
};

RC_COMPONENT(SaveNotice) {
    RC_FIELDS(cannotWrite, newerSave, restoredBackup, startedAfresh, rewritten);
}

}  // namespace game
