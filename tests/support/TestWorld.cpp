/*
 * Builds the World each test runs in, with the same seed, clock and text root every time, so
 * results repeat.
 */
#include "support/TestWorld.h"

namespace testing_support {

TestWorld::TestWorld() { resetWorld(); }

void TestWorld::resetWorld(uint64_t seed) {
    world_.reset();
    eng::WorldOptions o;
    o.seed = seed;
    o.captureLog = true;
    world_ = std::make_unique<eng::World>(o);
    // With a zero offset, local noon below is also noon UTC.
    world_->clock().setUtcOffset(eng::TimeSpan());
    world_->clock().set(eng::DateTime(2026, 1, 1, 12, 0, 0, eng::DateTimeKind::Local));
    world_->resources().setTextRoot(YB_CONTENT_DIR "/resources");
}

}  // namespace testing_support
