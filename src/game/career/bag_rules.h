#pragma once

/// How an unlocking bag's wait and its open-now price run down.
namespace game {

/// The seconds left of a wait that had `savedSeconds` left when it was saved `secondsAway` ago. A clock that was set
/// back (a negative `secondsAway`) lengthens the wait.
int RemainingUnlockSeconds(int savedSeconds, int secondsAway);

/// The open-now price once `seconds` more of the wait have passed. The full `cost` falls evenly over the whole wait of
/// `fullSeconds`, and the price never falls below one Gold nor rises, however the clock has moved.
float LoweredOpenPrice(float price, int cost, int fullSeconds, int seconds);

}  // namespace game
