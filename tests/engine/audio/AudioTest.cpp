// Sources, one-shots, loops and distance as the recording backend hears them, and the mixer.
#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixingAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/TestWorld.h"

using eng::AudioEvent;
using eng::AudioSource;
using eng::AudioSystem;
using eng::Vec3;

namespace {

// Drives the audio system as game code would and then checks what came out. Tests build
// AudioSource components, trigger playback and step frames; the recording backend turns each start
// and stop into an AudioEvent, and heard() reads that list in the order things happened. Because
// the list only grows as the test acts, expected indices depend on the exact order of the calls.
// The last test replaces the backend with a software mixer and examines the sample buffer instead
// of the event list.
class AudioTest : public testing_support::TestWorld {
protected:
    AudioSystem& audio() { return AudioSystem::of(world()); }
    const std::vector<AudioEvent>& heard() { return audio().recording()->events(); }
    AudioSource* source(const char* name) { return make(name)->addComponent<AudioSource>(); }
};

TEST_F(AudioTest, PlaysOneShotsAndStopsAreRecordedWithClipVolumeLoopAndTime) {
    const auto& music = audio().registerClip("MainMenuBg", 30.0f);
    const auto& click = audio().registerClip("ButtonClick", 0.1f);
    AudioSource* src = source("SoundController");
    src->clip = &music;
    src->loop = true;
    // Thirty frames of 1/60 s put the clock at 0.5 s, the time the first event must carry.
    frames(30);
    src->play();
    src->playOneShot(&click, 0.5f);
    // Set after the first play and the one-shot, so those events keep 1.0 and 0.5, while the
    // restart is recorded with 0.3.
    src->volume = 0.3f;
    src->play();  // playing again restarts the clip
    // Three frames are 0.05 s, half of the click's 0.1 s, so it has not run out when stop() comes.
    frames(3);
    src->stop();  // the music and the click, still sounding

    // In order: play, one-shot, stop of the replaced music, second play, stop of the click, stop
    // of the music. ASSERT ends the test on a wrong count, since the indexing below would read
    // past the end.
    ASSERT_EQ(heard().size(), 6u);
    const AudioEvent& first = heard()[0];
    EXPECT_EQ(first.kind, AudioEvent::Kind::Play);
    EXPECT_EQ(first.clip, "MainMenuBg");
    EXPECT_EQ(first.source, "SoundController");
    EXPECT_TRUE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 1.0f);
    EXPECT_NEAR(first.time, 0.5f, 1e-4f);
    EXPECT_EQ(heard()[1].kind, AudioEvent::Kind::OneShot);
    EXPECT_FLOAT_EQ(heard()[1].volume, 0.5f);
    EXPECT_FALSE(heard()[1].loop);
    EXPECT_EQ(heard()[2].kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(heard()[2].stopReason, eng::StopReason::Replaced);
    EXPECT_EQ(heard()[3].clip, "MainMenuBg");
    EXPECT_FLOAT_EQ(heard()[3].volume, 0.3f);
    // The click began before the restarted music, and its stop is reported first.
    EXPECT_EQ(heard()[4].clip, "ButtonClick");
    EXPECT_EQ(heard()[4].stopReason, eng::StopReason::Stopped);
    EXPECT_EQ(heard()[5].clip, "MainMenuBg");
    EXPECT_EQ(audio().recording()->playCount("MainMenuBg"), 2);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, VoicesEndAfterTheirLengthInRealTimeEvenWhenTheGameIsPaused) {
    const auto& star = audio().registerClip("CollectStar", 0.5f);
    AudioSource* src = source("Player");
    src->playOneShot(&star);
    // Stops game time while the voice is sounding; the voice must still age by real time.
    world().time().setTimeScale(0.0f);
    frames(20);
    EXPECT_TRUE(src->isPlaying());
    // 20 frames are 0.33 s, short of the clip's 0.5 s; 31 frames are 0.52 s, just past it.
    frames(11);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0);

    src->clip = &star;
    src->loop = true;
    src->play();
    // Two seconds is four lengths of the clip, still at time scale 0. The playback position wraps,
    // so it stays below 0.5.
    frames(120);
    EXPECT_TRUE(src->isPlaying()) << "a loop keeps going";
    EXPECT_LT(src->playbackTime(), 0.5f);
}

TEST_F(AudioTest, DisablingOrDestroyingASourceSilencesIt) {
    const auto& music = audio().registerClip("Music", 60.0f);
    AudioSource* a = source("Music");
    a->clip = &music;
    a->play();
    a->gameObject().setActive(false);
    EXPECT_EQ(heard().back().stopReason, eng::StopReason::Disabled);
    a->play();  // an inactive source cannot play
    EXPECT_EQ(audio().recording()->playCount("Music"), 1);

    AudioSource* b = source("Hit");
    b->playOneShot(&music);
    b->gameObject().setName("Renamed");  // the record keeps the name it was heard under
    // Destruction waits for the end of the frame, so a frame has to run before the voice count can
    // drop.
    world().destroy(&b->gameObject());
    frames(1);
    EXPECT_EQ(audio().voiceCount(), 0);
    EXPECT_EQ(heard().back().source, "Hit");  // and keeps it once the object is gone
    EXPECT_EQ(heard().back().clip, "Music");

    AudioSource* c = source("Intro");
    c->clip = &music;
    c->playOnAwake = true;
    // The source was already active when its clip and flag were set, so switching the object off
    // and on gives it a fresh enable to react to.
    c->gameObject().setActive(false);
    c->gameObject().setActive(true);
    EXPECT_TRUE(c->isPlaying()) << "play on awake plays whenever the source comes back";
}

TEST_F(AudioTest, PositionedSoundsFallOffWithDistanceFromTheListener) {
    AudioSource* probe = source("Probe");
    probe->minDistance = 4.0f;
    probe->maxDistance = 20.0f;
    struct Case { eng::AudioRolloff rolloff; float distance; float gain; };
    // With minimum 4 and maximum 20, logarithmic gain is 4 / distance: 4/8 = 0.5 and 4/16 = 0.25.
    // It is 1 inside the minimum and holds at 4/20 = 0.2 beyond the maximum. Linear gain is (20 -
    // distance) / 16, so 12 gives 0.5, and it reaches 0 past the maximum.
    const Case cases[] = {
        {eng::AudioRolloff::Logarithmic, 2.0f, 1.0f},  {eng::AudioRolloff::Logarithmic, 8.0f, 0.5f},
        {eng::AudioRolloff::Logarithmic, 16.0f, 0.25f}, {eng::AudioRolloff::Logarithmic, 80.0f, 0.2f},
        {eng::AudioRolloff::Linear, 4.0f, 1.0f},       {eng::AudioRolloff::Linear, 12.0f, 0.5f},
        {eng::AudioRolloff::Linear, 25.0f, 0.0f},
    };
    for (const auto& c : cases) {
        probe->rolloff = c.rolloff;
        EXPECT_FLOAT_EQ(probe->distanceAttenuation(c.distance), c.gain) << c.distance;
    }

    const auto& hit = audio().registerClip("Punch", 0.3f);
    make("Camera")->addComponent<eng::AudioListener>();
    AudioSource* near = source("Near");
    AudioSource* far = source("Far");
    for (AudioSource* s : {near, far}) {
        s->spatialBlend = 1.0f;
        s->minDistance = 4.0f;
    }
    // Eight units from the listener with a minimum of 4 gives 4/8 = 0.5.
    far->transform().setPosition(Vec3(8.0f, 0.0f, 0.0f));
    AudioSource* half = source("Half");
    // Half spatial means halfway between the unattenuated gain 1 and the distance gain 0.5, hence
    // 0.75.
    half->spatialBlend = 0.5f;
    half->minDistance = 4.0f;
    half->transform().setPosition(Vec3(8.0f, 0.0f, 0.0f));
    near->playOneShot(&hit);
    far->playOneShot(&hit);
    half->playOneShot(&hit);
    EXPECT_FLOAT_EQ(heard()[0].gain, 1.0f);
    EXPECT_FLOAT_EQ(heard()[1].gain, 0.5f);
    EXPECT_FLOAT_EQ(heard()[2].gain, 0.75f);

    audio().setMuted(true);
    // Muting does not drop the event: it is still recorded, with gain 0.
    near->playOneShot(&hit);
    EXPECT_FLOAT_EQ(heard().back().gain, 0.0f);
    audio().setMuted(false);
    audio().setVolume(0.5f);
    // The system volume multiplies the one-shot's own: 0.5 * 0.8 = 0.4, with no distance loss for
    // this source.
    near->playOneShot(&hit, 0.8f);
    EXPECT_FLOAT_EQ(heard().back().gain, 0.4f);
}

TEST_F(AudioTest, TheMixerPlaysGeneratedSamplesAtTheirPitchAndPan) {
    // 0.01 s at 1000 frames per second makes 10 frames. The constant 0.5 lets the expected output
    // be worked out by hand.
    const auto& tone = audio().registerClip("Tone", 0.01f, [](float* out, size_t n, int) {
        for (size_t i = 0; i < n; ++i) out[i] = 0.5f;
    }, 1000);
    EXPECT_EQ(tone.frames(), 10u);
    auto mixer = std::make_unique<eng::MixingAudioBackend>(1000);
    // Ownership moves to the audio system below; this raw pointer is kept so the test can call
    // mix() itself.
    eng::MixingAudioBackend* m = mixer.get();
    audio().setBackend(std::move(mixer));
    make("Camera")->addComponent<eng::AudioListener>();
    AudioSource* right = source("Right");
    right->spatialBlend = 1.0f;
    right->transform().setPosition(Vec3(0.5f, 0.0f, 0.0f));  // inside minDistance: full loudness, panned right
    right->playOneShot(&tone);

    // Interleaved stereo: frame f has its left sample at 2 * f and its right one at 2 * f + 1.
    std::vector<float> out(2 * 20, 0.0f);
    m->mix(out.data(), 20);
    EXPECT_NEAR(out[0], 0.0f, 1e-5f);               // left
    EXPECT_NEAR(out[1], 0.5f * std::sqrt(2.0f), 1e-4f);  // right, equal-power pan
    EXPECT_EQ(out[2 * 12 + 1], 0.0f) << "a 10-frame clip is over after 10 frames";
    EXPECT_EQ(m->voiceCount(), 0u);

    AudioSource* fast = source("Fast");
    fast->pitch = 2.0f;
    fast->playOneShot(&tone);
    // Cleared so that samples from the first mix cannot be mistaken for the second sound.
    std::fill(out.begin(), out.end(), 0.0f);
    m->mix(out.data(), 20);
    // At pitch 2 the 10 clip frames last 5 output frames, so frame 4 still sounds and frame 6 is
    // silent.
    EXPECT_NE(out[2 * 4], 0.0f);
    EXPECT_EQ(out[2 * 6], 0.0f) << "twice the pitch, half the frames";
}

}  // namespace
