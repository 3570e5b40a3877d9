/*
 * Looks a pattern number up in one of two separate numberings, so 3 is a lone uppercut in the
 * close one and an uppercut with a hook follow-up in the middle one.
 */
#include "game/combat/ai_patterns.h"

namespace game {

std::optional<AttackPattern> ClosePattern(int number) {
    if (number < 1 || number > kClosePatterns) return std::nullopt;
    switch (number) {
        case 2:
        case 14: return AttackPattern{AiPunch::Hook, FollowUp::Uppercut};
        case 3: return AttackPattern{AiPunch::Uppercut, std::nullopt};
        case 5: return AttackPattern{AiPunch::Hook, FollowUp::Jab};
        case 6: return AttackPattern{AiPunch::BodyUppercut, FollowUp::Hook};
        // The same punches as pattern 5, but a super move that is due does not replace them.
        case 8: return AttackPattern{.opener = AiPunch::Hook, .followUp = FollowUp::Jab, .yieldsToSuper = false};
        case 10: return AttackPattern{AiPunch::BodyUppercut, FollowUp::Jab};
        case 11: return AttackPattern{AiPunch::BodyHook, FollowUp::Uppercut};
        case 12: return AttackPattern{AiPunch::BodyJab, FollowUp::Jab};
        // Takes 1, 4, 7, 9, 13 and 15 to 20, so 11 of the 20 numbers give plain jabs.
        default: return AttackPattern{AiPunch::Jab, FollowUp::Jab};
    }
}

std::optional<AttackPattern> MiddlePattern(int number) {
    if (number < 1 || number > kMiddlePatterns) return std::nullopt;
    switch (number) {
        case 1:
        case 4: return AttackPattern{AiPunch::Jab, FollowUp::Jab};
        case 2: return AttackPattern{AiPunch::Hook, FollowUp::Uppercut};
        case 3: return AttackPattern{AiPunch::Uppercut, FollowUp::Hook};
        case 5: return AttackPattern{AiPunch::Hook, FollowUp::Jab};
        case 6: return AttackPattern{AiPunch::BodyUppercut, FollowUp::Hook};
        // Only 7, 8 and 9 get here, since the range check has turned away the rest.
        default: return AttackPattern{AiPunch::Jab, FollowUp::Uppercut};
    }
}

}  // namespace game
