/*
 * Loads the game settings from a JSON text resource. The parser drives a handler that copies known
 * top-level keys into a GameSettings, leaving fields without a usable value at their defaults. The
 * caller gets either a filled object or nothing.
 */
#include "game/fighting/scene/GameSettings.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/services/Json.h"

namespace yb {

namespace {

// Reads the flat top-level object; nested values are skipped.
class SettingsReader : public eng::JsonHandler {
public:
    explicit SettingsReader(GameSettings& s) : s_(s) {}

    bool null() override { return true; }
    bool boolean(bool value) override {
        if (atTop() && key_ == "showFPSCounter") s_.showFPSCounter = value;
        return true;
    }
    bool number(std::string_view text) override {
        if (!atTop()) return true;
        double v = 0.0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must convert; otherwise the field keeps its value and parsing goes on.
        if (ec != std::errc() || end != text.data() + text.size()) return true;
        if (key_ == "timeScale") s_.timeScale = static_cast<float>(v);
        else if (key_ == "framerate") s_.framerate = static_cast<int32_t>(v);
        else if (key_ == "MusicVolume") s_.MusicVolume = static_cast<float>(v);
        else if (key_ == "SFXVolume") s_.SFXVolume = static_cast<float>(v);
        return true;
    }
    bool string(std::string&) override { return true; }
    // Counts only an object outside any array, so a text such as [{}] is not accepted as settings.
    bool startObject() override { ++depth_; topIsObject_ |= depth_ == 1 && arrays_ == 0; return true; }
    bool key(std::string& name) override { key_ = name; return true; }
    bool endObject() override { --depth_; return true; }
    bool startArray() override { ++arrays_; return true; }
    bool endArray() override { --arrays_; return true; }

    bool topIsObject() const { return topIsObject_; }

private:
    // In {"a":{"timeScale":2}} the number arrives at depth 2 and is ignored.
    bool atTop() const { return depth_ == 1 && arrays_ == 0; }
    GameSettings& s_;
    std::string key_;
    int depth_ = 0;
    int arrays_ = 0;
    bool topIsObject_ = false;
};

}  // namespace

std::optional<GameSettings> GameSettings::parse(const char* text, size_t length) {
    GameSettings s;
    SettingsReader reader(s);
    // A parse error drops the whole object, including fields already filled in.
    if (!eng::parseJson(std::string_view(text, length), reader) || !reader.topIsObject()) return std::nullopt;
    return s;
}

std::optional<GameSettings> GameSettings::load(eng::World& world) {
    auto text = world.resources().loadText(ResourceName);
    // A missing resource gives nothing without a warning; only unusable text is logged.
    if (!text) return std::nullopt;
    auto s = parse(text->data(), text->size());
    if (!s) world.log().warning("GameSettings: the resource is not a JSON object; using the defaults of each reader");
    return s;
}

}  // namespace yb
