#pragma once
// LocalAdNetwork: an ad network of our own standing in for a phone network. It records every
// call in `calls` and answers as scripted: whether loads fill, how a shown ad ends and how
// many completions it reports. Answers are delivered at the end of the frame. With a
// presenter set (the desktop's full-screen stand-in) a shown ad is handed to it and ends when
// the presenter says so; without one it ends with the scripted result.
#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"

namespace eng {

struct AdScript {
    bool fills = true;                     // loads succeed and the network has ads to give
    AdResult result = AdResult::Finished;  // how a shown ad ends without a presenter
    int completions = 1;                   // reports of that end per show (2: a faulty network)
};

class LocalAdNetwork : public AdNetwork, public System {
public:
    // Hands a shown ad to the screen; `done` is called with how the player ended it.
    using Presenter = std::function<void(const std::string& network, AdFormat format, Shown done)>;

    // `refillsItself`: a network whose SDK loads its next ad by itself once initialised.
    LocalAdNetwork(World& world, std::string name, bool refillsItself);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    const std::string& name() const { return name_; }
    AdScript script;
    Presenter presenter;
    std::vector<std::string> calls;
    // Calls whose text starts with `prefix` ("show Rewarded").
    int count(std::string_view prefix) const;

    void initialise(const std::string& appId) override;
    bool isInitialised() const override { return initialised_; }
    void setAutoCache(bool on) override;
    void load(AdFormat format, const std::string& placement, Loaded done = {}) override;
    bool isReady(AdFormat format, const std::string& placement) override;
    void show(AdFormat format, const std::string& placement, Shown done = {}) override;
    void setBannerVisible(bool visible) override;
    bool bannerVisible() const override { return bannerVisible_ && ready(AdFormat::Banner); }

    // Makes an ad of that format ready (or not) at once, as a test's fixture would.
    void setReady(AdFormat format, bool ready);

    void frameEnd() override;

private:
    bool& ready(AdFormat format) { return ready_[static_cast<size_t>(format)]; }
    bool ready(AdFormat format) const { return ready_[static_cast<size_t>(format)]; }
    void record(std::string call) { calls.push_back(std::move(call)); }
    void later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
    void finishShow(AdFormat format, const Shown& done, AdResult result);

    World& world_;
    std::string name_;
    bool refillsItself_;
    bool initialised_ = false;
    bool autoCache_ = false;
    bool bannerVisible_ = false;
    std::array<bool, 3> ready_{};
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
