/*
 * Turns five JSON content tables into the typed lists the retention screens work with. Each loader
 * reads its table, walks the array it needs, fills in fields with a default for a missing value,
 * and logs an error if the resulting list is empty. The caller still gets that empty list, so it
 * must cope with one. Nothing is cached in this code: a call builds its result anew and returns it
 * by value.
 */
#include "content/retention/RetentionData.h"

#include "content/fighters/PlayerDataReader.h"

namespace yb::content {

namespace {

using Reader = PlayerDataReader;
constexpr float FullTurn = 360.0f;

// Entries that are not 32-bit integers are skipped, not replaced by zero, so later ones move up:
// 5, "x", 7 gives 5, 7. Where position has a meaning, one bad entry shifts the rest.
std::vector<int32_t> integers(const ZRMap& m, std::string_view key) {
    std::vector<int32_t> out;
    ZRIList list = m.GetIList(key);
    for (size_t i = 0; i < list.size(); ++i) {
        const ZRValue v = list.at(i);
        if (auto* n = v.get<int32_t>()) out.push_back(*n);
    }
    return out;
}

void warnEmpty(eng::World& world, bool empty, const char* file) {
    if (empty) world.log().error(std::string(file) + " holds nothing: fix the content table");
}

}  // namespace

std::vector<WheelSlice> RetentionData::wheel(eng::World& world) {
    std::vector<WheelSlice> out;
    const std::vector<ZRMapRef> slices = Reader::maps(Reader::readTable(world, "prize_wheel.json"), "slices");
    // The slices share the full turn equally, whatever their percent; the test avoids a division
    // by zero when the table has none.
    const float sliceAngle = slices.empty() ? FullTurn : FullTurn / static_cast<float>(slices.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        WheelSlice s;
        s.item.ID = Reader::integer(*slices[i], "id", 0);
        s.item.ProbabilityPercent = Reader::num(*slices[i], "percent", 0.0f);
        // Angles run down from a full turn as the index rises: with 8 slices of 45 degrees, slice
        // 1 is at 315 and slice 7 at 45. Slice 0 is set to 0 because the formula would give 360,
        // and this keeps every angle below a full turn.
        s.item.Angle = i == 0 ? 0.0f : FullTurn - sliceAngle * static_cast<float>(i);
        s.label = Reader::text(*slices[i], "label", "");
        out.push_back(s);
    }
    warnEmpty(world, out.empty(), "prize_wheel.json");
    return out;
}

std::vector<DailyBonusRewardItem> RetentionData::calendar(eng::World& world) {
    std::vector<DailyBonusRewardItem> out;
    for (const ZRMapRef& d : Reader::maps(Reader::readTable(world, "daily_bonus.json"), "days")) {
        DailyBonusRewardItem item(*d);
        item.id = Reader::integer(*d, "id", 0);
        // The name is made from the id, not read from the table, so a day without an id is called
        // "DAY 0".
        item.name = "DAY " + std::to_string(item.id);
        const std::vector<int32_t> amounts = integers(*d, "reward");
        // Copies only as far as both lists reach: surplus amounts are dropped, and slots without
        // an amount keep what the constructor gave them.
        for (size_t k = 0; k < amounts.size() && k < item.reward.size(); ++k) item.reward[k] = amounts[k];
        out.push_back(item);
    }
    warnEmpty(world, out.empty(), "daily_bonus.json");
    return out;
}

// Days and their tasks are nested, and push_back stores a copy, so a task must be complete before
// it joins its day, and a day must have all its tasks before it joins the result.
std::vector<DailyTaskGroup> RetentionData::taskDays(eng::World& world) {
    std::vector<DailyTaskGroup> out;
    for (const ZRMapRef& d : Reader::maps(Reader::readTable(world, "daily_tasks.json"), "days")) {
        DailyTaskGroup day(d.get(), world);
        day.id = Reader::integer(*d, "id", 0);
        for (const ZRMapRef& t : Reader::maps(*d, "tasks")) {
            TaskModel task(t.get(), world);
            task.id = Reader::integer(*t, "id", 0);
            task.rewardType = integers(*t, "reward");
            day.dailyTaskModelsList.push_back(task);
        }
        out.push_back(day);
    }
    warnEmpty(world, out.empty(), "daily_tasks.json");
    return out;
}

// The model is constructed from the table entry, then id and rewardType are set from it
// explicitly; rewardType takes the whole reward list, whatever its length.
std::vector<AchievementModel> RetentionData::achievements(eng::World& world) {
    std::vector<AchievementModel> out;
    for (const ZRMapRef& a : Reader::maps(Reader::readTable(world, "achievements.json"), "achievements")) {
        AchievementModel m(a.get(), world);
        m.id = Reader::integer(*a, "id", 0);
        m.rewardType = integers(*a, "reward");
        out.push_back(m);
    }
    warnEmpty(world, out.empty(), "achievements.json");
    return out;
}

GamesServiceData RetentionData::gamesService(eng::World& world) {
    GamesServiceData out;
    const ZRMap& file = Reader::readTable(world, "games_service.json");
    // The leaderboard is optional: without it the id and title keep their defaults. The check at
    // the end looks at the achievements alone, so a missing board is not logged here.
    if (ZRMapRef board = file.Item("leaderboard")) {
        out.leaderboardId = Reader::text(*board, "id", "");
        out.leaderboardTitle = Reader::text(*board, "title", "");
    }
    for (const ZRMapRef& a : Reader::maps(file, "achievements"))
        out.achievements.push_back({Reader::text(*a, "id", ""), Reader::text(*a, "title", "")});
    warnEmpty(world, out.achievements.empty(), "games_service.json");
    return out;
}

}  // namespace yb::content
