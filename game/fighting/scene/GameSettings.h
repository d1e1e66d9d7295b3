#pragma once
// GameSettings: the fight's settings asset, read from the text resource "GameSettings" (a JSON
// object whose keys are the field names). Missing keys keep their defaults.
#include <cstdint>
#include <optional>

namespace eng { class World; }

namespace yb {

struct GameSettings {
    static constexpr const char* ResourceName = "GameSettings";

    float timeScale = 1.0f;
    int32_t framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    // The asset, or nothing when the resource is missing or not a JSON object (logged).
    static std::optional<GameSettings> load(eng::World& world);
    static std::optional<GameSettings> parse(const char* text, size_t length);
};

}  // namespace yb
