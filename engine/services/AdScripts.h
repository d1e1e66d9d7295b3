#pragma once
// AdScripts: how the local ad networks are told to behave from a line of text (the command
// line's --ads): "MODE" for all three, or "NETWORK=MODE,..." with the networks admob,
// videonet and chartboost and the modes ready (ads fill and videos finish), none (nothing
// ever fills), skip (videos are skipped), fail (shows fail) and twice (each finished video is
// reported twice, as a faulty network might).
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/LocalAdNetwork.h"

namespace eng {

struct PlatformServices;

struct AdScripts {
    std::optional<AdScript> adMob, videoNet, chartboost;
};

std::optional<AdScripts> parseAdScripts(std::string_view spec, std::string& error);
// Gives each local network its script; networks of other kinds are left alone.
void applyAdScripts(PlatformServices& platform, const AdScripts& scripts);

}  // namespace eng
