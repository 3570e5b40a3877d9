#pragma once

#include <optional>

#include "game/core/game_component.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioSource;
class CameraBrain;
class MeshRenderer;
class Texture;
class VirtualCamera;
}  // namespace engine

/// The two nights that close a career: the Hall of Fame, once the last event is won, and the grand final after the
/// last bout. Both are cutscenes: code fixes their openings and the order of their stages, and the scene's timeline
/// calls the rest.
namespace game {

class BoxerSuitScript;

/// How a wave of applause runs through the crowd.
struct ApplauseWave {
    float wait = 0.0f;
    /// After each detailed member, a delay drawn between these.
    float least = 0.0f;
    float most = 0.0f;
    /// When the crowd sits down again; never, when empty.
    std::optional<float> sitAfter;
};

/// The Hall of Fame's arena: its crowd, lights and sounds, and the staged copies of the champion and the trophy giver,
/// one pair for each stage of the ceremony (handshake, trophy, speech).
class HOFCrowdSystem : public GameComponent {
public:
    static constexpr ApplauseWave kStandingWave{.wait = 2.0f, .least = 0.1f, .most = 0.6f, .sitAfter = 4.0f};
    static constexpr ApplauseWave kApplauseWave{.least = 0.1f, .most = 0.15f, .sitAfter = 8.0f};
    static constexpr ApplauseWave kFinalWave{.least = 0.1f, .most = 0.15f};
    static constexpr float kLightsWait = 3.0f;

    /// The champion's corner team.
    List<Handle<Animator>> playerStaff;
    /// Holds the staged copies.
    Handle<BoxerSuitScript> BSC;
    /// The speaker, whose two animators talk and fall silent together.
    Handle<Animator> hadleyAnimator;
    Handle<Animator> hadley;
    /// Shirts for the detailed crowd, skins for the simple one.
    List<Asset<Texture>> HQcrowdTextures;
    List<Asset<Texture>> LQcrowdTextures;
    List<Handle<MeshRenderer>> LQcrowdMeshes;
    List<Handle<MeshRenderer>> HQcrowdMeshes;
    List<Handle<Animator>> LQcrowdAnimators;
    List<Handle<Animator>> HQcrowdAnimators;
    /// Each member sits in one of these.
    List<Asset<AnimatorController>> sittingAnimators;
    List<Handle<Object>> flares;
    List<Handle<Animator>> lasers;
    /// The two in their suits, before the handshake.
    Handle<Object> playerSuitGO;
    Handle<Object> vantrySuitGO;
    Handle<AudioSource> crowdCheer2;
    Handle<AudioSource> crowdCheer;
    Handle<AudioSource> boxerSpeech;
    Handle<AudioSource> musicSound;

    void VictoryMusic();
    void HadleyStopTalking();
    void CheerAudio();
    void BeginBoxerSpeech();
    void HandShakeSequence();
    void TrophySequence();
    void VantryApplause();
    void SpeechSequence();
    void StopSpeechSequence();
    void DisableFX();
    void EnableFX();
    void ApplauseTrigger();
    void ApplauseFINALTrigger();

    /// The animators of a stage's copies; empty where there is none.
    Handle<Animator> PlayerCopy(int stage) const;
    Handle<Animator> GiverCopy(int stage) const;

    Routine Applause(ApplauseWave wave);
    Routine SitDown(float wait);
    Routine LasersAndFlares(float wait);

private:
    void OnStart() override;
    /// Hides the copies of stage `from` and shows those of `to`.
    void MoveToStage(std::optional<int> from, int to);
};

/// The moments of the Hall of Fame that its timeline marks.
class HOFEvents : public GameComponent {
public:
    Handle<AudioSource> HadleySpeech;
    Handle<Animator> playerAnimator;
    Handle<Animator> trophyGiverAnimator;
    Handle<HOFCrowdSystem> HCS;
    Handle<Object> originalTrophy;
    Handle<Object> originalStand;
    Handle<Object> speechTrophy;
    Handle<Object> mainCanvas;

    void EnableCanvas();
    void EnableSpeechTrophy();
    void DisableOriginalTrophy();
    void DisableOriginalStand();
    void VictorySound();
    void StopSpeechSEQ();
    void SpeechSEQ();
    void HadleyStopTalk();
    void BoxerSpeechTrigger();
    void DisableEffectTrigger();
    void EnableEffectTrigger();
    void CrowdSound();
    void ApplauseFINALSEQ();
    void ApplauseSEQ();
    void AwardSEQ();
    void HandshakeSEQ();
    void BeginSpeech();
    void PlayerBackToIdle();
    void PlayerTurnLeft();
    void GiverBackToIdle();
    void GiverTurnLeft();
    void GiverTurnRight();
};

/// The grand final: a chain of shots, each held for its delay, some of which set the stage in motion. The champion
/// rises on the elevator, speaks at the podium, and the stage celebrates with him.
class GrandFinalCelebrationScript : public GameComponent {
public:
    static constexpr float kAnnouncerWait = 6.0f;
    static constexpr float kEffectsFade = 3.0f;
    static constexpr float kSpeechWait = 0.2f;
    static constexpr float kAfterSpeech = 0.3f;

    Handle<CameraBrain> CB;
    /// In playing order.
    List<Handle<VirtualCamera>> cameras;
    Handle<Animator> elevator;
    Handle<Animator> elevatorGlass;
    /// The champion's model, with its animator somewhere inside.
    Handle<Object> fighter;
    Handle<AudioSource> speech;
    Handle<AudioSource> announcerSpeech;
    Handle<Object> announcerCam;
    Handle<Object> fighterCam;
    List<Handle<Object>> allEffects;
    Handle<Object> allBigSounds;
    Handle<Object> endingSounds;
    Handle<Object> microphonePodium;
    float elevatorRiseDelay = 0.0f;
    float elevatorLowerDelay = 0.0f;
    float glassOpenDelay = 0.0f;
    /// How long shot n is held before shot n + 1; one for each shot but the last.
    List<float> cameraSwitchDelays;
    int currentCamID = 0;
    /// The closing screen.
    Handle<Object> canvas;
    List<Handle<Animator>> crews;
    Handle<Animator> announcer;

    void FighterElevatorPositionFix();
    void MoveFighterToPodium();
    /// On, the effects show at once; off, their particles stop and the effects go 3 s later, whatever happens between.
    void TurnFX(bool turnedOn);

    Routine ElevatorRise(float wait);
    Routine ElevatorLower(float wait);
    Routine GlassOpen(float wait);
    Routine EffectsOff(float wait);
    Routine Celebrate(float wait);
    Routine NextCamera(float wait);

private:
    void OnStart() override;
    void ShotActions(int shot);
    Handle<Animator> FighterAnimator() const;
};

/// Lets an animation seat the champion on the elevator again.
class PlayerElevatorPosFix : public GameComponent {
public:
    Handle<GrandFinalCelebrationScript> GFCS;

    void PlayerTransformPosFix();
};

}  // namespace game
