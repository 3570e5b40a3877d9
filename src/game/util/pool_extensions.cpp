/*
 * Keeps reusable copies of an object in a list, with each copy's own on/off switch as the only
 * mark of whether it is free. Creating and resizing add hidden copies, taking shows one, and
 * returning resets and hides it without touching the list.
 */
#include "game/util/pool_extensions.h"

#include "engine/core/world.h"
#include "game/util/object_extensions.h"

namespace game::PoolExtensions {
namespace {

// Holds only a name, which each new pool overwrites; resizing finds the holder again by that name.
struct LatestPool {
    std::string HolderName() const { return savedParentName + " Pool"; }

    std::string savedParentName;
};

void Grow(Pool& pool, Object& original, int count, const Handle<Object>& holder) {
    for (int i = 0; i < count; ++i) {
        Object& copy = original.GetWorld().Instantiate(original);
        copy.SetParent(holder, true);
        copy.Hide();
        pool.emplace_back(copy);
    }
}

void Shrink(Pool& pool, int size) {
    for (; pool.Count() > size; pool.pop_back())
        if (pool.back()) pool.back()->Destroy();
}

}  // namespace

Pool& CreatePool(Pool& pool, Object& original, int poolSize, std::optional<std::string> parentName) {
    engine::World& world = original.GetWorld();
    LatestPool& latest = world.Service<LatestPool>();
    latest.savedParentName = parentName.value_or(original.name);
    Grow(pool, original, poolSize, world.CreateObject(latest.HolderName()));
    return pool;
}

// At most one of the two steps acts: from 5 to 8, Grow adds 3 and Shrink does nothing; from 5 to
// 3, Grow gets -2 and adds none. The floor of 0 stops Shrink from popping an empty list.
Pool& ResizePool(Pool& pool, Object& original, int poolSize) {
    engine::World& world = original.GetWorld();
    Grow(pool, original, poolSize - pool.Count(), world.Find(world.Service<LatestPool>().HolderName()));
    Shrink(pool, std::max(poolSize, 0));
    return pool;
}

Pool& ClearPool(Pool& pool) {
    // Front to back, unlike a shrink, so that the slots go in the order in which they were made.
    for (const Handle<Object>& object : pool)
        if (object) object->Destroy();
    pool.clear();
    return pool;
}

Object& GetObject(Pool& pool) {
    const auto free = std::ranges::find_if(pool, [](const Handle<Object>& object) { return !object->ActiveSelf(); });
    Object& taken = free != pool.end() ? **free : *pool.emplace_back(pool[0]->GetWorld().Instantiate(pool[0]));
    taken.Show();
    return taken;
}

Pool& ReturnObject(Pool& pool, Object& obj) {
    ObjectExtensions::ResetTransform(obj).Hide();
    return pool;
}

}  // namespace game::PoolExtensions
