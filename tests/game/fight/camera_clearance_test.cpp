// Whole bouts watched through whatever camera is on the screen: it must never stand inside a body, a rope or the
// scenery, and the fight camera must see both fighters past nothing of the ring.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/virtual_camera.h"
#include "game/career/career_records.h"
#include "game/combat/health_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/touch_script.h"
#include "game/core/bout_keys.h"
#include "game/presentation/camera_room.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/replay_recorder.h"
#include "game/util/math_extensions.h"
#include "game/venues/arena_script.h"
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
            // What the show adds to a venue is light, beams and lasers, through which a camera may pass.
            if (renderer->Owner().Path().find("_DISABLED_DURING_FIGHT") != std::string::npos) continue;
            const MeshData& mesh = renderer->SharedMesh()->Data();
            if (!mesh.skin.empty()) continue;
            const Mat4& toWorld = renderer->Owner().WorldMatrix();
            for (const SubMesh& part : mesh.subMeshes) {
                for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
                    Triangle triangle;
                    triangle.owner = &renderer->Owner();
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

    /// What the nearest scenery is part of, to tell where a camera went wrong.
    std::string NearestOwner(Vec3 spot) const {
        const Triangle* nearest = nullptr;
        float gap = std::numeric_limits<float>::max();
        for (const Triangle& triangle : triangles) {
            const float distance = glm::distance(spot, Closest(triangle, spot));
            if (distance < gap) {
                gap = distance;
                nearest = &triangle;
            }
        }
        return nearest ? nearest->owner->Path() : "nothing";
    }

    /// Which of `points` the scenery hides from `from`. The triangles near all the lines of sight at once are found
    /// first, since there are many lines to one lens.
    std::vector<bool> Hides(Vec3 from, const std::vector<Vec3>& points) const {
        Vec3 low = from, high = from;
        for (const Vec3 point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        std::vector<const Triangle*> near;
        for (const Triangle& triangle : triangles)
            if (!Apart(low, high, triangle)) near.push_back(&triangle);
        std::vector<bool> hidden;
        for (const Vec3 point : points) {
            const Vec3 lineLow = glm::min(from, point), lineHigh = glm::max(from, point);
            hidden.push_back(std::ranges::any_of(near, [&](const Triangle* triangle) {
                return !Apart(lineLow, lineHigh, *triangle) && Hits(*triangle, from, point);
            }));
        }
        return hidden;
    }

    std::size_t Count() const { return triangles.size(); }

private:
    struct Triangle {
        Vec3 corners[3];
        Vec3 low;
        Vec3 high;
        const Object* owner = nullptr;
    };

    static bool Apart(Vec3 low, Vec3 high, const Triangle& triangle) {
        return glm::any(glm::lessThan(high, triangle.low)) || glm::any(glm::greaterThan(low, triangle.high));
    }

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

/// Whether `point` is in the picture of `lens`, on a screen of 16:9.
bool InPicture(const Camera& lens, Vec3 point) {
    const Vec3 seen = glm::inverse(lens.Owner().Rotation()) * (point - lens.Owner().Position());
    const float half = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    return seen.z > 0 && std::abs(seen.y / seen.z) <= half && std::abs(seen.x / seen.z) <= half * 16 / 9;
}

/// Looks through the camera on the screen at every frame, and fails where it clips or where the ring hides a fighter.
class Watcher {
public:
    Watcher(LiveBout& bout, bool fightCameraOnly) : Watcher(bout, &bout.bout, fightCameraOnly) { ExpectScenery(1000); }
    /// Outside the fight scene, or before the fight has its fighters.
    explicit Watcher(TestGame& game, CombatScene* fight = nullptr, bool fightCameraOnly = false)
        : game(game), fight(fight), scenery(game.World()), fightOnly(fightCameraOnly) {}

    /// Fails unless there is scenery, as much as a venue's or a room's.
    void ExpectScenery(std::size_t triangles) const { EXPECT_GT(scenery.Count(), triangles) << "nothing to look at"; }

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

    /// How the fight camera framed the fighters, at its worst, while it followed them on its own (neither staring at
    /// a fighter who is down nor rolling after a knock-out).
    struct Framing {
        /// From the lens to the nearer fighter's feet or head, along the floor.
        float nearest = 100.0f;
        /// Between the lines of sight to the two heads, in degrees: where it is small, one fighter hides the other.
        float apart = 180.0f;
        /// How far the lens looks down, in degrees.
        float steepest = 0.0f;
        /// Frames in which a head is out of the picture.
        int headless = 0;
        /// Frames in which the nearer fighter is within arm's reach of a close-up, or one fighter all but hides the
        /// other; and the longest run of them, in seconds.
        int close = 0, hidden = 0;
        float longestHidden = 0.0f;
        std::string nearestWhere, apartWhere, steepestWhere, longestWhere, headlessWhere;
        float hiddenFor = 0.0f;
    };
    static constexpr float kCloseUp = 1.3f;
    static constexpr float kHides = 8.0f;
    static constexpr float kLongestHidden = 0.75f;
    /// From the middle of a head to its top.
    static constexpr float kHeadTop = 0.12f;
    /// Fighters farther apart than this, as when they walk in from opposite corners, may fit in no view from within
    /// the ropes.
    static constexpr float kWidestFramed = 6.0f;
    Framing framing;
    std::string where;
    int frames = 0;

    float SceneryGap(Vec3 spot) const { return scenery.Gap(spot, 1.0f); }

private:
    void Look() {
        const Handle<Camera> lens = Camera::Main(game.World());
        if (!lens) return;
        const bool fightCamera =
            fight && static_cast<bool>(lens->Owner().Get<CameraScript>()) && lens->Owner().Active();
        if (fightOnly && !fightCamera) return;
        ++frames;
        if (bodies.Empty() || bodies.Stale()) bodies.Gather(game.World().Scene(), 9.0f);
        const Vec3 spot = lens->Owner().Position();
        const float near = NearCorners(*lens);
        const std::string label = fmt::format("{} through {} at ({:.2f}, {:.2f}, {:.2f}), {:.2f} s in", where,
                                              lens->Owner().Path(), spot.x, spot.y, spot.z, game.World().Time().Now());
        const float sceneryGap = scenery.Gap(spot, 1.0f);
        EXPECT_GT(sceneryGap, near) << label << ": " << scenery.NearestOwner(spot) << " " << sceneryGap << " m away";
        const float bodyGap = bodies.Gap(spot);
        EXPECT_GT(bodyGap, near) << label << ": a body " << bodyGap << " m away";
        // A replay follows the pair round the ring, and cuts back with it when it starts over; it shows both heads
        // whole, and never for long one fighter from behind the other.
        if (fight && lens->Owner().Get<ReplayCams>()) {
            Vec3 sights[2];
            for (int side = 0; Boxer & boxer : fight->Both()) {
                const Vec3 head = boxer.object.Find("mixamorig:Head")->Position();
                EXPECT_TRUE(InPicture(*lens, head + Vec3(0, kHeadTop, 0)))
                    << label << ": the replay loses the head of " << boxer.object.name;
                sights[side++] = Normalized(head - spot);
            }
            const float apart = glm::degrees(std::acos(std::clamp(glm::dot(sights[0], sights[1]), -1.0f, 1.0f)));
            replayHiddenFor = apart < kHides ? replayHiddenFor + game.World().Time().Delta() : 0.0f;
            EXPECT_LT(replayHiddenFor, kLongestHidden) << label << ": one fighter hides the other";
        }
        if (!fightCamera) return;
        Frame(*lens, label);
        if (parts.empty()) {
            for (Boxer& boxer : fight->Both()) {
                for (const char* bone : {"mixamorig:Head", "mixamorig:Spine2", "mixamorig:Hips", "mixamorig:LeftHand",
                                         "mixamorig:RightHand", "mixamorig:LeftLeg", "mixamorig:RightLeg",
                                         "mixamorig:LeftFoot", "mixamorig:RightFoot"})
                    if (const Handle<Object> part = boxer.object.Find(bone)) parts.push_back({part, boxer.object.name});
            }
        }
        std::vector<const Part*> seen;
        std::vector<Vec3> spots;
        for (const Part& part : parts) {
            // A fighter may fall through the ropes, and what lies beyond them is seen past them.
            if (!part.bone || !camera_room::IsWithinRopes(part.bone->Position(), 0.0f)) continue;
            seen.push_back(&part);
            spots.push_back(part.bone->Position());
        }
        const std::vector<bool> hidden = scenery.Hides(spot, spots);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_FALSE(hidden[i]) << label << ": the ring hides " << seen[i]->bone->name << " of " << seen[i]->fighter
                                    << fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", spots[i].x, spots[i].y, spots[i].z);
        }
    }

    void Frame(const Camera& lens, const std::string& label) {
        const CameraScript& script = *lens.Owner().Get<CameraScript>();
        if (script.KnockDownBool || script.RotateCamBool) return;
        const Vec3 spot = lens.Owner().Position();
        // Walking in from opposite corners, as after a count, the fighters stand farther apart than any view from
        // within the ropes takes in.
        const Vec3 feet[] = {fight->Human().object.Position(), fight->Computer().object.Position()};
        const bool fromTheCorners = glm::distance(feet[0], feet[1]) > kWidestFramed;
        Vec3 sights[2];
        for (int side = 0; Boxer & boxer : fight->Both()) {
            const Vec3 head = boxer.object.Find("mixamorig:Head")->Position();
            // The nearer of his feet and his head, which he may throw far from them as he staggers.
            float along = 100.0f;
            for (const Vec3 part : {boxer.object.Position(), head})
                along = std::min(along, glm::length(Vec2(part.x - spot.x, part.z - spot.z)));
            if (along < kCloseUp) ++framing.close;
            if (along < framing.nearest) {
                framing.nearest = along;
                framing.nearestWhere = label;
            }
            sights[side++] = Normalized(head - spot);
            if (!InPicture(lens, head) && !fromTheCorners && framing.headless++ == 0) framing.headlessWhere = label;
        }
        const float apart = glm::degrees(std::acos(std::clamp(glm::dot(sights[0], sights[1]), -1.0f, 1.0f)));
        framing.hiddenFor = apart < kHides ? framing.hiddenFor + game.World().Time().Delta() : 0.0f;
        if (framing.hiddenFor > framing.longestHidden) {
            framing.longestHidden = framing.hiddenFor;
            framing.longestWhere = label;
        }
        if (apart < kHides) ++framing.hidden;
        if (apart < framing.apart) {
            framing.apart = apart;
            framing.apartWhere = label;
        }
        const float down = -glm::degrees(std::asin(std::clamp(lens.Owner().Forward().y, -1.0f, 1.0f)));
        if (down > framing.steepest) {
            framing.steepest = down;
            framing.steepestWhere = label;
        }
    }

    TestGame& game;
    CombatScene* fight;
    Scenery scenery;
    camera_room::Bodies bodies;
    bool fightOnly;
    float replayHiddenFor = 0.0f;
    /// The fighters' bones whose view the ring must not block.
    struct Part {
        Handle<Object> bone;
        std::string fighter;
    };
    std::vector<Part> parts;
};

/// Venues of both kinds, each under rules that it is built for: a ring venue asked for in a street bout, or a street
/// venue in a ring bout, falls back to the scene's own set.
struct Venue {
    const char* name;
    GameMode rules;
};
constexpr Venue kSmallArena{"SmallArena", GameMode::QuickFight};
constexpr Venue kMediumArena{"MediumArena", GameMode::QuickFight};
constexpr Venue kBigArena{"BigArena", GameMode::QuickFight};
constexpr Venue kPrimeArena{"PrimeArena", GameMode::QuickFight};
constexpr Venue kMegaArena{"MegaArena", GameMode::QuickFight};
constexpr Venue kMoscow{"Moscow", GameMode::QuickBrawl};
constexpr Venue kWarZone{"WarZone", GameMode::QuickBrawl};

/// The fight scene in that venue, which must stand rather than the scene's own set.
struct VenueBout : LiveBout {
    explicit VenueBout(const Venue& venue, std::uint64_t seed = 1)
        : LiveBout({.mode = venue.rules, .map = venue.name}, seed) {
        const game::Venue* built = Get<Arena_Script>().BuiltVenue();
        EXPECT_TRUE(built && built->name == venue.name) << venue.name << " fell back to another set";
    }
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
    for (const Venue& venue : {kSmallArena, kMediumArena, kBigArena, kMegaArena, kMoscow, kWarZone}) {
        for (const bool side : {false, true}) {
            VenueBout game(venue);
            game.FaceDummy(1.6f);
            game.Get<CameraScript>("MainCamera").UseSideView(side);
            Watcher watcher(game, true);
            Tour(game, watcher);
            EXPECT_GT(watcher.frames, 1000) << venue.name;
            // In a corner the views on either side of the pair come and go as the fighters sway: the camera keeps to
            // one rather than hang between them over the ropes, pressed in against a fighter.
            const Watcher::Framing& framing = watcher.framing;
            const std::string view = fmt::format("{}, {} view", venue.name, side ? "side" : "back");
            EXPECT_LT(framing.close, watcher.frames / 50) << view << ", closest " << framing.nearestWhere;
            EXPECT_GT(framing.nearest, 0.95f) << framing.nearestWhere;
            // The tour carries each pair through itself as it swaps their places, and one hides the other a while.
            EXPECT_LT(framing.longestHidden, 1.0f) << framing.longestWhere;
            EXPECT_EQ(framing.headless, 0) << view;
            if (HasFailure()) return;
        }
    }
}

/// A knock-out in a corner and on the ropes, watched from the blow to the board through every replay camera.
TEST(CameraClearance, NoCameraOfTheEndingStandsInsideABodyARopeOrScenery) {
    struct Case {
        Venue venue;
        Vec3 winner;
        Vec3 loser;
    };
    for (const Case& bout :
         {Case{kSmallArena, {3.3f, 1, 3.3f}, {2.5f, 1, 2.5f}}, Case{kMoscow, {-2.4f, 1, -3.2f}, {-3.3f, 1, -3.4f}},
          Case{kMegaArena, {0.3f, 1, 3.4f}, {-0.9f, 1, 3.4f}}, Case{kWarZone, {0.6f, 1, -2.3f}, {0.6f, 1, -3.4f}}}) {
        VenueBout game(bout.venue);
        Watcher watcher(game, false);
        const Object& replay = game.Find("recordingPanel");
        // Under ring rules a knock-out takes a round, and the bout goes on until one fighter has taken enough.
        for (int round = 1; !replay.Active(); ++round) {
            ASSERT_LE(round, 3) << "no replay in " << bout.venue.name;
            watcher.where = fmt::format("{}, round {}", bout.venue.name, round);
            ASSERT_TRUE(watcher.WatchUntil([&] { return game.Fighting(); }, 20));
            game.FaceDummy();
            game.human.object.SetPosition(bout.winner);
            game.computer.object.SetPosition(bout.loser);
            for (Boxer& boxer : game.bout.Both()) boxer.facing.InstantRotation();
            game.Step(2);
            game.LandFinishingBlow(game.human);
            watcher.where = fmt::format("{}, the knock-out of round {}", bout.venue.name, round);
            ASSERT_TRUE(watcher.WatchUntil([&] { return !game.Fighting(); }, 3));
            watcher.WatchUntil([&] { return replay.Active() || game.Fighting(); }, 20);
        }
        for (int angle = 0; angle < 3 && replay.Active(); ++angle) {
            watcher.where = fmt::format("{}, replay camera {}", bout.venue.name, angle + 1);
            watcher.Watch(10);
            game.Do("call Ending.SwitchReplayRight");
        }
        game.Do("call Ending.SkipRecording");
        watcher.where = fmt::format("{}, after the replay", bout.venue.name);
        const Object& board = game.Find("WinBoard");
        EXPECT_TRUE(watcher.WatchUntil([&] { return board.Active(); }, 30)) << "no board in " << bout.venue.name;
        watcher.Watch(2);
        EXPECT_GT(watcher.frames, 1500) << bout.venue.name;
        if (HasFailure()) return;
    }
}

/// The way from where the pair stands to a leg's end: its middle moves in a straight line, and the line through the two
/// turns toward the one it ends on.
struct Stretch {
    Vec3 fromMiddle, fromApart, toMiddle, toApart;
    float turn = 0, seconds = 0, walked = 0;

    /// Where the two stand once it has been walked so far, the human first.
    std::pair<Vec3, Vec3> Reached() const {
        const float t = std::min(walked / seconds, 1.0f);
        const Vec3 middle = Lerp(fromMiddle, toMiddle, t);
        const float length = glm::mix(glm::length(fromApart), glm::length(toApart), t);
        const Vec3 apart = camera_room::DirectionOf(camera_room::HeadingOf(fromApart) + turn * t) * length;
        return {middle + apart, middle - apart};
    }
};

Stretch SetOut(VenueBout& game, Vec3 toMiddle, Vec3 toApart) {
    const Vec3 first = game.human.object.Position(), second = game.computer.object.Position();
    Stretch stretch;
    stretch.fromMiddle = (first + second) * 0.5f;
    stretch.fromApart = first - stretch.fromMiddle;
    stretch.toMiddle = toMiddle;
    stretch.toApart = toApart;
    stretch.turn =
        MathExtensions::ShortestDifference(camera_room::HeadingOf(stretch.fromApart), camera_room::HeadingOf(toApart));
    stretch.seconds = glm::distance(stretch.fromMiddle, toMiddle) / 1.8f + 0.2f;
    return stretch;
}

/// Farther than a fighter's step in a frame or two: the bout moved him, not his feet.
constexpr float kStride = 0.3f;

/// The computer and a player fight on their own, and every few seconds the pair is carried across the ring into a
/// corner or onto the ropes, turning on its way. Each seed plays another fight: in one the referee stands in the
/// camera's way round a corner, in another a fighter is knocked out and lies on the canvas until the next round; in
/// others a fighter crumples to his knees, a street bout ends in a knock-out, a fighter is counted and both start
/// again from their corners, or a clinch on the ropes brings the heads together with no room for the camera on its
/// side. The watcher has seen all of the bout on return.
void FightAroundTheRing(VenueBout& game, Watcher& watcher, std::uint64_t seed, const Venue& venue, bool side) {
    game.Get<CameraScript>("MainCamera").UseSideView(side);
    game.Do("bot on");
    // Both are hurt, and stagger under the blows; a blow may still knock one out where he stands.
    for (Boxer& boxer : game.bout.Both()) {
        boxer.health.DoNot_KO_HIM_Now = true;
        boxer.health.life = boxer.health.StartLife * 0.15f;
    }
    struct Leg {
        Vec3 first, second;
    };
    for (const Leg leg : {Leg{{3.2f, 1, 3.2f}, {2.3f, 1, 2.3f}}, Leg{{2.4f, 1, -2.4f}, {3.3f, 1, -3.3f}},
                          Leg{{-3.2f, 1, -3.2f}, {-2.3f, 1, -2.3f}}, Leg{{-2.4f, 1, 2.4f}, {-3.3f, 1, 3.3f}},
                          Leg{{3.4f, 1, 0.3f}, {2.4f, 1, 0}}, Leg{{0.2f, 1, -2.4f}, {0, 1, -3.4f}}}) {
        // The pair goes there at a fighter's pace and turns on its way, as fighters do, who never pass through each
        // other.
        const Vec3 toMiddle = (leg.first + leg.second) * 0.5f, toApart = leg.first - toMiddle;
        Stretch stretch = SetOut(game, toMiddle, toApart);
        const float seconds = stretch.seconds;
        // The carry waits while a fighter is down or another camera is on air. If the bout moves the pair meanwhile,
        // as from their corners to their marks at the next round, it goes on from where they stand rather than
        // snatch them back onto its way in a frame.
        bool waited = false;
        Vec3 carried[] = {game.human.object.Position(), game.computer.object.Position()};
        const Object& fightCamera = game.Find("MainCamera");
        watcher.where = fmt::format("{}, {} view, seed {}, fighting toward ({}, {})", venue.name,
                                    side ? "side" : "back", seed, leg.first.x, leg.first.z);
        const auto carry = [&] {
            stretch.walked += game.World().Time().Delta();
            if (stretch.walked > stretch.seconds) return;
            // A fighter who is down is left where he fell.
            const auto upright = [](Boxer& boxer) {
                return boxer.object.Find("mixamorig:Head")->Position().y > boxer.object.Position().y + 1.2f;
            };
            if (!upright(game.human) || !upright(game.computer) || !fightCamera.Active()) {
                waited = true;
                return;
            }
            const bool moved = glm::distance(game.human.object.Position(), carried[0]) > kStride ||
                               glm::distance(game.computer.object.Position(), carried[1]) > kStride;
            if (std::exchange(waited, false) && moved) {
                stretch = SetOut(game, toMiddle, toApart);
                stretch.walked = game.World().Time().Delta();
            }
            std::tie(carried[0], carried[1]) = stretch.Reached();
            game.human.object.SetPosition(carried[0]);
            game.computer.object.SetPosition(carried[1]);
        };
        // A street bout ends at a knock-out where the fighter stands, as at a takedown (only one on the ground is
        // spared), and the ending takes the pictures over from there.
        watcher.WatchUntil([&] { return game.Over(); }, seconds + 3, carry);
    }
}

/// Ten seeds to a test, from the one given, so that the suite plays the blocks side by side.
class FightCameraFraming : public ::testing::TestWithParam<int> {};

TEST_P(FightCameraFraming, FramesBothFightersWhileTheyFight) {
    const std::uint64_t first = GetParam();
    for (std::uint64_t seed = first; seed < first + 10; ++seed) {
        // Every ring stands alike, and so does the fight in it and the camera's way round it: the two ring venues
        // take turns, each with its own scenery.
        for (const Venue& venue : {seed % 2 == 1 ? kSmallArena : kMegaArena, kMoscow}) {
            for (const bool side : {false, true}) {
                VenueBout game(venue, seed);
                Watcher watcher(game, true);
                FightAroundTheRing(game, watcher, seed, venue, side);
                // Swinging round from one side of the pair to the other, the camera may pass behind one for a moment.
                const Watcher::Framing& framing = watcher.framing;
                const std::string view = fmt::format("{}, {} view, seed {}", venue.name, side ? "side" : "back", seed);
                EXPECT_GT(watcher.frames, game.Over() ? 300 : 800) << view;
                EXPECT_GT(framing.nearest, 1.0f) << framing.nearestWhere;
                EXPECT_LT(framing.close, watcher.frames / 50) << view << ", closest " << framing.nearestWhere;
                EXPECT_LT(framing.hidden, watcher.frames / 12) << view << ", most hidden " << framing.apartWhere;
                EXPECT_LT(framing.longestHidden, Watcher::kLongestHidden) << framing.longestWhere;
                EXPECT_LT(framing.steepest, 30.0f) << framing.steepestWhere;
                EXPECT_EQ(framing.headless, 0) << view << ", first " << framing.headlessWhere;
                if (HasFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FightCameraFraming, ::testing::Range(1, 91, 10),
                         [](const ::testing::TestParamInfo<int>& seeds) { return fmt::format("From{}", seeds.param); });

/// From their marks at the bell, one fighter walks past the other to the ropes, the two some 4 m apart at first: the
/// camera's circle round them crosses the ropes nearly all round, and the camera comes along the ropes on its own
/// side of the pair rather than go the long way round, between the fighter and the ropes behind him.
TEST(CameraClearance, TheFightCameraKeepsToItsSideOfAPairFarApartAsOneWalksToTheRopes) {
    VenueBout game(kSmallArena);
    game.FaceDummy();
    game.human.object.SetPosition({-2.2f, 1, -2.2f});
    game.computer.object.SetPosition({2.2f, 1, 2.2f});
    for (Boxer& boxer : game.bout.Both()) boxer.facing.InstantRotation();
    Watcher watcher(game, true);
    watcher.where = "walking to the ropes";
    watcher.Watch(1);
    Stretch stretch = SetOut(game, {2.9f, 1, 0.15f}, {0.5f, 0, 0.15f});
    watcher.Watch(stretch.seconds + 1, [&] {
        stretch.walked += game.World().Time().Delta();
        const auto [first, second] = stretch.Reached();
        game.human.object.SetPosition(first);
        game.computer.object.SetPosition(second);
        for (Boxer& boxer : game.bout.Both()) boxer.facing.InstantRotation();
    });
    EXPECT_GT(watcher.framing.nearest, 1.2f) << watcher.framing.nearestWhere;
    EXPECT_EQ(watcher.framing.headless, 0) << watcher.framing.headlessWhere;
}

/// In a corner a fighter's sway may bring the pair round onto the line of the view that the camera holds, for a frame
/// or two: the camera lets that view go for one on the other side of the pair at once, and as the pair sways back it
/// goes straight back to the view it held, rather than hold on to the other and swing round the pair toward it.
TEST(CameraClearance, TheFightCameraGoesStraightBackToAViewThatComesStraightBack) {
    VenueBout game(kSmallArena);
    game.FaceDummy(1.6f);
    const Object& lens = game.Find("MainCamera");
    const Vec3 deep{3.35f, 1, 3.35f}, out{2.5f, 1, 2.5f};
    const Vec3 middle = (deep + out) * 0.5f;
    // The human deep in the corner: the view behind him is over the ropes, and the camera holds one to his side.
    const auto stand = [&](float line) {
        const Vec3 half = camera_room::DirectionOf(line) * glm::distance(deep, middle);
        game.human.object.SetPosition(middle + half);
        game.computer.object.SetPosition(middle - half);
        for (Boxer& boxer : game.bout.Both()) boxer.facing.InstantRotation();
        game.Step();
    };
    const auto heading = [&] { return camera_room::HeadingOf(lens.Position() - middle); };
    for (int frame = 0; frame < 120; ++frame) stand(camera_room::HeadingOf(deep - middle));
    const float held = heading();
    for (int frame = 0; frame < 2; ++frame) stand(held + 180.0f);
    float farthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        stand(camera_room::HeadingOf(deep - middle));
        farthest = std::max(farthest, std::abs(MathExtensions::ShortestDifference(held, heading())));
    }
    EXPECT_LT(farthest, 10.0f) << "held " << held;
}

/// A knock-down, watched through the stare at the fallen fighter and the camera of the count until he is up again.
/// The fighter who waits is hidden for the count, and the fallen fighter and the referee stand on marks.
TEST(CameraClearance, TheCameraOfTheCountStandsClearOfEveryone) {
    VenueBout game(kSmallArena);
    game.FaceDummy();
    Watcher watcher(game, false);
    watcher.where = "the count";
    game.computer.health.KnockDown();
    const Object& lens = game.Find("GettingUpCam");
    EXPECT_TRUE(watcher.WatchUntil([&] { return lens.Active(); }, 10)) << "no count";
    EXPECT_TRUE(watcher.WatchUntil([&] { return !game.computer.health.knockedDown; }, 20));
}

/// The show from the opening shot to the first bell, with its walk-ins, interviews and corners, through whatever
/// camera is on air; and every path that an opening shot may take, since each scene draws one.
TEST(CameraClearance, NoCameraOfTheShowBeforeTheFirstBellStandsInsideABodyARopeOrScenery) {
    for (const Venue& venue : {kSmallArena, kMegaArena, kMoscow}) {
        TestGame game;
        game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
        devtools::LaunchBout(game.World(), {.mode = venue.rules, .map = venue.name});
        game.Step(2);
        CombatScene& fight = game.Get<CombatScene>();
        Watcher watcher(game);
        watcher.ExpectScenery(1000);
        watcher.where = fmt::format("{}, the show", venue.name);
        EXPECT_TRUE(watcher.WatchUntil([&] { return fight.touchscript->Enabled(); }, 150)) << venue.name;
        EXPECT_GT(watcher.frames, 1000) << venue.name;

        Camera widest;
        widest.fieldOfView = 60;
        for (const Handle<DollyPath>& path : game.World().FindAll<DollyPath>()) {
            for (float progress = 0; progress <= 1; progress += 0.01f) {
                const Vec3 spot = path->PointAt(progress);
                const float gap = watcher.SceneryGap(spot);
                EXPECT_GT(gap, NearCorners(widest))
                    << venue.name << ": " << path->Owner().Path()
                    << fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", spot.x, spot.y, spot.z);
            }
        }
        if (HasFailure()) return;
    }
}

/// The scenes of the career before and after a bout, each run through all its shots, in the venues that they borrow.
TEST(CameraClearance, NoCameraOfACeremonyStandsInsideABodyARopeOrScenery) {
    struct Scene {
        const char* name;
        float seconds;
        /// Of the career, which chooses the venue of the coming bout.
        int stage = 0;
        /// The venue of the last bout.
        const char* map = "";
        /// What moves it on to its next shot, if it has one.
        const char* onward = nullptr;
    };
    for (const Scene& scene :
         {Scene{"CareerShow", 4}, Scene{"CareerShow", 4, 150}, Scene{"CareerPress", 4}, Scene{"CareerPress 1", 4},
          Scene{"CelebrationScene", 9, 0, "MegaArena"}, Scene{"CelebrationScene", 9, 0, "SmallArena"},
          Scene{"Celebration BRAWLING", 9, 0, "Moscow"}, Scene{"LockerRoom", 9, 0, "", "WALK OUT"},
          Scene{"LockerRoom 1", 9, 0, "", "WALK OUT"}}) {
        TestGame game;
        game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
        Storage& stores = game.Service<Storage>();
        kCareerFighter(stores).Set("My_LW_Fighter");
        CareerFile(stores).Stage().Set(scene.stage);
        kMap(stores).Set(scene.map);
        game.Do(fmt::format("load Career\nload \"{}\"", scene.name));
        const std::string where = fmt::format("{} (stage {}, after {})", scene.name, scene.stage, scene.map);
        Watcher watcher(game);
        watcher.ExpectScenery(100);
        watcher.where = where;
        watcher.Watch(scene.seconds);
        if (scene.onward) {
            game.Do(fmt::format("tap \"{}\"", scene.onward));
            watcher.where = fmt::format("{}, after {}", where, scene.onward);
            watcher.Watch(5);
        }
        EXPECT_GT(watcher.frames, 200) << where;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace game
