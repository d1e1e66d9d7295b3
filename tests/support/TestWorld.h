#pragma once
// A World with headless backends, an in-memory store, a frozen clock and a captured log,
// advanced by frames or seconds of the World's own clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace testing_support {

class TestWorld : public ::testing::Test {
protected:
    TestWorld();
    // The World goes first, so fixture members that components point at outlive it.
    void TearDown() override { world_.reset(); }
    eng::World& world() { return *world_; }
    // Advances whole frames of `dt` real seconds (1/60 s by default).
    void frames(int n, float dt = 1.0f / 60.0f) { world_->runFrames(n, dt); }
    // Advances the given seconds of real time in frames of `dt`.
    void seconds(float s, float dt = 1.0f / 60.0f) { world_->runSeconds(s, dt); }
    eng::GameObject* make(const char* name, eng::GameObject* parent = nullptr) { return world_->createObject(name, parent); }
    bool logged(std::string_view fragment) const { return world_->log().contains(fragment); }
    // Replaces the World (e.g. with another seed); the old one is torn down first.
    void resetWorld(uint64_t seed = 1);

    std::unique_ptr<eng::World> world_;
};

}  // namespace testing_support
