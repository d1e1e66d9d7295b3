/*
 * Plays the part of an ad network inside the process, following a script instead of contacting a
 * server. Requests are recorded in calls, and load and show answer through callbacks queued in
 * pending_, which frameEnd runs. An optional presenter can take over a show and decide its result
 * and timing. The per-format ready flags link the steps: filling sets them, showing clears them.
 */
#include "engine/services/LocalAdNetwork.h"

namespace eng {

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Banner: return "Banner";
    }
    return "?";
}

const char* adResultName(AdResult result) {
    switch (result) {
        case AdResult::Finished: return "finished";
        case AdResult::Skipped: return "skipped";
        case AdResult::Failed: return "failed";
    }
    return "?";
}

LocalAdNetwork::LocalAdNetwork(World& world, std::string name, bool refillsItself)
    : world_(world), name_(std::move(name)), refillsItself_(refillsItself) {
    world_.addSystem(this);
}

// Unregistering here keeps the World from calling frameEnd on a destroyed object.
LocalAdNetwork::~LocalAdNetwork() { world_.removeSystem(this); }

int LocalAdNetwork::count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += std::string_view(c).starts_with(prefix) ? 1 : 0;
    return n;
}

void LocalAdNetwork::initialise(const std::string& appId) {
    record("initialise " + appId);
    initialised_ = true;
    // Only a network that refills itself has ads straight after initialising; otherwise each
    // format waits for a load.
    if (!refillsItself_ || !script.fills) return;
    ready(AdFormat::Interstitial) = true;
    ready(AdFormat::Rewarded) = true;
}

void LocalAdNetwork::setAutoCache(bool on) {
    record(std::string("autoCache ") + (on ? "on" : "off"));
    autoCache_ = on;
}

void LocalAdNetwork::load(AdFormat format, const std::string& placement, Loaded done) {
    record(std::string("load ") + adFormatName(format) + " " + placement);
    // The outcome is fixed at the request, so changing the script before the frame ends does not
    // alter it. A failed load leaves an ad that was already ready in place.
    const bool ok = script.fills;
    later([this, format, ok, done] {
        if (ok) ready(format) = true;
        if (done) done(ok, ok ? std::string() : std::string("No fill"));
    });
}

bool LocalAdNetwork::isReady(AdFormat format, const std::string& placement) {
    const bool answer = ready(format);
    record(std::string("isReady ") + adFormatName(format) + " " + placement + (answer ? " yes" : " no"));
    return answer;
}

void LocalAdNetwork::show(AdFormat format, const std::string& placement, Shown done) {
    record(std::string("show ") + adFormatName(format) + " " + placement);
    if (!ready(format)) {
        later([this, format, done] { finishShow(format, done, AdResult::Failed); });
        return;
    }
    // The ad is used up as it starts; a network that refills gets its next one for later.
    ready(format) = false;
    // Queued ahead of the scripted result, so the next ad is already ready when done runs. Unlike
    // load, it reads script.fills only when it runs.
    if (refillsItself_ || autoCache_) later([this, format] { ready(format) = script.fills; });
    if (presenter) {
        presenter(name_, format, [this, format, done](AdResult r) { finishShow(format, done, r); });
        return;
    }
    const AdResult result = script.result;
    later([this, format, done, result] { finishShow(format, done, result); });
}

void LocalAdNetwork::finishShow(AdFormat format, const Shown& done, AdResult result) {
    record(std::string("ended ") + adFormatName(format) + " " + adResultName(result));
    if (!done) return;
    // A finished ad can report more than once, to exercise callers against repeated callbacks:
    // completions of 3 calls done three times, 0 still calls it once. Skipped and failed shows
    // report once.
    const int reports = result == AdResult::Finished ? std::max(1, script.completions) : 1;
    for (int i = 0; i < reports; ++i) done(result);
}

void LocalAdNetwork::setBannerVisible(bool visible) {
    record(visible ? "banner show" : "banner hide");
    bannerVisible_ = visible;
}

void LocalAdNetwork::setReady(AdFormat format, bool isReady) { ready(format) = isReady; }

void LocalAdNetwork::frameEnd() {
    if (pending_.empty()) return;
    // Answers may queue further answers; those wait for the next frame.
    std::vector<std::function<void()>> due;
    // Swapping also keeps the loop valid, since an answer that calls load or show adds to pending_
    // and not to the vector being walked.
    due.swap(pending_);
    for (auto& answer : due) answer();
}

}  // namespace eng
