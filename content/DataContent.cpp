/*
 * Copies two JSON tables into the objects the game reads at run time. fillLevelTable rebuilds the
 * mission list with its levels, texts and rewards, and can be called for any number of table
 * components. loadDataSettings fills the World's shared DataSettings and does so once, guarded by
 * a flag kept in those settings.
 */
#include "content/DataContent.h"

#include "content/fighters/PlayerDataReader.h"
#include "game/data/DataSettings.h"
#include "game/data/ZrGameDataLoaderInspector.h"

namespace yb::content {

namespace {

using Reader = PlayerDataReader;

std::vector<std::string> texts(const ZRMap& m, std::string_view key) {
    std::vector<std::string> out;
    ZRIList list = m.GetIList(key);
    for (size_t i = 0; i < list.size(); ++i) out.push_back(ZRMap::TextOf(list.at(i)));
    return out;
}

// Entries that are not 32-bit integers are dropped, so later ones move up: 10, "x", 5 becomes 10,
// 5. fillLevelTable notices such a loss in bonusList by its size.
std::vector<int32_t> integers(const ZRMap& m, std::string_view key) {
    std::vector<int32_t> out;
    ZRIList list = m.GetIList(key);
    for (size_t i = 0; i < list.size(); ++i) {
        const ZRValue v = list.at(i);
        if (auto* n = v.get<int32_t>()) out.push_back(*n);
    }
    return out;
}

LevelFromInspector readLevel(const ZRMap& m) {
    LevelFromInspector level;
    level.lvlNumber = Reader::text(m, "lvlNumber", "");
    level.lvlBriefings = Reader::text(m, "lvlBriefings", "");
    level.lvlMode = Reader::integer(m, "lvlMode", 0);
    level.lvlTime = Reader::num(m, "lvlTime", 0.0f);
    level.saveMeTime = Reader::num(m, "saveMeTime", 0.0f);
    level.saveMeCost = Reader::integer(m, "saveMeCost", 0);
    level.bonusList = integers(m, "bonusList");
    level.lvlFailedStrings = texts(m, "lvlFailedStrings");
    return level;
}

}  // namespace

bool fillLevelTable(eng::World& world, ZrGameDataLoaderInspector& table) {
    constexpr size_t RewardCount = 3;  // cash, coins, XP
    const ZRMap& file = Reader::readTable(world, "levels.json");
    std::vector<ZRMapRef> missions = Reader::maps(file, "missions");
    // This test comes before the clear below, so a file without missions leaves the table's
    // earlier contents as they were.
    if (missions.empty()) {
        world.log().error("levels.json holds no missions: the level selection has no briefings or rewards");
        return false;
    }
    table.mission.clear();
    for (const ZRMapRef& m : missions) {
        MissionsFromInspector mission;
        mission.missionNumber = Reader::text(*m, "missionNumber", "");
        mission.missionBriefings = Reader::text(*m, "missionBriefings", "");
        mission.missionBonusPoints = Reader::integer(*m, "missionBonusPoints", 0);
        for (const ZRMapRef& l : Reader::maps(*m, "levels")) {
            mission.levels.push_back(readLevel(*l));
            // A wrong number of rewards is only reported; the level stays in the table, so code
            // that reads bonusList by index cannot count on three entries.
            if (mission.levels.back().bonusList.size() != RewardCount)
                world.log().warning("levels.json: " + mission.missionNumber + " " + mission.levels.back().lvlNumber +
                                    " needs three rewards (cash, coins, XP)");
        }
        table.mission.push_back(std::move(mission));
    }
    return true;
}

void loadDataSettings(eng::World& world) {
    DataSettings& settings = DataSettings::of(world);
    if (settings.contentLoaded) return;
    // Set before the file is read, so there is one attempt per World even when the table is empty.
    // It also keeps a second call from appending the startup files again.
    settings.contentLoaded = true;
    const ZRMap& file = Reader::readTable(world, "downloads.json");
    settings.defaultMissionsUrl = Reader::text(file, "missionsUrl", "");
    for (const ZRMapRef& f : Reader::maps(file, "startupFiles")) {
        // The two lists run in parallel: entry i of one belongs to entry i of the other. Both are
        // appended to for each file, with empty text for a missing key, to keep them in step.
        settings.startupFiles.push_back(Reader::text(*f, "file", ""));
        settings.startupUrls.push_back(Reader::text(*f, "url", ""));
    }
    settings.limits.timeoutSeconds = Reader::num(file, "requestTimeoutSeconds", static_cast<float>(settings.limits.timeoutSeconds));
    const int maxBytes = Reader::integer(file, "maxDownloadBytes", static_cast<int>(settings.limits.maxBytes));
    // Zero or a negative number keeps the present limit; cast to size_t, a negative one would turn
    // into a huge limit.
    if (maxBytes > 0) settings.limits.maxBytes = static_cast<size_t>(maxBytes);
}

}  // namespace yb::content
