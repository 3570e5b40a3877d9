// The scenes that tell the career's story: the cinematics, and the locker rooms before a big bout.

#include "engine/core/declare.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/career/cinematic_script.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

/// The hair colours as graded for these scenes. Later colours keep their usual tint.
constexpr std::array kCinematicHair{
    Color::Bytes(255, 233, 169), Color::Bytes(255, 233, 169), Color::Bytes(154, 129, 88), Color::Bytes(167, 133, 106),
    Color::Bytes(129, 101, 79),  Color::Bytes(41, 28, 18),    Color::Bytes(13, 13, 13),   Color::Bytes(181, 82, 57),
    Color::Bytes(141, 74, 67),   Color::Bytes(150, 25, 25),   Color::Bytes(165, 107, 70), Color::Bytes(183, 166, 158),
    Color::Bytes(161, 38, 178),  Color::Bytes(35, 35, 197),   Color::Bytes(69, 176, 69),
};

}  // namespace

/// Chooses a cinematic and shows it with its set and props.
class Cinematic : public GameComponent {
public:
    /// Plays `cinematicID` instead of the stored one.
    bool manualID = false;
    int cinematicID = 0;
    float cinematicSpeed = 1.0f;
    /// By id. A cinematic may be without props.
    List<Handle<Object>> cinematics;
    List<Handle<Object>> cinematicArea;
    List<Handle<Object>> props;

    void PlayCinematic(int ID) {
        cinematics[ID]->Show();
        cinematicArea[ID]->Show();
        if (props.HasIndex(ID) && props[ID]) props[ID]->Show();
    }

private:
    void OnStart() override {
        Time().SetScale(cinematicSpeed);
        if (!manualID) cinematicID = kCinematicId(Stores()).Get();
        PlayCinematic(cinematicID);
    }
};

RC_COMPONENT(Cinematic) {
    RC_FIELDS(manualID, cinematicID, cinematicSpeed, cinematics, cinematicArea, props);
    RC_OPERATIONS(PlayCinematic);
}

/// Lets a cinematic's timeline leave for the next scene.
class CinematicCam : public GameComponent {
public:
    void LoadLevel(const std::string& level) {
        Time().SetScale(1.0f);
        GetWorld().LoadScene(level);
    }
};

RC_COMPONENT(CinematicCam) {
    RC_OPERATIONS(LoadLevel);
}

void CinematicScript::OnStart() {
    const bool career = TraitsOf(CurrentGameMode(Stores())).careerFighter;
    const std::string name = (career ? kCareerFighter : kPlayer1)(Stores()).Get();
    const FighterStats* stock = FindFighterTemplate(Service<Resources>(), name);
    if (!stock) return;
    currentFighter = rivals ? *stock : LoadOwnFighter(GetWorld(), name);
    if (frameText) frameText->SetText(currentFighter->ShownName + "\n" + currentFighter->Surname);

    DressOptions look = kMenuLook;
    const auto color = static_cast<size_t>(currentFighter->haircolor);
    if (color < kCinematicHair.size()) look.hairTint = kCinematicHair[color];
    player->Show(*currentFighter, look);
}

RC_COMPONENT(CinematicScript) {
    RC_FIELDS(player, rivals);
    RC_OPTIONAL(frameText);
}

/// The locker room's two views: the bench, and after a fade the hallway to the ring.
class LockerRoomCams : public GameComponent {
public:
    Handle<Group> fadePanel;
    Handle<Object> infoUI;
    Handle<Object> lockerCam;
    Handle<Object> hallway;
    Handle<Object> hallCam;
    Handle<Object> fightUI;
    Handle<FighterStand> hallFighterMesh;
    Handle<CinematicScript> CS;

    void FadeIn() { Fade(1.0f); }

    Routine PreFight() {
        constexpr float kInTheDark = 2.0f;
        FadeIn();
        if (CS->currentFighter) hallFighterMesh->Show(*CS->currentFighter, {});
        co_await Seconds(kInTheDark);
        Fade(0.0f);
        infoUI->Hide();
        lockerCam->Hide();
        for (const Handle<Object>& shown : {hallway, hallCam, fightUI}) shown->Show();
    }

private:
    void OnStart() override { Fade(0.0f); }

    void Fade(float alpha) {
        constexpr float kFadeSeconds = 1.0f;
        fadePanel->Owner().Show();
        fadePanel->blocks = alpha > 0.0f;
        fadePanel->FadeTo(alpha, kFadeSeconds);
    }
};

RC_COMPONENT(LockerRoomCams) {
    RC_FIELDS(fadePanel, infoUI, lockerCam, hallway, hallCam, fightUI, hallFighterMesh, CS);
    RC_OPERATIONS(FadeIn, PreFight);
}

}  // namespace game
