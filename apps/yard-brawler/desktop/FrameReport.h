#pragma once
// What one drawn frame shows: every text, image and shape with its place on the screen, in
// picture coordinates (pixels, origin top-left, y down, like the PNG rows). A screenshot run
// writes it next to the picture, so checks and bug reports can tell what is where.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace app {

struct ScreenBox {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

struct FrameReport {
    struct Text {
        std::string object, path, text;  // path: the object's ancestors and itself, joined by '/'
        ScreenBox box;  // where the glyphs were drawn
        eng::Vec4 color;
        std::string missing;  // characters no installed face could draw (shown as boxes)
    };
    struct Image {
        std::string object, path, sprite;
        ScreenBox box;  // the image's rectangle
        eng::Vec4 color;
        float fill = 1.0f;  // the shown part of a filled image
    };
    struct Shape {
        std::string object, owner, tag, kind;  // owner: the nearest tagged object above, else the root
        eng::Vec3 position;  // world centre
        ScreenBox box;       // bounds of its projection, clipped to the screen
        eng::Vec4 color;
    };

    int width = 0, height = 0;
    float gameTime = 0.0f;
    std::string scene;
    std::vector<Text> texts;
    std::vector<Image> images;
    std::vector<Shape> shapes;

    // The report as JSON text.
    std::string toJson() const;
};

}  // namespace app
