// The fight's sound player: flat and positioned plays, the minimum gap, music, and names.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/fighting/audio/AudioPlayer.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// Drives the sound player through its static calls and reads the outcome from the recording audio
// backend and the world's log, so nothing has to be heard. SetUp builds one player with a two-clip
// item and a one-clip item, which the tests share. Each test then plays names, moves the clock
// where timing matters, and checks play counts, source names, volumes or which sound objects
// exist. The source name tells a positioned play, which has its own object, from a flat one on the
// player itself.
class AudioFight : public TestWorld {
protected:
    void SetUp() override {
        auto& audio = eng::AudioSystem::of(world());
        audio.registerClip("punch_a", 0.3f);
        audio.registerClip("punch_b", 0.3f);
        audio.registerClip("theme", 30.0f);
        // Stored before the player is built, because its volumes are expected to come from this
        // text. Sound effects get 0.8 and music 0.5, and later volume checks depend on both.
        world().resources().setText("GameSettings", R"({"MusicVolume": 0.5, "SFXVolume": 0.8})");
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("AudioPlayer");
        go->addComponent<eng::AudioSource>();
        player = go->addComponent<AudioPlayer>();
        AudioItem punch;
        punch.name = "Punch";
        punch.volume = 0.5f;
        // The waits in the tests are chosen around this 0.5 s gap and the 0.3 s clips. Changing
        // either number means retiming them.
        punch.MinTimeBetweenCall = 0.5f;
        punch.clip = {"punch_a", "punch_b"};
        AudioItem music;
        music.name = "Music";
        music.clip = {"theme"};
        player->AudioList = {punch, music};
    }
    eng::RecordingAudioBackend& rec() { return *eng::AudioSystem::of(world()).recording(); }
    // The item may sound either of its two clips, so a test counts plays of both together and does
    // not depend on which one was picked.
    int punches() { return rec().playCount("punch_a") + rec().playCount("punch_b"); }
    AudioPlayer* player = nullptr;
};

TEST_F(AudioFight, SettingsVolumesAndRegistration) {
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(world()), player);
    EXPECT_FLOAT_EQ(player->musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(player->sfxVolume, 0.8f);
}

TEST_F(AudioFight, PositionedSoundRespectsTheMinimumGapQuietly) {
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "Punch", {1.0f, 1.0f, 0.0f});
    seconds(0.2f);
    world().log().clear();
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "Punch", {1.0f, 1.0f, 0.0f});
    EXPECT_EQ(punches(), 1);
    EXPECT_TRUE(world().log().captured().empty());
    // Now 0.6 s after the first play, past the 0.5 s gap; the refused call at 0.2 s has not pushed
    // the next allowed time back.
    seconds(0.4f);
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "Punch", {1.0f, 1.0f, 0.0f});
    EXPECT_EQ(punches(), 2);
    const eng::AudioEvent* last = rec().lastPlay();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->source, "Punch");
    EXPECT_FLOAT_EQ(last->spatialBlend, 1.0f);
    // Item volume times effects volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(last->volume, 0.4f);
}

// Sound objects are recycled, yet each sound has one of its own at its place for its clip.
TEST_F(AudioFight, PositionedSoundObjectsGoWhenTheirClipEnds) {
    eng::Ref<eng::GameObject> earlier;
    for (const eng::Vec3& at : {eng::Vec3(0.0f), eng::Vec3(4.0f, 1.0f, 0.0f)}) {
        GlobalAudioPlayer::PlaySFXAtPosition(world(), "Punch", at);
        eng::Ref<eng::GameObject> sound = world().find("AudioPlayer/Punch");
        ASSERT_TRUE(sound);
        // On the second pass a sound plays again, perhaps on the recycled object. The reference
        // kept from the first pass must still read as empty and not come back to life with it.
        EXPECT_FALSE(earlier);
        EXPECT_FLOAT_EQ(sound->transform().position().x, at.x);
        seconds(0.25f);
        EXPECT_TRUE(sound);
        // 0.35 s in all, just past the 0.3 s clip, so the object must have gone. The 0.2 s below
        // brings the total to 0.55 s, beyond the gap.
        seconds(0.1f);
        EXPECT_FALSE(sound);
        earlier = sound;
        seconds(0.2f);  // past the item's minimum gap
    }
    EXPECT_EQ(punches(), 2);
    EXPECT_EQ(rec().lastPlay()->source, "Punch");
}

TEST_F(AudioFight, EmptyNamesAreSilentAndUnknownNamesAreReported) {
    GlobalAudioPlayer::PlaySFX(world(), "");
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "", {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(world().log().captured().empty());
    EXPECT_TRUE(rec().events().empty());
    GlobalAudioPlayer::PlaySFX(world(), "Kazoo");
    EXPECT_TRUE(logged("no sfx found with name: Kazoo"));
    world().log().clear();
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "Whistle", {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(logged("no sfx found with name: Whistle"));
}

TEST_F(AudioFight, FlatSoundsPlayOnThePlayersOwnSource) {
    GlobalAudioPlayer::PlaySFX(world(), "Punch");
    GlobalAudioPlayer::PlaySFX(world(), "Punch");  // no gap for flat plays
    EXPECT_EQ(punches(), 2);
    EXPECT_EQ(rec().lastPlay()->source, "AudioPlayer");
}

TEST_F(AudioFight, MusicLoopsOnItsOwnObjectEvenWhenUnknown) {
    GlobalAudioPlayer::PlayMusic(world(), "Music");
    const eng::AudioEvent* music = rec().lastPlay("theme");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    GlobalAudioPlayer::PlayMusic(world(), "Nothing");
    int musicObjects = 0;
    // The comparison adds 1 for a match and 0 otherwise. The objects are counted by name because
    // both calls name theirs "Music", whatever name was asked for.
    for (auto* s : world().findObjectsOfType<eng::AudioSource>()) musicObjects += s->gameObject().name() == "Music";
    EXPECT_EQ(musicObjects, 2);  // each call adds one, even for a name no item has
    EXPECT_FALSE(logged("Nothing"));
}

TEST_F(AudioFight, WithoutAPlayerNothingHappens) {
    world().destroy(&player->gameObject());
    // Lets the destruction take effect before the calls below look for a player.
    frames(1);
    GlobalAudioPlayer::PlaySFX(world(), "Punch");
    GlobalAudioPlayer::PlayMusic(world(), "Music");
    EXPECT_EQ(punches(), 0);
    EXPECT_EQ(world().find("Music"), nullptr);
}

}  // namespace
