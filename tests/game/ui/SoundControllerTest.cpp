/*
 * Plays sounds through a controller filled with the menu's clips, then reads back from a recording
 * backend which clips were started and how loud. Each test gets its own World and controller, so
 * no plays carry over from one test to the next. The sound and music settings go through
 * Constants, where 1 mutes and 0 lets effects play.
 */
#include <gtest/gtest.h>

#include "content/audio/MenuSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/core/Constants.h"
#include "game/ui/SoundController.h"
#include "support/TestWorld.h"

namespace {

class SoundControllerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        sound = make("SoundController")->addComponent<yb::SoundController>();
        yb::content::MenuSounds::fill(world(), *sound);
    }
    eng::RecordingAudioBackend& rec() { return *eng::AudioSystem::of(world()).recording(); }
    yb::SoundController* sound = nullptr;
};

TEST_F(SoundControllerTest, SoundSwitchSilencesEffectsButNotMusic) {
    yb::Constants::setSound(world(), 1);
    sound->PlayButtonClick();
    sound->PlayStoreProduct();
    sound->PlayClaimSound();
    sound->PlayTypeWriterSound();
    sound->playVoice(0);
    sound->PlayMainMenuMusic();
    // Play counts cannot be negative, so a sum of 0 proves that each of the five effects stayed
    // silent.
    EXPECT_EQ(rec().playCount("menu_click") + rec().playCount("store_purchase") + rec().playCount("reward_claim") +
                  rec().playCount("typewriter_tick") + rec().playCount("voice_ready"),
              0);
    EXPECT_EQ(rec().playCount("menu_music"), 1);
    yb::Constants::setSound(world(), 0);
    sound->PlayButtonClick();
    // One play, not two: the click made while muted was dropped, not held back until sound
    // returned.
    EXPECT_EQ(rec().playCount("menu_click"), 1);
}

TEST_F(SoundControllerTest, MenuMusicReplacesOtherMusicAtFullVolume) {
    sound->PlayInGameMusic();
    ASSERT_NE(rec().lastPlay("fight_music"), nullptr);
    EXPECT_FLOAT_EQ(rec().lastPlay("fight_music")->volume, 0.3f);
    sound->PlayMainMenuMusic();
    ASSERT_NE(rec().lastPlay("menu_music"), nullptr);
    EXPECT_FLOAT_EQ(rec().lastPlay("menu_music")->volume, 1.0f);
    EXPECT_EQ(sound->audio->clip, sound->mainMenuBg);
    yb::Constants::setMusic(world(), 1);
    sound->PlayInGameMusic();
    // Still 1 from the first call, since with music set to 1 the second call starts nothing.
    EXPECT_EQ(rec().playCount("fight_music"), 1);
}

TEST_F(SoundControllerTest, VoiceIndexMustBeInsideTheList) {
    const int n = static_cast<int>(sound->voices.size());
    // Valid indexes run from 0 to n - 1, so n and -1 are the nearest misses on either side.
    sound->playVoice(n);
    sound->playVoice(-1);
    EXPECT_EQ(rec().events().size(), 0u);
    sound->playVoice(n - 1);
    EXPECT_EQ(rec().events().size(), 1u);
}

TEST_F(SoundControllerTest, NamedClipsAreDistinct) {
    std::vector<const eng::AudioClip*> clips{sound->buttonClickClip, sound->mainMenuBg,        sound->IntroBg,
                                             sound->inGameBgMusic,   sound->gameOverClip,      sound->consumeStoreProduct,
                                             sound->claimProduct,    sound->giftPopUp,         sound->gameOverVoice,
                                             sound->collectStar,     sound->alertAnimalClip,   sound->blastClip,
                                             sound->typeWriterTick,  sound->gunCollectSound};
    for (size_t i = 0; i < clips.size(); ++i) {
        // A failed ASSERT ends the test, so a null clip is never dereferenced below.
        ASSERT_NE(clips[i], nullptr) << i;
        ASSERT_TRUE(clips[i]->hasGenerator()) << clips[i]->name();
        // Looking only at earlier clips compares each pair once: 14 clips give 91 comparisons.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(clips[i]->samples(), clips[j]->samples()) << clips[i]->name();
    }
}

}  // namespace
