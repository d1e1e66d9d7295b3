#pragma once
// EnemyModelMeta: one enemy model of the missions file (which object template to use and the
// fighter's health, damage, speed and timings).
#include <cstdint>
#include <string>

#include "game/data/ZRMap.h"

namespace eng {
class Log;
}

namespace yb {

class EnemyModelMeta {
public:
    // The stand-in model used when a group names none.
    EnemyModelMeta();
    // Starts from zero values and takes the keys present; null map: one log line, zero values.
    EnemyModelMeta(const ZRMap* map, eng::Log& log);

    void CopyMeta(const EnemyModelMeta& meta) { *this = meta; }

    std::string modelMetaId;  // "0" thug, "1" blocker, "2" heavy hitter in the shipped file
    std::string modelName;    // name of the enemy's object template
    int32_t health = 0;       // hit points
    float damage = 0.0f;      // hit points taken by a blow that lands
    float speed = 0.0f;       // walking speed, a factor of the template's own
    float attackTime = 0.0f;  // seconds between two attacks
    float hitFactor = 0.0f;   // knock-back of its blows, a factor
    float fireRate = 0.0f;    // blows in one attack chain (rounded down)
    float delayTime = 0.0f;   // seconds before it first closes in
};

}  // namespace yb
