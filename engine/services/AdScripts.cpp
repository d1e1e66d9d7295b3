/*
 * Turns the ad option's text into one optional script per network and hands these to the
 * platform's networks. A slot left empty by parsing means the network was not named, and applying
 * then leaves that network as it was.
 */
#include "engine/services/AdScripts.h"

#include "engine/services/PlatformServices.h"

namespace eng {

namespace {

std::optional<AdScript> modeOf(std::string_view mode) {
    AdScript s;
    // "ready" is an AdScript as constructed; the other modes change one field.
    if (mode == "ready") return s;
    if (mode == "none") s.fills = false;
    else if (mode == "skip") s.result = AdResult::Skipped;
    else if (mode == "fail") s.result = AdResult::Failed;
    else if (mode == "twice") s.completions = 2;
    else return std::nullopt;
    return s;
}

void give(AdNetwork* network, const std::optional<AdScript>& script) {
    auto* local = dynamic_cast<LocalAdNetwork*>(network);
    if (!local || !script) return;
    local->script = *script;
    if (script->fills) return;
    // Ads already marked ready must go too, not just later fills.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) local->setReady(f, false);
}

}  // namespace

std::optional<AdScripts> parseAdScripts(std::string_view spec, std::string& error) {
    AdScripts out;
    if (auto all = modeOf(spec)) {
        out.adMob = out.videoNet = out.chartboost = all;
        return out;
    }
    // An empty spec skips the loop and yields no scripts. A trailing comma is accepted, but an
    // empty part before a comma is an error.
    while (!spec.empty()) {
        const size_t comma = spec.find(',');
        const std::string_view part = spec.substr(0, comma);
        spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
        const size_t eq = part.find('=');
        // "admob=skip" splits at 5 into name and mode; without '=' there is no mode, so the part
        // is rejected.
        const std::optional<AdScript> mode = eq == std::string_view::npos ? std::nullopt : modeOf(part.substr(eq + 1));
        const std::string_view name = part.substr(0, eq);
        // A network named twice keeps its last mode.
        std::optional<AdScript>* slot = name == "admob" ? &out.adMob : name == "videonet" ? &out.videoNet
                                      : name == "chartboost" ? &out.chartboost : nullptr;
        if (!slot || !mode) {
            error = "bad --ads part '" + std::string(part) +
                    "': use MODE or NETWORK=MODE,... (networks admob, videonet, chartboost; modes ready, none, skip, fail, twice)";
            return std::nullopt;
        }
        *slot = mode;
    }
    return out;
}

void applyAdScripts(PlatformServices& platform, const AdScripts& scripts) {
    give(platform.adMob.get(), scripts.adMob);
    give(platform.videoNet.get(), scripts.videoNet);
    give(platform.chartboost.get(), scripts.chartboost);
}

}  // namespace eng
