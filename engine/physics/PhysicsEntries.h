#pragma once
// The PhysicsWorld's record of each registered collider and body, in registration (slot) order.
// The front keeps the lists; the body solver and the trigger sweep read and write the step's
// copies in them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace eng {

class Collider;
class Rigidbody;

struct ColliderEntry {
    Collider* collider = nullptr;  // null once removed (compacted at the next step)
    Rigidbody* body = nullptr;     // attached body, refreshed when bodies come and go
    // The step's copy of the collider, read once a step.
    Shape shape;                   // world shape
    Bounds box;
    uint32_t stamp = 0;            // the collider's shape stamp when copied here
    bool copied = false;           // shape and box hold the collider's, unmoved
    bool trigger = false;
    bool solid = false;            // pushes without being pushed
    int layer = 0;
    // The body solver's, kept between steps: the solids this collider may touch while the centre
    // of its box stays between lo and hi and its extents within `extents` (positions in the
    // solver's solid list, ascending).
    struct Near {
        std::vector<int> solids;
        Vec3 lo{0.0f}, hi{0.0f}, extents{0.0f};
        int layer = 0;
        uint32_t version = 0;  // the solids' version when gathered; 0: never
    } near;
    Shape restShape;  // a solid collider's shape when its body fell asleep
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    std::vector<int> colliders;  // indices into the collider entries of its colliders
    int solo = -1;               // this step: its only solid collider, or -1 if none or several
    int solidCount = 0;          // this step: how many of its colliders are solid
    // Whether another body sits above or below it in the hierarchy (kept with the attachments).
    bool nested = false;
    // This step: whether it has been pushed, and whether its pushes are summed and its
    // transform set once at the end, which comes out the same as setting it at each push for a
    // root, and for a body that is not nested whose parent is placed at the world's origin,
    // unturned and unscaled (settled at the first push).
    bool pushed = false;
    bool setAtEnd = false;
    bool endKnown = false;  // setAtEnd was settled when integration moved it
    Vec3 pushedTo{0.0f};  // where it has been pushed to, when set at the end
    // Resting: where the step began, the steps in a row that ended at rest, and once asleep,
    // what it was asleep with (any change wakes it).
    Vec3 stepFrom{0.0f};
    Vec3 restAt{0.0f};
    uint32_t restVersion = 0;  // the solids' version
    uint8_t restConstraints = 0;
    bool restGravity = false;
    bool asleep = false;
    uint16_t quietSteps = 0;
};

// Slack for the broadphases' interval tests, so that rounding never drops a pair the exact box
// test would keep.
inline float broadphaseSlack(float lo, float hi) { return 1e-3f + 1e-5f * std::max(std::fabs(lo), std::fabs(hi)); }

}  // namespace eng
