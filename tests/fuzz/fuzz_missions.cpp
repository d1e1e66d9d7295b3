// The missions file, from text to mission records: the reader, its ads section and the
// look-ups the menus and the fight make on what it found.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/World.h"
#include "game/data/MissionReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::World world;
    auto& reader = yb::MissionReader::Instance(world);
    reader.ReadFromResources(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int32_t m = 0; m <= static_cast<int32_t>(reader.missionsList.size()) + 1; ++m) {
        reader.setCurrentMission(m);
        if (reader.getCurrentMission()) reader.setCurrentStage(1);
        reader.getStageWithId(m);
        reader.getStageWithMissionandStageId(m, 22);
    }
    return 0;
}
