#pragma once
// The player's fighters: what content/data/players.json says about each one (look, health,
// speeds, attack chains and their clip timings), the animator controller built from it, and the
// object templates ("Player", "PlayerStriker", "PlayerBruiser") the spawn point instantiates.
#include <memory>
#include <string>
#include <vector>

#include "content/fighters/FighterBuild.h"
#include "game/fighting/health/DamageObject.h"

namespace eng {
class World;
class GameObject;
class AnimatorController;
}  // namespace eng

namespace yb::content {

// One attack of a fighter: the record the combat uses, plus where its clip shows the blow.
struct PlayerAttackSpec {
    DamageObject damage;
    float impact = 0.15f;  // s into the clip: the blow lands (Check4Hit)
};

struct PlayerFighterSpec {
    std::string templateName = "Player";
    std::string displayName = "Brawler";
    std::string portrait = "PortraitBrawler";
    FighterLook look{{0.15f, 0.45f, 0.95f, 1.0f}, {0.93f, 0.74f, 0.6f, 1.0f}, {0.9f, 0.9f, 0.92f, 1.0f},
                     {0.2f, 0.22f, 0.3f, 1.0f}};

    int hp = 40;
    float walkSpeed = 3.0f;
    float ZSpeed = 1.5f;
    float JumpForce = 8.0f;
    float AirAcceleration = 3.0f;
    float AirMaxSpeed = 3.0f;
    float hitZRange = 2.0f;
    float hitRecoveryTime = 0.4f;
    float hitThreshold = 0.2f;
    int knockdownHitCount = 3;
    float KnockdownTimeout = 0.6f;
    float KnockdownStandUpTime = 0.8f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float GroundAttackDistance = 1.5f;

    std::string hitVoiceSFX = "PlayerHitVoice";
    std::string knockdownVoiceSFX = "PlayerKnockdownVoice";
    std::string DeathVoiceSFX = "PlayerDeathVoice";
    std::string defenceHitSFX = "DefendHit";
    std::string jumpUpVoice = "PlayerJumpVoice";
    std::string jumpLandVoice;

    std::vector<PlayerAttackSpec> punches;
    std::vector<PlayerAttackSpec> kicks;
    PlayerAttackSpec jumpKick;
    PlayerAttackSpec groundPunch;
    PlayerAttackSpec groundKick;
};

// The swing every weapon uses: its clip and the moment it connects.
inline constexpr const char* WeaponSwingTrigger = "WeaponSwing";
inline constexpr float WeaponSwingImpact = 0.22f;  // s into the clip
inline constexpr float WeaponSwingClip = 0.6f;     // s

// A complete, playable fighter with nothing read from data.
PlayerFighterSpec defaultPlayerFighter();
// Every fighter of content/data/players.json (the default fighter when the file is missing).
std::vector<PlayerFighterSpec> loadPlayerFighters(eng::World& world);
// The animation states, clips with their events, and transitions of this fighter.
std::shared_ptr<eng::AnimatorController> buildPlayerAnimator(const PlayerFighterSpec& spec);
// Turns `root` into a playable fighter: body, capsule, health, state, movement, combat, model.
void buildPlayerFighter(eng::GameObject& root, const PlayerFighterSpec& spec);
// Registers one template per fighter of the data file, "InputManager", and the arena props of
// Pickups.h when they are not registered yet.
void registerPlayerTemplates(eng::World& world);

}  // namespace yb::content
