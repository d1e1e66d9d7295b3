// Each step of the object life cycle that may write settings (a scene load with its wakes, a
// frame's starts, turning a tree on) writes them as one batch, closed before the step returns.
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace eng;
using testing_support::TestWorld;

namespace {

// Notes, for every write, how many batches were open; and whether every batch was closed.
class BatchWatch : public MemoryPrefs {
public:
    void setInt(std::string_view key, int32_t value) override {
        writes.push_back(std::string(key) + "@" + std::to_string(depth));
        MemoryPrefs::setInt(key, value);
    }
    void beginBatch() override { ++depth; }
    void endBatch() override { --depth; }
    int depth = 0;
    std::vector<std::string> writes;
};

struct Writer : Component {
    void awake() override { world().prefs().setInt("awake", 1); }
    void start() override { world().prefs().setInt("start", 1); }
    void onEnable() override { world().prefs().setInt("enable", 1); }
};

class StoreSteps : public TestWorld {
protected:
    void SetUp() override {
        auto store = std::make_unique<BatchWatch>();
        watch = store.get();
        world().setPrefs(std::move(store));
        world().scenes().registerScene("Menu", [](World& w) { w.createObject("writer")->addComponent<Writer>(); });
    }
    BatchWatch* watch = nullptr;
};

TEST_F(StoreSteps, EveryWritingStepIsOneClosedBatch) {
    world().scenes().loadScene("Menu");
    frames(2);
    EXPECT_EQ(watch->writes, (std::vector<std::string>{"awake@1", "enable@1", "start@1"}));
    GameObject* writer = world().find("writer");
    ASSERT_NE(writer, nullptr);
    writer->setActive(false);
    writer->setActive(true);
    EXPECT_EQ(watch->writes.back(), "enable@1");
    EXPECT_EQ(watch->depth, 0);
}

}  // namespace
