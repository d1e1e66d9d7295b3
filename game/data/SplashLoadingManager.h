#pragma once
// SplashLoadingManager: brings the missions file up to date at start-up. It fetches the hosted
// copy, compares its "Version" with the local copy's (the last download kept in the data
// folder, else the shipped one), hands the newer text to the mission reader, keeps a newer
// download as the local copy, and opens the main menu. Without a connection (or with a hosted
// file that cannot be read) the local copy is read instead. Long-lived: the first copy
// survives scene changes.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/WebRequest.h"

namespace eng {
class Slider;
}

namespace yb {

class SplashLoadingManager : public eng::Component {
public:
    static constexpr const char* VersionKey = "MissionVersion";
    static constexpr const char* ShippedMissions = "MissionsMeta/Missions";
    static constexpr const char* LocalMissions = "MissionsMeta/MissionsDownloaded";
    // The last newer download, in the data folder; a later start reads it.
    static constexpr const char* StoredMissions = "MissionsMeta/MissionsDownloaded.txt";
    static constexpr float CompareDelaySeconds = 0.2f;

    bool checkFromLocalRepo = false;  // take the shipped file without comparing versions
    eng::Ref<eng::Slider> loadingSlider;
    std::string url;  // the hosted missions file

    void setLanguage();
    void loadScene();
    void IsFileExists(const std::string& file, const std::string& extension);
    eng::Routine download(std::string address);
    void callToCheckLocally();
    std::string getPath(const std::string& name);

    // The hosted file is being fetched.
    bool isDownloading() const { return request_ && !request_->isDone(); }
    // The download has ended and a missions file has been handed to the reader.
    bool finished() const { return finished_; }

    void awake() override;
    void start() override;

private:
    struct LocalCopy {
        std::string text;
        bool stored = false;  // the data folder's copy, not the shipped one
    };
    void setSlider(float value);
    void fallBackToShipped();
    void compareAndRead(const std::string& received);
    bool readHosted(const std::string& received, double version);
    void readLocal(const LocalCopy& local);
    LocalCopy localCopy();
    bool readResource(const char* name);
    void report(const std::string& source);
    void openMenu();

    std::shared_ptr<eng::WebRequest> request_;
    bool registered_ = false;
    bool finished_ = false;
};

}  // namespace yb
