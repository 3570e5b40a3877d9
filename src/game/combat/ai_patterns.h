#pragma once

#include <optional>

/// The computer's attack patterns: an opening punch, and a follow-up that adds two more.
namespace game {

enum class AiPunch { Jab, BodyJab, Hook, BodyHook, BodyUppercut, Uppercut };

/// Named for the second punch.
enum class FollowUp { Jab, Uppercut, Hook };

struct AttackPattern {
    AiPunch opener = AiPunch::Jab;
    std::optional<FollowUp> followUp;
    /// A super move that is due is thrown in place of the pattern.
    bool yieldsToSuper = true;
};

inline constexpr int kClosePatterns = 20;
inline constexpr int kMiddlePatterns = 9;

/// Patterns are numbered from 1; any other number has none.
std::optional<AttackPattern> ClosePattern(int number);
std::optional<AttackPattern> MiddlePattern(int number);

}  // namespace game
