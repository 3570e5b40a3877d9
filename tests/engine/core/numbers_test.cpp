/*
 * Pins down exact results of the engine's number helpers: rounding, number texts, random draws,
 * dates as text and rotations. The tests are independent and need no game.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace engine {
namespace {

TEST(Numbers, IntegersRoundToEvenButTextsRoundAwayFromZero) {
    // Halves part the two: 2.5 gives the integer 2 but the text "3". A text that rounds to zero
    // loses its minus.
    for (auto [value, integer, text] : {std::tuple{2.5f, 2, "3"}, {3.5f, 4, "4"}, {-2.5f, -2, "-3"}, {-0.2f, 0, "0"}}) {
        EXPECT_EQ(RoundToInt(value), integer) << value;
        EXPECT_EQ(FormatFixed(value), text) << value;
    }
    EXPECT_EQ(FormatThousands(-125000), "-125.000");
    EXPECT_EQ(FormatThousands(1250000), "1.250.000");
}

TEST(Numbers, IntegerDrawsCoverTheRangeWithoutItsTop) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Int(4, 4), 4);
}

TEST(Numbers, DatesEncodeAsLocalTicksSinceYearOne) {
    // The default date is written as the smallest 64-bit integer plus 621355968000000000, the 100
    // ns ticks from year 1 to 1970; both texts read back as that date.
    EXPECT_EQ(EncodeDate(Date()), "-8602016068854775808");
    EXPECT_EQ(DecodeDate("-8602016068854775808"), Date());
    EXPECT_EQ(DecodeDate("621355968000000000"), Date());
    EXPECT_FALSE(DecodeDate("12x"));
}

TEST(Numbers, EulerAnglesRoundTrip) {
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 45, 0), Vec3(90, 60, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 0.01f);
}

}  // namespace
}  // namespace engine
