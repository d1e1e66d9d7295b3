// Crowded stages, big enough that contacts and triggers go through the sorted lists along x:
// nobody may be missed, and rays that only graze a box still meet it.
#include <string>
#include <vector>

#include "PhysicsFixture.h"

using eng::Vec3;

namespace physics_test {
namespace {

class CrowdTest : public PhysicsFixture {
protected:
    // A floor of 1 m tiles from x = -20 to 20 (narrow solids, each in the sorted list).
    void tiledFloor() {
        for (int i = 0; i < 40; ++i)
            box("Tile", {-19.5f + static_cast<float>(i), -0.5f, 0}, {1, 1, 10}, eng::Physics::EnvironmentLayer);
    }
};

TEST_F(CrowdTest, APackedCrowdOnTilesAmongCratesSpreadsOutAndStandsOnTheFloor) {
    tiledFloor();
    box("WallL", {-8.5f, 1, 0}, {1, 2, 10}, eng::Physics::EnvironmentLayer);
    box("WallR", {8.5f, 1, 0}, {1, 2, 10}, eng::Physics::EnvironmentLayer);
    for (int i = 0; i < 8; ++i) box("Crate", {-7.0f + 2.0f * static_cast<float>(i), 0.5f, 2.0f}, {1, 1, 1});
    // Twenty units all but on top of each other, and one inside a crate.
    std::vector<eng::Rigidbody*> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(unit("U", {0.05f * static_cast<float>(i), 0.2f, 0.03f * static_cast<float>(i % 5)}));
    crowd.push_back(unit("Stuck", {-5.0f, 0.0f, 2.0f}));
    seconds(3.0f);
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec3 p = pos(crowd[i]);
        EXPECT_NEAR(p.y, 0.0f, 0.03f) << "unit " << i << " stands on the tiles";
        EXPECT_GT(p.x, -8.0f + 0.29f) << "unit " << i << " stays inside the walls";
        EXPECT_LT(p.x, 8.0f - 0.29f) << "unit " << i;
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            const Vec3 d = p - pos(crowd[j]);
            EXPECT_GT(glm::length(Vec3(d.x, 0, d.z)), 0.6f - 0.03f) << "units " << i << " and " << j << " overlap";
        }
    }
    EXPECT_FALSE(physics().checkCapsule({-5, 0.5f, 2}, {-5, 0.5f, 2}, 0.05f,
                                        eng::LayerMask::of(eng::Physics::PlayerLayer)))
        << "the unit left the crate";
}

struct Visits : eng::Component {
    std::vector<std::string>* out = nullptr;
    void onTriggerEnter(eng::Collider& other) override { out->push_back("+" + other.gameObject().name()); }
    void onTriggerExit(eng::Collider& other) override { out->push_back("-" + other.gameObject().name()); }
};

TEST_F(CrowdTest, EveryWalkerOfARowEntersAndLeavesEveryZoneOnce) {
    floor();
    const char* zones[] = {"A", "B", "C"};
    for (int z = 0; z < 3; ++z) {
        auto* zone = box(zones[z], {-4.0f + 6.0f * static_cast<float>(z), 1, 0}, {1, 2, 4});
        zone->isTrigger = true;
    }
    std::vector<eng::Rigidbody*> row;
    std::vector<std::vector<std::string>> logs(24);
    for (int i = 0; i < 24; ++i) {
        // Alternate lanes so that neighbours do not push each other.
        auto* u = unit("W", {-19.0f + 0.5f * static_cast<float>(i), 0, i % 2 ? 1.0f : -1.0f});
        u->gameObject().addComponent<Visits>()->out = &logs[static_cast<size_t>(i)];
        row.push_back(u);
    }
    for (int f = 0; f < 10 * 60; ++f) {
        for (auto* u : row)
            u->setVelocity({pos(u).x < 17.0f ? 3.0f : 0.0f, u->velocity().y, 0});
        frames(1);
    }
    const std::vector<std::string> expected = {"+A", "-A", "+B", "-B", "+C", "-C"};
    for (size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(logs[i], expected) << "walker " << i;
}

// Rays that run along a face or end exactly on one: the cheap box test in front of the exact
// one must let them through.
TEST_F(CrowdTest, RaysThatGrazeOrJustReachABoxStillHitIt) {
    box("Block", {2, 0, 0}, {1, 1, 1});  // faces at x = 1.5 and 2.5, y and z = +-0.5
    const eng::LayerMask all = eng::LayerMask::everything();
    struct Case {
        const char* what;
        Vec3 origin, dir;
        float maxDistance;
        bool hits;
        float distance;
    };
    const Case cases[] = {
        {"ends exactly on the face", {0, 0, 0}, {1, 0, 0}, 1.5f, true, 1.5f},
        {"stops just short", {0, 0, 0}, {1, 0, 0}, 1.49f, false, 0.0f},
        {"through an edge", {0, 0.5f, 0.5f}, {1, 0, 0}, 5.0f, true, 1.5f},
        {"down onto a corner", {1.5f, 3.0f, 0.5f}, {0, -1, 0}, 5.0f, true, 2.5f},
        {"slanted onto the top", {0, 2.5f, 0}, {1, -1, 0}, 5.0f, true, 2.0f * std::sqrt(2.0f)},
        {"past the side", {0, 0.51f, 0}, {1, 0, 0}, 5.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        eng::RaycastHit hit;
        EXPECT_EQ(physics().raycast(c.origin, c.dir, c.maxDistance, all, &hit), c.hits) << c.what;
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        }
    }
}

}  // namespace
}  // namespace physics_test
