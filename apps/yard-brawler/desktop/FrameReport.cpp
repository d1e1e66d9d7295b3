/*
 * Copies a frame's fields into a JSON tree and prints it as text, with one array each for texts,
 * images and shapes, in the order they were recorded.
 */
#include "FrameReport.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

// A braced list of plain numbers becomes a JSON array, here [x, y, w, h].
nlohmann::json boxJson(const ScreenBox& b) { return {b.x, b.y, b.w, b.h}; }
nlohmann::json colorJson(const eng::Vec4& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

std::string FrameReport::toJson() const {
    nlohmann::json j;
    j["width"] = width;
    j["height"] = height;
    j["game_time"] = gameTime;
    j["scene"] = scene;
    // Created before the loop so that a frame without texts still writes [] under this key.
    j["texts"] = nlohmann::json::array();
    for (const Text& t : texts)
        j["texts"].push_back({{"object", t.object}, {"path", t.path}, {"text", t.text}, {"box", boxJson(t.box)}, {"color", colorJson(t.color)}, {"missing", t.missing}});
    j["images"] = nlohmann::json::array();
    for (const Image& i : images)
        j["images"].push_back({{"object", i.object}, {"path", i.path}, {"sprite", i.sprite}, {"box", boxJson(i.box)},
                               {"color", colorJson(i.color)}, {"fill", i.fill}});
    j["shapes"] = nlohmann::json::array();
    for (const Shape& s : shapes)
        j["shapes"].push_back({{"object", s.object}, {"owner", s.owner}, {"tag", s.tag}, {"shape", s.kind},
                               {"position", {s.position.x, s.position.y, s.position.z}}, {"box", boxJson(s.box)},
                               {"color", colorJson(s.color)}});
    // Invalid UTF-8 in a name or text is written as the replacement character; the default handler
    // would throw and lose the report.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
