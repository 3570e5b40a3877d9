#include "engine/platform/program.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RunProgram, GivesTheExitStatusAndPassesEachArgumentAsItIs) {
    EXPECT_EQ(RunProgram({"true"}).get(), 0);
    EXPECT_EQ(RunProgram({"false"}).get(), 1);
    EXPECT_EQ(RunProgram({"no-such-program-anywhere"}).get(), -1);
    EXPECT_EQ(RunProgram({}).get(), -1);
    // No shell reads them: the quotes, the semicolon and the substitution reach the program untouched.
    EXPECT_EQ(RunProgram({"test", "a'; $(false) `x`", "=", "a'; $(false) `x`"}).get(), 0);
    EXPECT_EQ(RunProgram({"test", "*", "=", "*"}).get(), 0);
}

}  // namespace
}  // namespace engine
