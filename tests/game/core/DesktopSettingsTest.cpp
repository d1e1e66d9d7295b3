// The desktop player's settings in the preferences store: volumes reach the mixer, keys are
// rebound without two actions sharing one, and bad stored values fall back to the defaults.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/services/PlayerPrefs.h"
#include "game/core/DesktopSettings.h"
#include "support/TestWorld.h"

namespace {

using eng::KeyCode;
using yb::DesktopSettings;
using yb::FightAction;

class DesktopSettingsTest : public testing_support::TestWorld {};

TEST_F(DesktopSettingsTest, VolumesAreStoredClampedAndHeardPerGroup) {
    auto& audio = eng::AudioSystem::of(world());
    const eng::AudioClip& clip = audio.registerClip("tone", 2.0f);
    auto* music = make("Music")->addComponent<eng::AudioSource>();
    music->group = eng::AudioGroup::Music;
    music->clip = &clip;
    auto* effect = make("Effect")->addComponent<eng::AudioSource>();
    // No group is set here, so this source plays in its default group.
    effect->clip = &clip;

    DesktopSettings::setMusicVolume(world(), 0.25f);
    // Above the range on purpose: the value reads back as 1.0 and is heard at a gain of 1.0.
    DesktopSettings::setSfxVolume(world(), 7.0f);
    EXPECT_FLOAT_EQ(world().prefs().getFloat(DesktopSettings::MusicVolumeKey), 0.25f);
    EXPECT_FLOAT_EQ(DesktopSettings::sfxVolume(world()), 1.0f);
    // The order matters for the checks below: music is started first, so its event is expected
    // second to last and the effect's last.
    music->play();
    effect->play();
    frames(1);
    ASSERT_NE(audio.recording(), nullptr);
    const auto& events = audio.recording()->events();
    // Only the last two events are looked at, so earlier ones do no harm. The size is asserted
    // first because size() - 2 is unsigned and would wrap on a shorter list.
    ASSERT_GE(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[events.size() - 2].gain, 0.25f);
    EXPECT_FLOAT_EQ(events.back().gain, 1.0f);

    // Writing to the store directly goes round the limit in the setter, so applyVolumes has to
    // limit what it reads: -3 reaches the mixer as 0.
    world().prefs().setFloat(DesktopSettings::MusicVolumeKey, -3.0f);  // a damaged store
    DesktopSettings::applyVolumes(world());
    EXPECT_FLOAT_EQ(audio.groupVolume(eng::AudioGroup::Music), 0.0f);
}

TEST_F(DesktopSettingsTest, RebindingSwapsWithTheActionThatHadTheKey) {
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Punch), KeyCode::Z);
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::PowerPunch), KeyCode::V);
    // X belonged to Kick and Z to Punch. Taking X for Punch hands Z to Kick, so neither action is
    // left without a key and no key serves both.
    ASSERT_TRUE(DesktopSettings::setKey(world(), FightAction::Punch, KeyCode::X));
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Punch), KeyCode::X);
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Kick), KeyCode::Z);

    // Refused keys return false and leave the old binding in place, which is why Jump is still on
    // Space after five attempts.
    for (KeyCode reserved : {KeyCode::Escape, KeyCode::Return, KeyCode::F11, eng::mouseButton(0), eng::joystickButton(2)})
        EXPECT_FALSE(DesktopSettings::setKey(world(), FightAction::Jump, reserved)) << static_cast<int>(reserved);
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Jump), KeyCode::Space);

    world().prefs().setInt("KeyBlock", 27);    // Escape, written by hand
    world().prefs().setString("KeyJump", "J");  // the wrong type
    // The stored 27 is a proper integer but a reserved key, so a lookup must apply the same rule
    // as setKey and give the default instead.
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Block), KeyCode::C);
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Jump), KeyCode::Space);

    DesktopSettings::resetKeys(world());
    // Punch was on X since the swap above, so reading Z again shows that the reset reached a key
    // that had really changed.
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Punch), KeyCode::Z);
    EXPECT_EQ(DesktopSettings::keyName(KeyCode::Space), "Space");
    EXPECT_EQ(DesktopSettings::keyName(KeyCode::LeftArrow), "Left arrow");
}

TEST_F(DesktopSettingsTest, FullScreenAndWindowSizeAreRememberedAndEachChangeCounts) {
    // Only the difference from this value is checked, so the test does not depend on where the
    // counter starts.
    const uint32_t before = DesktopSettings::revision(world());
    EXPECT_FALSE(DesktopSettings::fullScreen(world()));
    DesktopSettings::setFullScreen(world(), true);
    EXPECT_TRUE(DesktopSettings::fullScreen(world()));
    EXPECT_EQ(world().prefs().getInt(DesktopSettings::FullScreenKey), 1);
    DesktopSettings::setFullScreen(world(), true);  // asked again: the window is told again
    // The counter follows calls, not changes of value: two calls with true add 2, although the
    // second one stores what was already there.
    EXPECT_EQ(DesktopSettings::revision(world()), before + 2);
    DesktopSettings::setFullScreen(world(), false);
    EXPECT_FALSE(DesktopSettings::fullScreen(world()));

    DesktopSettings::setWindowSize(world(), 1000, 640);
    DesktopSettings::setWindowSize(world(), 0, 640);  // not a size: kept as it was
    // The refused width of 0 did not replace the 1000 stored by the call before it.
    EXPECT_EQ(DesktopSettings::windowWidth(world()), 1000);
    EXPECT_EQ(DesktopSettings::windowHeight(world()), 640);
}

}  // namespace
