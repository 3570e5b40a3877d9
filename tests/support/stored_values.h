#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/storage/storage.h"

namespace testing_support {

/// Every value of the three stores, by store and key, but the storage's own count of restored backups.
using StoredValues = std::map<std::pair<engine::StoreKind, std::string>, engine::StoredValue>;

StoredValues ValuesOf(engine::Storage& storage);

/// The whole content of a file; empty if there is none.
std::string BytesOf(const std::filesystem::path& file);

}  // namespace testing_support

using testing_support::BytesOf;
using testing_support::StoredValues;
using testing_support::ValuesOf;
