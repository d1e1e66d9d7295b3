#include "game/data/MissionReader.h"

#include "engine/core/World.h"
#include "game/data/RecordFields.h"
#include "game/data/ZRJsonDecoder.h"

namespace yb {

namespace {

// The map stored under key, without taking a share of it; null when absent or not a map.
const ZRMapRef* mapIn(const ZRMap& map, std::string_view key) {
    const ZRValue* v = map.GetDictionary().find(key);
    const ZRMapRef* m = v ? v->get<ZRMapRef>() : nullptr;
    return m && *m ? m : nullptr;
}

}  // namespace

bool MissionReader::ReadFromResources(std::string_view text) {
    eng::Log& log = world().log();
    std::optional<ZRValue> decoded = ZRJsonDecoder::decode(text, &log);
    const ZRMapRef* top = decoded ? decoded->get<ZRMapRef>() : nullptr;
    const bool isObject = top && *top;
    ZRMap file = isObject ? std::move(**top) : ZRMap(&log);  // nothing else holds the decoded map
    decoded.reset();

    const int32_t keys = file.count();
    log.info(fields::Line(":: Missions count ", keys));
    std::vector<Mission> found;
    found.reserve(static_cast<size_t>(keys));
    try {
        for (int32_t i = 0; i < keys; ++i) {
            log.debug(fields::Line(":: Mission No:  ", i));
            if (const ZRMapRef* mission = mapIn(file, fields::Line("Mission", i + 1))) found.emplace_back(mission->get(), log);
        }
    } catch (const ZRMapError& e) {
        // A half-read file would leave missions out of step with their numbers: take none of it.
        log.error(std::string("ZR :: missions file rejected, a number key holds a non-number: ") + e.what());
        return false;
    }
    allMissions = std::move(file);
    missionsList.reserve(missionsList.size() + found.size());
    for (Mission& m : found) missionsList.push_back(std::move(m));
    ReadAdsData();
    const Stage* first = getStageWithMissionandStageId(1, 1);
    if (first && first->bonusList.size() >= 2) log.info(fields::Line("######### Bonus list ", first->bonusList[1]));
    return isObject;
}

void MissionReader::ReadAdsData() {
    ZRMapRef ads = allMissions.Item("Ads");
    if (!ads) return;
    world().log().info(fields::Line(" Ads MAp ", ads->GetIntValueForKey("Home", -1)));
    adsParser.SetInitials(ads.get(), world().log());
}

Mission* MissionReader::getMissionWithIndex(int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(missionsList.size())) return nullptr;
    return &missionsList[static_cast<size_t>(n - 1)];
}

Stage* MissionReader::getStageWithMissionandStageId(int32_t m, int32_t s) {
    Mission* mission = getMissionWithIndex(m);
    if (!mission || s < 1 || s > static_cast<int32_t>(mission->stages.size())) return nullptr;
    return &mission->stages[static_cast<size_t>(s - 1)];
}

void MissionReader::setCurrentMission(int32_t n) {
    world().log().info(" selected mission Numb " + std::to_string(n));
    if (getMissionWithIndex(n)) currentMission_ = n;
}

Mission* MissionReader::getCurrentMission() {
    if (Mission* m = currentMission()) return m;
    if (!getMissionWithIndex(1)) return nullptr;
    currentMission_ = 1;
    return currentMission();
}

Stage* MissionReader::currentStage() { return getStageWithMissionandStageId(currentStageMission_, currentStage_); }

Stage* MissionReader::setCurrentStage(int32_t n) {
    getCurrentMission();
    if (getStageWithMissionandStageId(currentMission_, n)) {
        currentStage_ = n;
        currentStageMission_ = currentMission_;
    }
    return currentStage();
}

Stage* MissionReader::getCurrentStage() {
    if (Stage* s = currentStage()) return s;
    return setCurrentStage(1);
}

Stage* MissionReader::getStageWithId(int32_t id) {
    Mission* mission = getCurrentMission();
    if (!mission || mission->stages.empty()) return nullptr;
    if (id < 1 || id > static_cast<int32_t>(mission->stages.size())) return &mission->stages.front();
    return &mission->stages[static_cast<size_t>(id - 1)];
}

}  // namespace yb
