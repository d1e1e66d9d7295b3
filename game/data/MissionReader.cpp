/*
 * Turns the missions text into a list of missions and tracks which mission and stage are current.
 * Reading has two steps: collect() fills the caller's local objects, and keep() moves them into
 * the members, so a rejected file leaves the earlier data in place. The current mission and stage
 * are held as 1-based numbers into missionsList, 0 meaning none, or as own copies when they come
 * from outside the list.
 */
#include "game/data/MissionReader.h"

#include "engine/core/World.h"
#include "game/data/RecordFields.h"

namespace yb {

namespace {

// The map stored under key, without taking a share of it; null when absent or not a map.
const ZRMapRef* mapIn(const ZRMap& map, std::string_view key) {
    const ZRValue* v = map.GetDictionary().find(key);
    const ZRMapRef* m = v ? v->get<ZRMapRef>() : nullptr;
    return m && *m ? m : nullptr;
}

}  // namespace

MissionReader::Outcome MissionReader::collect(std::string_view text, ZRMap& file, std::vector<Mission>& found, std::string& why) {
    eng::Log& log = world().log();
    std::optional<ZRMap> object = ZRMap::ParseObject(text, why, &log);
    const bool isObject = object.has_value();
    file = isObject ? std::move(*object) : ZRMap(&log);

    const int32_t keys = file.count();
    log.info(fields::Line(":: Missions count ", keys));
    found.reserve(static_cast<size_t>(keys));
    try {
        // The count of all top-level keys bounds the mission numbers, as other keys such as "Ads"
        // share the map. Gaps close up: with Mission1, Mission3 and Ads the loop tries 1 to 3, and
        // Mission3 becomes the second mission.
        for (int32_t i = 0; i < keys; ++i) {
            log.debug(fields::Line(":: Mission No:  ", i));
            if (const ZRMapRef* mission = mapIn(file, fields::Line("Mission", i + 1))) found.emplace_back(mission->get(), log);
        }
    } catch (const ZRMapError& e) {
        why = std::string("a number key holds a non-number: ") + e.what();
        return Outcome::Broken;
    }
    return isObject ? Outcome::Read : Outcome::NotAnObject;
}

void MissionReader::keep(ZRMap file, std::vector<Mission> found) {
    allMissions = std::move(file);
    // The list is extended while allMissions is replaced, so a second read numbers its missions
    // after the first one's. Growth can move the elements: pointers from the getters do not
    // outlast a read.
    missionsList.reserve(missionsList.size() + found.size());
    for (Mission& m : found) missionsList.push_back(std::move(m));
    ReadAdsData();
    const Stage* first = getStageWithMissionandStageId(1, 1);
    if (first && first->bonusList.size() >= 2) world().log().info(fields::Line("######### Bonus list ", first->bonusList[1]));
}

bool MissionReader::ReadFromResources(std::string_view text) {
    ZRMap file;
    std::vector<Mission> found;
    std::string why;
    const Outcome outcome = collect(text, file, found, why);
    if (outcome == Outcome::Broken) {
        // A half-read file would leave missions out of step with their numbers: take none of it.
        world().log().error("ZR :: missions file rejected, " + why);
        return false;
    }
    keep(std::move(file), std::move(found));
    return outcome == Outcome::Read;
}

bool MissionReader::ReadIfUsable(std::string_view text, std::string& why) {
    ZRMap file;
    std::vector<Mission> found;
    // Stricter than ReadFromResources: text that is no object, or holds no missions, changes no
    // member, and the caller gets the reason in why.
    if (collect(text, file, found, why) != Outcome::Read) return false;
    if (found.empty()) {
        why = "it holds no missions";
        return false;
    }
    keep(std::move(file), std::move(found));
    return true;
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
    if (!getMissionWithIndex(n)) return;
    currentMission_ = n;
    // An own copy takes precedence in currentMission(), so it has to go for the number to count.
    // The current stage stays as it was.
    ownMission_.reset();
}

// Falls back on mission 1 and makes it the current one, so this getter can change state.
Mission* MissionReader::getCurrentMission() {
    if (Mission* m = currentMission()) return m;
    if (!getMissionWithIndex(1)) return nullptr;
    currentMission_ = 1;
    return currentMission();
}

Mission* MissionReader::currentMission() {
    if (ownMission_) return &*ownMission_;
    return getMissionWithIndex(currentMission_);
}

Stage* MissionReader::currentStage() {
    if (ownStage_) return &*ownStage_;
    return getStageWithMissionandStageId(currentStageMission_, currentStage_);
}

void MissionReader::currentMission(const Mission* mission) {
    ownMission_.reset();
    currentMission_ = 0;
    if (!mission) return;
    // Matching is by address: an equal copy of a listed mission gets no number and is stored as an
    // own mission.
    for (size_t i = 0; i < missionsList.size(); ++i)
        if (&missionsList[i] == mission) {
            currentMission_ = static_cast<int32_t>(i + 1);
            return;
        }
    ownMission_ = *mission;
}

void MissionReader::currentStage(const Stage* stage) {
    ownStage_.reset();
    currentStage_ = currentStageMission_ = 0;
    if (!stage) return;
    for (size_t m = 0; m < missionsList.size(); ++m)
        for (size_t s = 0; s < missionsList[m].stages.size(); ++s)
            if (&missionsList[m].stages[s] == stage) {
                // The stage records its mission's number itself, so a later setCurrentMission()
                // does not change which stage is current.
                currentStageMission_ = static_cast<int32_t>(m + 1);
                currentStage_ = static_cast<int32_t>(s + 1);
                return;
            }
    ownStage_ = *stage;
}

Stage* MissionReader::setCurrentStage(int32_t n) {
    Mission* mission = getCurrentMission();
    // A number out of range keeps the current stage, which may be null.
    if (!mission || n < 1 || n > static_cast<int32_t>(mission->stages.size())) return currentStage();
    if (ownMission_) {
        ownStage_ = mission->stages[static_cast<size_t>(n - 1)];  // a mission from outside the list
    } else {
        ownStage_.reset();
        currentStage_ = n;
        currentStageMission_ = currentMission_;
    }
    return currentStage();
}

Stage* MissionReader::getCurrentStage() {
    if (Stage* s = currentStage()) return s;
    return setCurrentStage(1);
}

// Unlike getStageWithMissionandStageId, an id out of range gives the first stage: with four
// stages, 0 and 5 both give stage 1. Null means no mission or no stages.
Stage* MissionReader::getStageWithId(int32_t id) {
    Mission* mission = getCurrentMission();
    if (!mission || mission->stages.empty()) return nullptr;
    if (id < 1 || id > static_cast<int32_t>(mission->stages.size())) return &mission->stages.front();
    return &mission->stages[static_cast<size_t>(id - 1)];
}

}  // namespace yb
