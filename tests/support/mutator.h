#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/url/form.h"

namespace testing_support {

/// Seeded damage to outside input, for the long runs that feed readers what no honest peer sends. A JSON text is
/// mostly damaged as JSON (a value of the wrong kind, out of range, huge, or a member gone), so that it still gets
/// past the parser; any text is also cut, flipped and padded byte by byte.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// One to three changes.
    std::string Mutate(const std::string& text);
    /// A field of the form gone, doubled or added, or a name or value damaged.
    engine::Form DamageForm(engine::Form form);

private:
    std::string ChangeJson(const std::string& text);
    std::string ChangeBytes(std::string bytes);

    engine::Random random;
};

/// The seed of case `param` of a long run. RINGCRAFT_FUZZ_SEED=N moves every case on by N thousand, so that a longer
/// run can go on where the last one stopped; without it the cases keep the seeds that they have always had.
std::uint64_t FuzzSeed(int param);

}  // namespace testing_support

using testing_support::FuzzSeed;
using testing_support::Mutator;
