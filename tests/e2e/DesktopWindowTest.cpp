// The window's opening size: the remembered size or the default, fitted to the usable screen.
#include <gtest/gtest.h>

#include "apps/yard-brawler/desktop/WindowPlacement.h"

namespace {

using app::WindowSize;

TEST(DesktopWindow, OpeningSizeFitsTheScreen) {
    struct Case {
        WindowSize remembered, usable, expected;
    };
    const Case cases[] = {
        {{}, {1920, 1080}, {1280, 720}},          // the default where it fits
        {{}, {800, 600}, {800, 450}},             // scaled down whole, keeping its shape
        {{1000, 900}, {1920, 1080}, {1000, 900}},  // remembered
        {{3000, 2000}, {1280, 720}, {1280, 720}},  // remembered, cut axis by axis
        {{100, 50}, {1920, 1080}, {480, 270}},     // never below a playable window
        {{1000, 900}, {}, {1000, 900}},            // no screen known
    };
    for (const Case& c : cases) {
        const WindowSize got = app::initialWindowSize(c.remembered, c.usable);
        EXPECT_EQ(got.width, c.expected.width) << c.remembered.width << "x" << c.remembered.height;
        EXPECT_EQ(got.height, c.expected.height) << c.remembered.width << "x" << c.remembered.height;
    }
}

}  // namespace
