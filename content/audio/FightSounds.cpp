/*
 * Defines the fight's sounds in two layers. The lower layer is a table of clips, each a name, a
 * length and a generator that computes the samples. The upper layer is a list of sound items,
 * which refer to clips by name and add volume, a minimum gap between calls and looping. Clips are
 * registered before a player is built or its template is registered, and both ways of getting a
 * player go through the same build function.
 */
#include "content/audio/FightSounds.h"

#include <functional>

#include "content/audio/SoundSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/fighting/audio/AudioPlayer.h"

namespace yb::content {

namespace {

using Generator = eng::AudioClip::Generator;

// One clip before registration. The name is the key that the sound items use, and the length is
// given apart from the generator, which receives only a frame count and a rate.
struct ClipDef {
    const char* name;
    float seconds;
    Generator make;
};

// The parameters are captured by value, because the returned generator is used after this call has
// ended and its arguments are gone.
Generator hit(float hz, float thump, float snap, float decay, uint32_t seed) {
    return [=](float* out, size_t frames, int rate) { SoundSynth::hit(out, frames, rate, {hz, thump, snap, decay, seed}); };
}

Generator voice(float hz, float fall, float breath, uint32_t seed) {
    return [=](float* out, size_t frames, int rate) { SoundSynth::voice(out, frames, rate, {hz, fall, breath, seed}); };
}

// The note length is separate from the clip length. Entries with 0 steps give both the same value,
// as "button_click" does with 0.1 s.
Generator chime(float hz, int steps, float note) {
    return [=](float* out, size_t frames, int rate) { SoundSynth::chime(out, frames, rate, hz, steps, note); };
}

// Each seeded entry has a seed of its own, from 11 to 36; give a new one an unused number to keep
// it so. The names must match those in fightAudioItems exactly, since they are plain strings and
// the compiler cannot catch a mismatch.
std::vector<ClipDef> clipDefs() {
    return {
        {"punch_hit_1", 0.22f, hit(110.0f, 0.7f, 0.6f, 20.0f, 11)},
        {"punch_hit_2", 0.22f, hit(125.0f, 0.7f, 0.6f, 20.0f, 12)},
        // Deeper, longer and with more crack than a punch: the blow that knocks down.
        {"heavy_punch_hit", 0.55f, hit(58.0f, 1.0f, 1.0f, 7.0f, 13)},
        {"kick_hit_1", 0.28f, hit(95.0f, 0.8f, 0.5f, 16.0f, 14)},
        {"kick_hit_2", 0.28f, hit(88.0f, 0.8f, 0.5f, 16.0f, 15)},
        {"ground_punch_hit", 0.3f, hit(70.0f, 0.9f, 0.4f, 14.0f, 16)},
        {"enemy_punch_hit", 0.22f, hit(140.0f, 0.6f, 0.7f, 22.0f, 17)},
        {"enemy_kick_hit", 0.28f, hit(100.0f, 0.7f, 0.6f, 17.0f, 18)},
        {"enemy_heavy_hit", 0.38f, hit(75.0f, 0.95f, 0.7f, 11.0f, 19)},
        {"enemy_slam_hit", 0.6f, hit(50.0f, 1.0f, 0.8f, 7.0f, 20)},
        {"bat_hit", 0.3f, [](float* o, size_t f, int r) { SoundSynth::crack(o, f, r, 0.5f, 21); }},
        {"pipe_hit", 0.4f, [](float* o, size_t f, int r) { SoundSynth::clank(o, f, r, 22); }},
        {"bat_break", 0.6f, [](float* o, size_t f, int r) { SoundSynth::crack(o, f, r, 0.35f, 23); }},
        {"pipe_break", 0.7f, [](float* o, size_t f, int r) { SoundSynth::clank(o, f, r, 24); }},
        {"crate_break", 0.55f, [](float* o, size_t f, int r) { SoundSynth::crack(o, f, r, 0.25f, 25); }},
        {"weapon_swing", 0.3f, [](float* o, size_t f, int r) { SoundSynth::whoosh(o, f, r, 26); }},
        {"defend_hit", 0.35f, [](float* o, size_t f, int r) { SoundSynth::clank(o, f, r, 27); }},
        {"drop", 0.4f, hit(55.0f, 1.0f, 0.3f, 10.0f, 28)},
        {"footstep", 0.12f, hit(160.0f, 0.4f, 0.3f, 35.0f, 29)},
        {"enemy_death", 0.7f, voice(120.0f, 0.55f, 0.25f, 30)},
        {"enemy_ground_punch_hit", 0.3f, hit(65.0f, 0.9f, 0.5f, 14.0f, 31)},
        {"player_hit_voice_1", 0.3f, voice(190.0f, 0.3f, 0.3f, 32)},
        {"player_hit_voice_2", 0.28f, voice(175.0f, 0.25f, 0.35f, 33)},
        {"player_knockdown_voice", 0.55f, voice(170.0f, 0.45f, 0.3f, 34)},
        {"player_death_voice", 0.9f, voice(150.0f, 0.6f, 0.25f, 35)},
        {"player_jump_voice", 0.2f, voice(210.0f, -0.2f, 0.35f, 36)},
        {"health_pickup", 0.45f, chime(660.0f, 2, 0.12f)},
        {"weapon_pickup", 0.35f, chime(440.0f, 1, 0.12f)},
        {"hand_pointer", 0.18f, chime(880.0f, 0, 0.18f)},
        {"button_start", 0.6f, chime(523.0f, 3, 0.12f)},
        {"button_click", 0.1f, chime(990.0f, 0, 0.1f)},
        {"level_music", 9.6f, [](float* o, size_t f, int r) { SoundSynth::music(o, f, r); }},
    };
}

// The defaults describe a plain one-shot sound: full volume, no minimum gap, no loop. The clip
// list is taken by value and moved into the item, so a caller's temporary list is not copied
// again.
AudioItem item(const char* name, std::vector<std::string> clips, float volume = 1.0f, float gap = 0.0f,
               bool loop = false) {
    AudioItem i;
    i.name = name;
    i.clip = std::move(clips);
    i.volume = volume;
    i.MinTimeBetweenCall = gap;
    i.loop = loop;
    return i;
}

// At 60 frames a second 0.04 s is a little over two frames, too short to swallow the next blow of
// a combo.
constexpr float BlowGap = 0.04f;   // s: two blows landing together sound once
constexpr float VoiceGap = 0.25f;  // s: a voice does not stutter

}  // namespace

// Clips already known by name are left alone, so the first registration wins and repeated calls
// are harmless. Changing a table entry therefore has no effect on a clip that is already
// registered in the running world.
void registerFightClips(eng::World& world) {
    auto& audio = eng::AudioSystem::of(world);
    for (const ClipDef& c : clipDefs())
        if (!audio.clip(c.name)) audio.registerClip(c.name, c.seconds, c.make);
}

// The item name is what the game asks for, and the clip names lead to the table above. An item may
// list several clips, as "PunchHit" does with two, and a clip may serve several items:
// "button_start" is used by both "ButtonStart" and "ContinueClick". "Music" is the only looping
// item. Each call builds a new list, so a player can change its own copy without touching
// another's.
std::vector<AudioItem> fightAudioItems() {
    return {
        // Named by the fighting code itself.
        item("Drop", {"drop"}, 0.9f, BlowGap),
        item("FootStep", {"footstep"}, 0.6f, 0.08f),
        item("DefendHit", {"defend_hit"}, 0.8f, BlowGap),
        item("EnemyDeath", {"enemy_death"}, 0.8f),
        item("EnemyGroundPunchHit", {"enemy_ground_punch_hit"}, 0.9f, BlowGap),
        item("ButtonStart", {"button_start"}, 0.8f),
        item("Music", {"level_music"}, 0.6f, 0.0f, true),
        // Named by the fighters' attacks and voices.
        item("PunchHit", {"punch_hit_1", "punch_hit_2"}, 0.9f, BlowGap),
        item("HeavyPunchHit", {"heavy_punch_hit"}, 1.0f, BlowGap),
        item("KickHit", {"kick_hit_1", "kick_hit_2"}, 0.9f, BlowGap),
        item("GroundPunchHit", {"ground_punch_hit"}, 0.9f, BlowGap),
        item("EnemyPunchHit", {"enemy_punch_hit"}, 0.85f, BlowGap),
        item("EnemyKickHit", {"enemy_kick_hit"}, 0.85f, BlowGap),
        item("EnemyHeavyHit", {"enemy_heavy_hit"}, 1.0f, BlowGap),
        item("EnemySlamHit", {"enemy_slam_hit"}, 1.0f, BlowGap),
        item("PlayerHitVoice", {"player_hit_voice_1", "player_hit_voice_2"}, 0.7f, VoiceGap),
        item("PlayerKnockdownVoice", {"player_knockdown_voice"}, 0.8f, VoiceGap),
        item("PlayerDeathVoice", {"player_death_voice"}, 0.9f),
        item("PlayerJumpVoice", {"player_jump_voice"}, 0.6f, VoiceGap),
        // Named by the props and weapons.
        item("BatHit", {"bat_hit"}, 0.9f, BlowGap),
        item("PipeHit", {"pipe_hit"}, 0.9f, BlowGap),
        item("BatBreak", {"bat_break"}, 1.0f),
        item("PipeBreak", {"pipe_break"}, 1.0f),
        item("CrateBreak", {"crate_break"}, 0.9f, BlowGap),
        item("WeaponSwing", {"weapon_swing"}, 0.7f, 0.1f),
        item("HealthPickup", {"health_pickup"}, 0.8f),
        item("WeaponPickup", {"weapon_pickup"}, 0.8f),
        // Named by the HUD and the small fight screens.
        item("HandPointer", {"hand_pointer"}, 0.5f),
        item("PortraitClick", {"button_click"}, 0.6f),
        item("ContinueClick", {"button_start"}, 0.8f),
    };
}

namespace {
// Used for the directly built player and for the template, so the two cannot drift apart. The
// audio source is added first and is already on the object when the player component arrives.
void buildPlayer(eng::GameObject& root) {
    root.addComponent<eng::AudioSource>();
    root.addComponent<AudioPlayer>()->AudioList = fightAudioItems();
}
}  // namespace

AudioPlayer& buildFightAudioPlayer(eng::World& world, eng::GameObject* parent) {
    registerFightClips(world);
    // The batch stays open until the function returns, so the object, its components and its item
    // list are all set up within it.
    eng::World::BuildBatch batch(world);
    eng::GameObject* go = world.createObject("AudioPlayer", parent);
    buildPlayer(*go);
    // The component was added just above by buildPlayer, so the lookup finds it.
    return *go->getComponent<AudioPlayer>();
}

// Creates no player by itself: it stores the build function under a name for later use. The clips
// are registered here because buildPlayer does not do it.
void registerFightAudio(eng::World& world) {
    registerFightClips(world);
    world.resources().registerTemplate("AudioPlayer", buildPlayer);
}

}  // namespace yb::content
