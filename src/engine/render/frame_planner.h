#pragma once

#include "engine/render/frame_plan.h"

namespace engine {

class Camera;
class World;

/// Plans need no graphics device. They point into the world, and are good until it next steps.
FramePlan PlanFrame(World& world);
ViewPlan PlanView(const Camera& camera);

}  // namespace engine
