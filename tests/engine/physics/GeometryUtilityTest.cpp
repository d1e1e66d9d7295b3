// The view-volume test against boxes in front of, beside, behind and beyond a camera.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/GeometryUtility.h"

using eng::Bounds;
using eng::Vec3;

// Builds six planes from one camera and checks a table of boxes against them, so a wrong sign,
// order or scale in either function shows up as a named case. The boxes are a centre and half
// extents, and most sit close to one side of the volume.
TEST(GeometryUtilityTest, BoxesInsideOrCrossingTheViewVolumeCount) {
    // A camera at z = 5 looking down -z, 60 degrees high, 16:9, from 0.3 to 100.
    const eng::Mat4 proj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f);
    const eng::Mat4 view = glm::lookAt(Vec3(0, 0, 5), Vec3(0, 0, 0), Vec3(0, 1, 0));
    eng::Plane planes[6];
    eng::GeometryUtility::calculateFrustumPlanes(proj * view, planes);
    const float halfWidthAtOrigin = 5.0f * std::tan(glm::radians(30.0f)) * 16.0f / 9.0f;
    struct Case {
        const char* what;
        Bounds box;
        bool seen;
    };
    // The right edge at z = 0 is about 5.13, so boxes reaching in to 5.03 and 5.23 fall either
    // side. They are thin in z because the volume widens with depth.
    const Case cases[] = {
        {"centre", {{0, 0, 0}, {0.3f, 0.3f, 0.3f}}, true},
        {"crossing the right edge", {{halfWidthAtOrigin + 0.2f, 0, 0}, {0.3f, 0.3f, 0.01f}}, true},
        {"just past the right edge", {{halfWidthAtOrigin + 0.4f, 0, 0}, {0.3f, 0.3f, 0.01f}}, false},
        {"behind the camera", {{0, 0, 8}, {0.3f, 0.3f, 0.3f}}, false},
        {"beyond the far plane", {{0, 0, -96}, {0.3f, 0.3f, 0.3f}}, false},
        {"far but inside", {{0, 0, -94}, {0.3f, 0.3f, 0.3f}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::GeometryUtility::testPlanesAABB(planes, c.box), c.seen) << c.what;
}
