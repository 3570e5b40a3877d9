#pragma once

#include "server/online_tables.h"

/// The online ladder's arithmetic over the tables that the game shares with the backend: which stage and division a
/// stored number stands for, and how strong a stage's opponent is.
namespace game {

/// The highest stage and division. A stored number past either end, from an old or a damaged save, reads as the end.
int LastOnlineStage();
int TopOnlineDivision();
int ClampedOnlineStage(int stage);
int ClampedOnlineDivision(int division);
const server::OnlineStage& OnlineStageAt(int stage);
const server::OnlineDivision& OnlineDivisionAt(int division);

/// The stage `step` places away on the stage map, which wraps around at either end.
int StageAfter(int stage, int step);

/// What the opponent's strength is multiplied by on a stage: from the first stage's figure to the last one's, the
/// stages between lying evenly apart.
float OnlineStageStrength(int stage);

/// The online reputation that a bout which is no belt bout earns: a tenth of its points, to the nearest whole.
int BoutReputation(float points);
/// What losing a belt bout costs: half the belt's reputation.
int LostBeltReputation(const server::OnlineBelt& belt);

/// How far a division's steps are climbed, from 0 to 1. A pending promotion and the top division may count past the
/// steps; the share stops at 1.
float DivisionClimbed(int step, const server::OnlineDivision& division);

}  // namespace game
