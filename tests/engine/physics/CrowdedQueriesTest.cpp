// Queries on a crowded scene, where colliders were moved (on their own or with a parent),
// resized, relayered, switched off, destroyed or added since the last step and since the last
// query, give exactly what testing every collider in turn gives.
#include <vector>

#include "PhysicsFixture.h"

using eng::Collider;
using eng::LayerMask;
using eng::Quat;
using eng::Shape;
using eng::Vec3;

namespace physics_test {
namespace {

class CrowdedQueriesTest : public PhysicsFixture {
protected:
    // Every collider ever made, in the order they joined (the order results come in).
    std::vector<Collider*> all;

    Collider* add(int i, eng::GameObject* parent = nullptr) {
        auto* go = make("Thing");
        if (parent) go->transform().setParent(&parent->transform());
        go->setLayer(i % 4);
        go->transform().setPosition({static_cast<float>(i % 12) * 1.5f - 9.0f, static_cast<float>(i % 3) * 0.7f,
                                     static_cast<float>(i / 12) * 1.5f - 6.0f});
        go->transform().setRotation(eng::math::euler(0, static_cast<float>(i * 17 % 90), 0));
        Collider* c = nullptr;
        switch (i % 3) {
        case 0: {
            auto* s = go->addComponent<eng::SphereCollider>();
            s->setRadius(0.4f + 0.1f * static_cast<float>(i % 5));
            c = s;
            break;
        }
        case 1: {
            auto* b = go->addComponent<eng::BoxCollider>();
            b->setSize({1.0f, 0.5f + 0.2f * static_cast<float>(i % 4), 0.8f});
            c = b;
            break;
        }
        default: {
            auto* cap = go->addComponent<eng::CapsuleCollider>();
            cap->setRadius(0.3f);
            cap->setHeight(1.8f);
            c = cap;
            break;
        }
        }
        c->isTrigger = i % 7 == 0;
        if (i % 5 == 0) go->addComponent<eng::Rigidbody>()->isKinematic = i % 10 == 0;
        all.push_back(c);
        return c;
    }

    // The reference: each live collider in joining order, tested on its own current shape.
    std::vector<Collider*> fullOverlap(const Shape& s, LayerMask mask, bool triggers) const {
        std::vector<Collider*> out;
        for (Collider* c : all)
            if (live(c, mask, triggers) && eng::geom::overlap(s, c->worldShape())) out.push_back(c);
        return out;
    }
    bool fullRaycast(const Vec3& o, const Vec3& dir, float maxDistance, LayerMask mask, eng::RaycastHit& hit) const {
        bool any = false;
        for (Collider* c : all) {
            float d;
            Vec3 n;
            if (!live(c, mask, true) || !eng::geom::raycast(c->worldShape(), o, dir, maxDistance, d, n)) continue;
            if (any && d >= hit.distance) continue;  // the first in order keeps a tie
            any = true;
            hit = {o + dir * d, n, d, c};
        }
        return any;
    }
    static bool live(const Collider* c, LayerMask mask, bool triggers) {
        return c->isEnabled() && c->gameObject().activeInHierarchy() && mask.contains(c->gameObject().layer()) &&
               (triggers || !c->isTrigger);
    }
    void expectQueriesMatch();
};

void CrowdedQueriesTest::expectQueriesMatch() {
    const LayerMask masks[] = {LayerMask(~0u), LayerMask(0b0101u), LayerMask(1u << 9), LayerMask(0u)};
    std::vector<Collider*> got;
    for (const LayerMask mask : masks) {
        for (const bool triggers : {true, false}) {
            physics().queriesHitTriggers = triggers;
            for (float x = -12.0f; x <= 32.0f; x += 2.75f) {
                for (float z = -8.0f; z <= 14.0f; z += 3.5f) {
                    const Vec3 c{x, 0.5f, z};
                    physics().overlapSphere(c, 1.3f, mask, got);
                    EXPECT_EQ(got, fullOverlap(Shape::sphere(c, 1.3f), mask, triggers)) << x << ' ' << z;
                    EXPECT_EQ(physics().checkSphere(c, 1.3f, mask), !got.empty());
                    const Quat r = eng::math::euler(0, x * 7.0f, 0);
                    physics().overlapBox(c, {1.0f, 0.4f, 2.0f}, r, mask, got);
                    EXPECT_EQ(got, fullOverlap(Shape::box(c, {1.0f, 0.4f, 2.0f}, r), mask, triggers));
                    EXPECT_EQ(physics().checkBox(c, {1.0f, 0.4f, 2.0f}, r, mask), !got.empty());
                    const Vec3 p1 = c + Vec3(2.0f, 1.0f, -1.0f);
                    physics().overlapCapsule(c, p1, 0.5f, mask, got);
                    EXPECT_EQ(got, fullOverlap(Shape::capsule(c, p1, 0.5f), mask, triggers));
                    EXPECT_EQ(physics().checkCapsule(c, p1, 0.5f, mask), !got.empty());
                }
            }
        }
        physics().queriesHitTriggers = true;
        for (float z = -7.0f; z <= 12.0f; z += 0.5f) {
            for (const Vec3 dir : {Vec3(1.0f, 0.0f, 0.0f), Vec3(1.0f, -0.05f, 0.3f), Vec3(-1.0f, 0.0f, 0.0f)}) {
                const Vec3 o = dir.x > 0.0f ? Vec3(-14.0f, 0.2f, z) : Vec3(34.0f, 0.2f, z);
                eng::RaycastHit want, hit;
                const bool expected = fullRaycast(o, glm::normalize(dir), 60.0f, mask, want);
                ASSERT_EQ(physics().raycast(o, dir, 60.0f, mask, &hit), expected) << z;
                EXPECT_EQ(physics().raycast(o, dir, 60.0f, mask), expected) << "without a hit to fill " << z;
                if (!expected) continue;
                EXPECT_EQ(hit.collider, want.collider) << z;
                EXPECT_EQ(hit.distance, want.distance);
                EXPECT_EQ(hit.point, want.point);
                EXPECT_EQ(hit.normal, want.normal);
            }
        }
        // Short rays, down onto things as shadows cast them and level as walk probes do.
        for (float x = -11.0f; x <= 31.0f; x += 0.9f) {
            for (float z = -7.5f; z <= 12.0f; z += 1.3f) {
                for (const Vec3 dir : {Vec3(0.0f, -1.0f, 0.0f), Vec3(0.6f, -0.2f, -0.7f)}) {
                    const Vec3 o{x, 1.6f, z};
                    eng::RaycastHit want, hit;
                    const bool expected = fullRaycast(o, glm::normalize(dir), 2.5f, mask, want);
                    ASSERT_EQ(physics().raycast(o, dir, 2.5f, mask, &hit), expected) << x << ' ' << z;
                    EXPECT_EQ(physics().raycast(o, dir, 2.5f, mask), expected) << "without a hit to fill " << x << ' ' << z;
                    if (expected) {
                        EXPECT_EQ(hit.collider, want.collider) << x << ' ' << z;
                    }
                }
            }
        }
    }
}

TEST_F(CrowdedQueriesTest, MatchTestingEveryColliderAfterChangesSinceTheStepAndTheLastQuery) {
    auto* carrier = make("Carrier");
    for (int i = 0; i < 120; ++i) add(i, i % 9 == 4 ? carrier : nullptr);
    // Two like colliders on the same spot, so that rays meet both at the same distance.
    add(0);
    add(0);
    frames(2);
    expectQueriesMatch();

    for (size_t i = 0; i < 120; i += 5) all[i]->transform().translate({0.35f, 0.0f, -0.2f});  // a little
    all[13]->transform().setPosition({30.0f, 0.0f, 0.0f});  // far from where it was
    all[14]->transform().setPosition({-9.0f, 0.2f, -6.0f});  // onto the first ones
    static_cast<eng::SphereCollider*>(all[21])->setRadius(3.0f);
    static_cast<eng::BoxCollider*>(all[22])->setSize({6.0f, 1.0f, 6.0f});
    all[23]->setCenter({0.0f, 2.0f, 0.0f});
    all[24]->transform().setRotation(eng::math::euler(90, 0, 0));
    all[25]->gameObject().setLayer(9);
    all[26]->isTrigger = true;
    all[27]->setEnabled(false);
    all[28]->gameObject().setActive(false);
    static_cast<eng::BoxCollider*>(all[31])->setSize({40.0f, 1.0f, 1.0f});  // too long for a few cells
    Collider* const gone[] = {all[32], all[33]};
    world().destroy(&gone[0]->gameObject());
    world().destroy(gone[1]);
    carrier->transform().setPosition({4.0f, 0.0f, 3.0f});  // its children go with it
    add(200);  // joined since the step
    frames(1);  // the destroyed ones go
    for (Collider* c : gone) std::erase(all, c);
    // Moved again after the step, before any query.
    carrier->transform().setRotation(eng::math::euler(0, 40, 0));
    all[40]->gameObject().setLayer(9);
    expectQueriesMatch();

    // And after queries have filed everything, moved once more.
    carrier->transform().setPosition({-6.0f, 0.0f, -2.0f});
    static_cast<eng::BoxCollider*>(all[31])->setSize({1.0f, 1.0f, 1.0f});
    Collider* const back = all[27];
    back->setEnabled(true);  // it joins again, after all the others
    std::erase(all, back);
    all.push_back(back);
    all[41]->gameObject().setLayer(0);
    expectQueriesMatch();
}

// The index is kept only while there are many colliders: growing past that and shrinking
// below it, with moves in between, changes no answer.
TEST_F(CrowdedQueriesTest, MatchTestingEveryColliderAsTheCrowdGrowsAndShrinks) {
    for (int i = 0; i < 20; ++i) add(i);
    frames(1);
    expectQueriesMatch();
    for (int i = 20; i < 90; ++i) add(i);
    expectQueriesMatch();
    for (size_t i = 0; i < all.size(); i += 3) all[i]->transform().translate({0.8f, 0.0f, 0.5f});
    expectQueriesMatch();
    while (all.size() > 15) {
        world().destroy(&all.back()->gameObject());
        all.pop_back();
    }
    frames(1);
    for (size_t i = 0; i < all.size(); i += 2) all[i]->transform().translate({-1.1f, 0.0f, 0.3f});
    expectQueriesMatch();
    for (int i = 100; i < 170; ++i) add(i);
    all[3]->transform().translate({2.0f, 0.0f, 0.0f});
    expectQueriesMatch();
}

}  // namespace
}  // namespace physics_test
