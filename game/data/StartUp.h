#pragma once
// StartUp: the list-driven downloader. For each file of the list it checks the hosted version
// (an XML file whose root's first child holds the version number) against the stored one and
// installs a newer copy in the data folder, showing its progress in a text and a bar; its
// button then reads "Refresh" (try the whole list again) or moves on to the next scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace yb {

class StartUp : public eng::Component {
public:
    static constexpr float BarSteps = 3.0f;  // the bar is laid out in thirds
    static constexpr const char* FallbackMissions = "Missions";

    std::vector<std::string> url;    // position i is the address of files[i]
    std::vector<std::string> files;
    std::string fileURL;
    std::string fileName;
    std::string filePath;
    eng::Ref<eng::Text> progress;
    eng::Ref<eng::Image> bar;
    int32_t counter = 0;  // position of the next file
    std::string action;   // "next" or "refresh"
    eng::Ref<eng::Button> ActionButton;  // its child text is its label
    eng::Ref<eng::Image> waitingbar;

    void BtnAction();
    void chkFile();
    void checkFileExists(const std::string& file);
    // The file's place in the data folder; "" (and a log line) when the name would leave it.
    std::string getPath(const std::string& name);
    eng::Routine validateVersion(std::string address);
    eng::Routine downloadingUpdate(std::string address);
    eng::Routine download(std::string address);

    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    std::string step() const;  // "counter/number of files"
    void showOffline();
    void setLabel(const std::string& label);
    void setBar(float fill);
    eng::Routine skipFile();
};

}  // namespace yb
