#include "tests/journeys/walk/RandomWalk.h"

namespace Orvex::Testing {
namespace {

/// A short walk with a fixed seed; ORVEX_WALK_STEPS and ORVEX_WALK_SEED make it as long, or as different, as wanted.
TEST_F(RandomWalk, ARestlessUserAndAFlakyHostLeaveTheApplicationAlive) {
    const unsigned seed =
        qEnvironmentVariableIsSet("ORVEX_WALK_SEED") ? qEnvironmentVariable("ORVEX_WALK_SEED").toUInt() : 1;
    const int steps =
        qEnvironmentVariableIsSet("ORVEX_WALK_STEPS") ? qEnvironmentVariableIntValue("ORVEX_WALK_STEPS") : 250;
    Walk(seed, steps);
}

} // namespace
} // namespace Orvex::Testing
