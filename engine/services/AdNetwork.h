#pragma once
// AdNetwork: one advertising network as the game sees it. The game asks it to initialise,
// to load (cache) an ad of a format at a placement, whether one is ready, and to show it; a
// shown ad reports how it ended. Every answer arrives on the game thread, never inside the
// call that asked for it, as a phone network's SDK answers on a later frame.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

enum class AdFormat : uint8_t { Interstitial, Rewarded, Banner };
enum class AdResult : uint8_t { Finished, Skipped, Failed };

const char* adFormatName(AdFormat format);
const char* adResultName(AdResult result);

class AdNetwork {
public:
    // ok false comes with the network's message.
    using Loaded = std::function<void(bool ok, const std::string& message)>;
    // Called once per completion the network reports (a faulty one may report twice).
    using Shown = std::function<void(AdResult result)>;
    virtual ~AdNetwork() = default;

    virtual void initialise(const std::string& appId) = 0;
    virtual bool isInitialised() const = 0;
    // With automatic caching on, a shown ad is replaced by a fresh one without asking.
    virtual void setAutoCache(bool on) = 0;
    virtual void load(AdFormat format, const std::string& placement, Loaded done = {}) = 0;
    virtual bool isReady(AdFormat format, const std::string& placement) = 0;
    virtual void show(AdFormat format, const std::string& placement, Shown done = {}) = 0;
    // The banner strip: shown after a load, hidden until shown again.
    virtual void setBannerVisible(bool visible) = 0;
    virtual bool bannerVisible() const = 0;
};

}  // namespace eng
