#pragma once
// Application: what the platform tells the game about itself (name, identifier, platform,
// data folder) and what the game may ask of it (quit, frame rate, keep the screen awake).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {

enum class RuntimePlatform { Desktop, Android, IPhone };

class Application {
public:
    std::string productName = "Yard Brawler";
    std::string identifier = "com.yardbrawler.game";
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::filesystem::path persistentDataPath;
    int targetFrameRate = -1;
    bool screenNeverSleeps = false;
    // Whether anything draws the frames; the headless runner draws none, so work that only
    // changes the picture (shadows, poses, fading effects) is skipped there.
    bool framesDrawn = true;

    bool isMobile() const { return platform != RuntimePlatform::Desktop; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The data folder: the option when given, else $YB_DATA_DIR, else
    // $XDG_DATA_HOME/yard-brawler, else ~/.local/share/yard-brawler.
    static std::filesystem::path resolveDataDir(const std::optional<std::string>& option);

private:
    bool quitRequested_ = false;
};

}  // namespace eng
