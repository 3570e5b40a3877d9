// Whole bouts watched through whatever camera is on the screen: it must never stand inside a body, a rope or the
// scenery, and the fight camera must see both fighters past nothing of the ring.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/combat/health_script.h"
#include "game/combat/look_at_script.h"
#include "game/presentation/camera_room.h"
#include "game/presentation/camera_script.h"
#include "support/live_bout.h"

namespace game {
namespace {

/// The scenery near the ring, as triangles in the world, the ring's own included.
class Scenery {
public:
    explicit Scenery(World& world) {
        constexpr float kNear = 13.0f;
        for (const Handle<MeshRenderer>& renderer : world.FindAll<MeshRenderer>()) {
            if (!renderer->ActiveAndEnabled() || !renderer->SharedMesh()) continue;
            const MeshData& mesh = renderer->SharedMesh()->Data();
            if (!mesh.skin.empty()) continue;
            const Mat4& toWorld = renderer->Owner().WorldMatrix();
            for (const SubMesh& part : mesh.subMeshes) {
                for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
                    Triangle triangle;
                    for (int corner = 0; corner < 3; ++corner)
                        triangle.corners[corner] = Vec3(toWorld * Vec4(mesh.positions[part.indices[i + corner]], 1.0f));
                    triangle.low = glm::min(triangle.corners[0], glm::min(triangle.corners[1], triangle.corners[2]));
                    triangle.high = glm::max(triangle.corners[0], glm::max(triangle.corners[1], triangle.corners[2]));
                    if (triangle.low.x < kNear && triangle.high.x > -kNear && triangle.low.z < kNear &&
                        triangle.high.z > -kNear && triangle.low.y < kNear)
                        triangles.push_back(triangle);
                }
            }
        }
    }

    /// Up to `within`.
    float Gap(Vec3 spot, float within) const {
        float gap = within;
        for (const Triangle& triangle : triangles) {
            if (glm::any(glm::lessThan(spot, triangle.low - gap)) ||
                glm::any(glm::greaterThan(spot, triangle.high + gap)))
                continue;
            gap = std::min(gap, glm::distance(spot, Closest(triangle, spot)));
        }
        return gap;
    }

    bool Crosses(Vec3 from, Vec3 to) const {
        const Vec3 low = glm::min(from, to);
        const Vec3 high = glm::max(from, to);
        for (const Triangle& triangle : triangles) {
            if (glm::any(glm::lessThan(high, triangle.low)) || glm::any(glm::greaterThan(low, triangle.high))) continue;
            if (Hits(triangle, from, to)) return true;
        }
        return false;
    }

    std::size_t Count() const { return triangles.size(); }

private:
    struct Triangle {
        Vec3 corners[3];
        Vec3 low;
        Vec3 high;
    };

    static Vec3 Closest(const Triangle& t, Vec3 p) {
        // After Ericson's closest point on a triangle, by the Voronoi regions of its corners and edges.
        const Vec3 a = t.corners[0], b = t.corners[1], c = t.corners[2];
        const Vec3 ab = b - a, ac = c - a, ap = p - a;
        const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
        if (d1 <= 0 && d2 <= 0) return a;
        const Vec3 bp = p - b;
        const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
        if (d3 >= 0 && d4 <= d3) return b;
        const float vc = d1 * d4 - d3 * d2;
        if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
        const Vec3 cp = p - c;
        const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
        if (d6 >= 0 && d5 <= d6) return c;
        const float vb = d5 * d2 - d1 * d6;
        if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
        const float va = d3 * d6 - d5 * d4;
        if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        const float denominator = 1.0f / (va + vb + vc);
        return a + ab * (vb * denominator) + ac * (vc * denominator);
    }

    static bool Hits(const Triangle& t, Vec3 from, Vec3 to) {
        const Vec3 way = to - from;
        const Vec3 e1 = t.corners[1] - t.corners[0], e2 = t.corners[2] - t.corners[0];
        const Vec3 p = glm::cross(way, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-9f) return false;
        const Vec3 s = from - t.corners[0];
        const float u = glm::dot(s, p) / det;
        if (u < 0 || u > 1) return false;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(way, q) / det;
        if (v < 0 || u + v > 1) return false;
        const float along = glm::dot(e2, q) / det;
        return along > 0 && along < 1;
    }

    std::vector<Triangle> triangles;
};

/// How far from its lens a camera draws nothing: the corners of its near plane, on the widest phone.
float NearCorners(const Camera& lens) {
    const float half = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    return lens.nearPlane * std::sqrt(1.0f + half * half * (1.0f + 2.2f * 2.2f));
}

/// Looks through the camera on the screen at every frame, and fails where it clips or where the ring hides a fighter.
class Watcher {
public:
    Watcher(LiveBout& game, bool fightCameraOnly) : game(game), scenery(game.World()), fightOnly(fightCameraOnly) {
        EXPECT_GT(scenery.Count(), 1000u) << "no venue to look at";
    }

    void Watch(float seconds, const std::function<void()>& eachFrame = {}) {
        WatchUntil([] { return false; }, seconds, eachFrame);
    }

    /// Tells whether `done` came to hold in time.
    bool WatchUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& eachFrame = {}) {
        const double end = game.World().Time().Now() + seconds;
        while (game.World().Time().Now() < end && !::testing::Test::HasFailure()) {
            if (done()) return true;
            if (eachFrame) eachFrame();
            game.Step();
            Look();
        }
        return false;
    }

    std::string where;
    int frames = 0;

private:
    void Look() {
        const Handle<Camera> lens = Camera::Main(game.World());
        if (!lens) return;
        const bool fightCamera = static_cast<bool>(lens->Owner().Get<CameraScript>()) && lens->Owner().Active();
        if (fightOnly && !fightCamera) return;
        ++frames;
        if (bodies.Empty() || bodies.Stale()) bodies.Gather(game.World().Scene(), 9.0f);
        const Vec3 spot = lens->Owner().Position();
        const float near = NearCorners(*lens);
        const std::string label =
            fmt::format("{} through {} at ({:.2f}, {:.2f}, {:.2f})", where, lens->Owner().name, spot.x, spot.y, spot.z);
        const float sceneryGap = scenery.Gap(spot, 1.0f);
        EXPECT_GT(sceneryGap, near) << label << ": scenery " << sceneryGap << " m away";
        const float bodyGap = bodies.Gap(spot);
        EXPECT_GT(bodyGap, near) << label << ": a body " << bodyGap << " m away";
        if (!fightCamera) return;
        for (Boxer& boxer : game.bout.Both()) {
            for (const char* bone :
                 {"mixamorig:Head", "mixamorig:Spine2", "mixamorig:Hips", "mixamorig:LeftHand", "mixamorig:RightHand",
                  "mixamorig:LeftLeg", "mixamorig:RightLeg", "mixamorig:LeftFoot", "mixamorig:RightFoot"}) {
                const Handle<Object> part = boxer.object.Find(bone);
                // A fighter may fall through the ropes, and what lies beyond them is seen past them.
                if (!part || !camera_room::IsWithinRopes(part->Position(), 0.0f)) continue;
                const Vec3 at = part->Position();
                EXPECT_FALSE(scenery.Crosses(spot, at))
                    << label << ": the ring hides " << bone << " of " << boxer.object.name
                    << fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
            }
        }
    }

    LiveBout& game;
    Scenery scenery;
    camera_room::Bodies bodies;
    bool fightOnly;
};

/// Where the two stand: in each corner and on each side's ropes, with either fighter's back to them.
std::vector<std::pair<Vec3, Vec3>> RingTour() {
    std::vector<std::pair<Vec3, Vec3>> stances;
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        const Vec3 deep{corner.x * 3.35f, 1, corner.y * 3.35f};
        const Vec3 out{corner.x * 2.5f, 1, corner.y * 2.5f};
        stances.push_back({deep, out});
        stances.push_back({out, deep});
    }
    for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
        const Vec3 rope{side.x * 3.4f, 1, side.y * 3.4f};
        const Vec3 along{side.y * 1.2f, 0, side.x * 1.2f};
        stances.push_back({rope, rope + along});
        stances.push_back({rope + along, rope - Vec3(side.x, 0, side.y) * 1.1f});
    }
    return stances;
}

/// Walks the fighters from stance to stance at a fighter's pace, holding each for a while.
void Tour(LiveBout& game, Watcher& watcher) {
    Vec3 first = game.human.object.Position();
    Vec3 second = game.computer.object.Position();
    for (const auto& [toFirst, toSecond] : RingTour()) {
        const Vec3 fromFirst = first, fromSecond = second;
        const float seconds = std::max(glm::distance(fromFirst, toFirst), glm::distance(fromSecond, toSecond)) / 1.8f;
        float walked = 0;
        const auto walk = [&] {
            walked += game.World().Time().Delta();
            const float t = std::min(walked / std::max(seconds, 0.01f), 1.0f);
            first = Lerp(fromFirst, toFirst, t);
            second = Lerp(fromSecond, toSecond, t);
            game.human.object.SetPosition(first);
            game.computer.object.SetPosition(second);
            for (Boxer& boxer : game.bout.Both()) boxer.facing.InstantRotation();
        };
        watcher.where = fmt::format("walking to ({}, {}) and ({}, {})", toFirst.x, toFirst.z, toSecond.x, toSecond.z);
        watcher.Watch(seconds + 1.5f, walk);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(CameraClearance, TheFightCameraSeesBothFightersPastNothingOfTheRing) {
    for (const char* venue : {"SmallArena", "Moscow", "MegaArena", "WarZone"}) {
        for (const bool side : {false, true}) {
            LiveBout game({.map = venue});
            game.FaceDummy(1.6f);
            game.Get<CameraScript>("MainCamera").UseSideView(side);
            Watcher watcher(game, true);
            Tour(game, watcher);
            EXPECT_GT(watcher.frames, 1000) << venue;
            if (HasFailure()) return;
        }
    }
}

/// A knock-out in a corner and on the ropes, watched from the blow to the board through every replay camera.
TEST(CameraClearance, NoCameraOfTheEndingStandsInsideABodyARopeOrScenery) {
    struct Case {
        const char* venue;
        Vec3 winner;
        Vec3 loser;
    };
    for (const Case& bout :
         {Case{"SmallArena", {3.3f, 1, 3.3f}, {2.5f, 1, 2.5f}}, Case{"Moscow", {-2.4f, 1, -3.2f}, {-3.3f, 1, -3.4f}},
          Case{"MegaArena", {0.3f, 1, 3.4f}, {-0.9f, 1, 3.4f}}}) {
        LiveBout game({.mode = GameMode::QuickBrawl, .map = bout.venue});
        game.FaceDummy();
        game.human.object.SetPosition(bout.winner);
        game.computer.object.SetPosition(bout.loser);
        for (Boxer& boxer : game.bout.Both()) boxer.facing.InstantRotation();
        game.Step(2);
        game.LandFinishingBlow(game.human);
        Watcher watcher(game, false);
        watcher.where = fmt::format("{}, the knock-out", bout.venue);
        ASSERT_TRUE(watcher.WatchUntil([&] { return game.computer.health.gameOver; }, 3));
        const Object& replay = game.Find("recordingPanel");
        ASSERT_TRUE(watcher.WatchUntil([&] { return replay.Active(); }, 12)) << "no replay in " << bout.venue;
        for (int angle = 0; angle < 3 && replay.Active(); ++angle) {
            watcher.where = fmt::format("{}, replay camera {}", bout.venue, angle + 1);
            watcher.Watch(5);
            game.Do("call Ending.SwitchReplayRight");
        }
        game.Do("call Ending.SkipRecording");
        watcher.where = fmt::format("{}, after the replay", bout.venue);
        const Object& board = game.Find("WinBoard");
        EXPECT_TRUE(watcher.WatchUntil([&] { return board.Active(); }, 30)) << "no board in " << bout.venue;
        watcher.Watch(2);
        EXPECT_GT(watcher.frames, 1500) << bout.venue;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace game
