#pragma once

/// When the computer beats the count.
namespace game {

/// A count that the referee never reaches.
inline constexpr int kNeverGetsUp = 11;

/// How many knock-downs the computer can rise from, as judged at its first of a round. Without any defence the
/// `previous` allowance stands.
int FirstGetUpAllowance(float defence, int previous);

/// The count at which the computer rises, having gone down `earlierFalls` times before in this round.
int GetUpCount(int allowance, int earlierFalls);

}  // namespace game
