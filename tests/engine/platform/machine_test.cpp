#include "engine/platform/machine.h"

#include <gtest/gtest.h>

#include <sys/sysinfo.h>

namespace engine {
namespace {

// Read from the wrong field of the process's record, the figure would be another count altogether: zero, the time
// since boot, or a size in bytes.
TEST(Launch, IsTimedFromTheProcessStartNotFromBoot) {
    struct sysinfo system {};
    ASSERT_EQ(sysinfo(&system), 0);
    const double sinceLaunch = MillisecondsSinceLaunch();
    EXPECT_GT(sinceLaunch, 0.0);
    EXPECT_LT(sinceLaunch, std::min(static_cast<double>(system.uptime) * 1000.0 - 1000.0, 3'600'000.0));
}

}  // namespace
}  // namespace engine
