#pragma once
// MissionReader: parses the missions file that start-up hands to it, keeps the missions found
// in it, tracks a current mission and stage, and passes the file's "Ads" section on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/AdsParser.h"
#include "game/core/Singleton.h"
#include "game/data/Mission.h"
#include "game/data/ZRMap.h"

namespace yb {

class MissionReader : public Singleton<MissionReader> {
public:
    // Reads a missions file: probes "Mission1" ... up to the number of top-level keys and
    // appends every mission found (a second file's missions follow the first's), then the ads.
    // A file that breaks part-way (a number key holding a non-number) adds nothing at all and is
    // logged. False when nothing could be read: not a JSON object, or broken.
    bool ReadFromResources(std::string_view text);
    // Reads a file only when it can stand for the game's missions: a JSON object that yields at
    // least one mission and breaks nowhere. Otherwise nothing changes, and `why` says what is
    // wrong with it in words for a log line.
    bool ReadIfUsable(std::string_view text, std::string& why);
    void ReadAdsData();

    // Mission n (1-based), or null.
    Mission* getMissionWithIndex(int32_t n);
    // Stage s of mission m (both 1-based), or null.
    Stage* getStageWithMissionandStageId(int32_t m, int32_t s);
    void setCurrentMission(int32_t n);
    // The current mission; mission 1 (made current) when none is; null without missions.
    Mission* getCurrentMission();
    // Makes stage n of the current mission current when it exists; returns the current stage.
    Stage* setCurrentStage(int32_t n);
    Stage* getCurrentStage();
    // Stage id of the current mission; its stage 1 when it has fewer; null when it has none.
    Stage* getStageWithId(int32_t id);

    // The current records (null: none). Setting an element of the lists makes it current in
    // place; any other record is kept as a copy; null clears.
    Mission* currentMission();
    Stage* currentStage();
    void currentMission(const Mission* mission);
    void currentStage(const Stage* stage);

    ZRMap allMissions;
    std::vector<Mission> missionsList;
    AdsParser adsParser;

private:
    enum class Outcome { Read, NotAnObject, Broken };
    // Decodes the file and builds its missions without keeping anything yet.
    Outcome collect(std::string_view text, ZRMap& file, std::vector<Mission>& found, std::string& why);
    void keep(ZRMap file, std::vector<Mission> found);

    int32_t currentMission_ = 0;  // 1-based, 0 none
    int32_t currentStage_ = 0;
    int32_t currentStageMission_ = 0;  // the mission the current stage belongs to
    std::optional<Mission> ownMission_;  // a current mission set from outside the list
    std::optional<Stage> ownStage_;
};

}  // namespace yb
