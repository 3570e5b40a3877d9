#pragma once

#include <optional>

#include "engine/core/object.h"

/// Pools of scene objects, kept in a plain list. An object is free while its own switch is off.
namespace game::PoolExtensions {

using engine::Handle;
using engine::Object;
using Pool = engine::List<Handle<Object>>;

/// Appends hidden copies of `original`, under a new holder named `parentName` (or like the original) and " Pool".
Pool& CreatePool(Pool& pool, Object& original, int poolSize, std::optional<std::string> parentName = {});
/// New copies go under the holder of the world's most recently created pool; surplus ones are taken from the end.
Pool& ResizePool(Pool& pool, Object& original, int poolSize);
Pool& ClearPool(Pool& pool);
/// Shows and returns the first free object, or else a new copy of the first one. The pool must not be empty.
Object& GetObject(Pool& pool);
Pool& ReturnObject(Pool& pool, Object& obj);

}  // namespace game::PoolExtensions
