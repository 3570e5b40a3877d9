#pragma once

#include "engine/core/math.h"

/// The pure colours of status lights and readouts.
namespace game {

inline constexpr engine::Color kSignalGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kSignalYellow = engine::Color::Bytes(255, 235, 4);
inline constexpr engine::Color kSignalOrange{1.0f, 0.65f, 0.0f, 1.0f};
inline constexpr engine::Color kSignalRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kSignalMagenta{1.0f, 0.0f, 1.0f, 1.0f};

}  // namespace game
