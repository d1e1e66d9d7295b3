// The fight's shipped sounds: every name the fight and its content use has an item and clips.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/audio/FightSounds.h"
#include "content/audio/SoundSynth.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

class AudioContent : public TestWorld {
protected:
    // Sound names written in the content tables: values of keys like "hitSFX" or "useSound".
    static std::set<std::string> namesInData() {
        std::set<std::string> names;
        const std::regex key(R"rx("(\w*(SFX|Sound|Voice|sfx))"\s*:\s*"([^"]+)")rx");
        for (const auto& entry : std::filesystem::directory_iterator(YB_CONTENT_DIR "/data")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), key), end; it != end; ++it) names.insert((*it)[3]);
        }
        return names;
    }
};

TEST_F(AudioContent, EveryUsedNameHasAnItemWithRegisteredClips) {
    content::registerFightClips(world());
    std::set<std::string> used = namesInData();
    for (const char* literal : {"Drop", "FootStep", "DefendHit", "EnemyDeath", "EnemyGroundPunchHit", "ButtonStart",
                                "Music", "PlayerHitVoice", "PlayerKnockdownVoice", "PlayerDeathVoice",
                                "PlayerJumpVoice", "HandPointer"})
        used.insert(literal);
    const auto items = content::fightAudioItems();
    auto& audio = eng::AudioSystem::of(world());
    for (const std::string& name : used) {
        auto it = std::find_if(items.begin(), items.end(), [&](const AudioItem& i) { return i.name == name; });
        ASSERT_NE(it, items.end()) << "no sound item named " << name;
        ASSERT_FALSE(it->clip.empty()) << name;
        for (const std::string& clip : it->clip) EXPECT_NE(audio.clip(clip), nullptr) << name << " -> " << clip;
    }
}

TEST_F(AudioContent, ClipsAreAudibleAndInRange) {
    content::registerFightClips(world());
    auto& audio = eng::AudioSystem::of(world());
    for (const auto& item : content::fightAudioItems())
        for (const std::string& name : item.clip) {
            const eng::AudioClip* clip = audio.clip(name);
            ASSERT_NE(clip, nullptr);
            float peak = 0.0f;
            for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
            EXPECT_GT(peak, 0.05f) << name;
            EXPECT_LE(peak, 1.0f) << name;
        }
}

// A clip registered without a recipe (the splash video's sound track) is voiced on the desktop
// by its name: every kind of name, and a name of no known kind, gives an audible sound in range,
// the same one every time, and different kinds sound different.
TEST(NamedSounds, EveryNameSoundsTheSameEachTimeAndKindsDiffer) {
    constexpr int Rate = 22050;
    constexpr size_t Frames = Rate / 4;
    auto render = [](const std::string& name) {
        std::vector<float> samples(Frames, 2.0f);
        content::SoundSynth::named(name, samples.data(), Frames, Rate);
        return samples;
    };
    std::vector<std::vector<float>> kinds;
    for (const char* name : {"MainMenuMusic", "EnemyDeath", "HurtVoice", "BlockHit", "CrateBreak", "Drop", "FootStep",
                             "KickHit", "PunchHit", "WeaponSwing", "LevelComplete", "GameOver", "CoinCollect",
                             "ButtonClick", "CountdownBeep", "SplashClip"}) {
        const std::vector<float> s = render(name);
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_EQ(s, render(name)) << name;
        for (const auto& other : kinds) EXPECT_NE(s, other) << name;
        kinds.push_back(s);
    }
    std::vector<float> none(4, 1.0f);
    content::SoundSynth::named("PunchHit", none.data(), 0, Rate);
    EXPECT_EQ(none[0], 1.0f);  // no frames: nothing written
}

}  // namespace
