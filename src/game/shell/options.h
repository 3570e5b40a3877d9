#pragma once

#include "engine/core/math.h"
#include "engine/storage/storage.h"

/// The player's options. The stored numbers are those of the enumerators.
namespace game {

enum class Difficulty { Easy = 1, Normal, Hard, VeryHard, Insane, Mayhem };
enum class QualityPreset { Ultra = 1, VeryHigh, High, Medium, Low, VeryLow };
enum class TextureDetail { Low = 1, Medium, High, Ultra };
enum class FrameRate { Thirty = 1, Sixty };
enum class CrowdDetail { Off = 1, Low, High };
enum class FightView { Side, Back };
enum class InputMode { Touch = 1, Button };
enum class Switch { Off = 1, On };
/// Music and sound count the other way, so that they are on before anything is stored.
enum class Audible { On, Off };

inline constexpr engine::ObscuredKey<Difficulty> kDifficultyOption{"Options_DiffSettings", Difficulty::Normal};
/// The preset of the menus. Applying it overwrites the fight's.
inline constexpr engine::ObscuredKey<QualityPreset> kQualityOption{"Options_QualitySetting", QualityPreset::VeryHigh};
inline constexpr engine::ObscuredKey<QualityPreset> kFightQualityOption{"Options_QualitySettingGAME",
                                                                        QualityPreset::High};
inline constexpr engine::ObscuredKey<TextureDetail> kTextureOption{"Options_TextureSetting", TextureDetail::High};
inline constexpr engine::ObscuredKey<FrameRate> kFrameRateOption{"Options_FramesSetting", FrameRate::Thirty};
inline constexpr engine::ObscuredKey<Switch> kShadowOption{"Options_ShadowSetting", Switch::Off};
inline constexpr engine::ObscuredKey<CrowdDetail> kCrowdOption{"Options_CrowdSettings", CrowdDetail::High};
inline constexpr engine::ObscuredKey<Switch> kPropsOption{"Options_PropsSettings", Switch::On};
inline constexpr engine::ObscuredKey<Switch> kRefereeOption{"Options_RefSettings", Switch::On};
inline constexpr engine::ObscuredKey<Switch> kPostEffectsOption{"Options_PostFXSettings", Switch::Off};
inline constexpr engine::ObscuredKey<Switch> kFrameReadoutOption{"Options_FPSSettings", Switch::Off};
inline constexpr engine::ObscuredKey<FightView> kFightViewOption{"Options_CamSettings", FightView::Back};
inline constexpr engine::ObscuredKey<InputMode> kInputModeOption{"Options_InputControlSetting", InputMode::Touch};
inline constexpr engine::ObscuredKey<Switch> kAutoPerformanceOption{"Options_AutoPerformance", Switch::On};
inline constexpr engine::ObscuredKey<Audible> kMusicOption{"Options_MusicSetting", Audible::On};
inline constexpr engine::ObscuredKey<Audible> kSoundOption{"Options_SoundSetting", Audible::On};

/// The screen's size in pixels when the game first saw it.
inline constexpr engine::ObscuredKey<int> kStartWidth{"StartResultionX"};
inline constexpr engine::ObscuredKey<int> kStartHeight{"StartResultionY"};

void ReportUnknownChoice();

/// Whether a stored value is one of the option's choices. One that is not is logged, and must change nothing.
template <class Choice>
bool IsKnownChoice(Choice value, Choice first, Choice last) {
    if (value < first || value > last) ReportUnknownChoice();
    return value >= first && value <= last;
}

/// The choice that a press of the option's button leads to.
template <class Choice>
constexpr Choice NextChoice(Choice value, Choice first, Choice last) {
    return value >= last ? first : static_cast<Choice>(static_cast<int>(value) + 1);
}

/// "EASY" to "MAYHEM"; "NORMAL" for a number that is no difficulty.
std::string_view NameOf(Difficulty difficulty);
engine::Color ColorOf(Difficulty difficulty);

}  // namespace game
