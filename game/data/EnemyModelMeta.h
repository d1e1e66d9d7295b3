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

    std::string modelMetaId;
    std::string modelName;  // name of the enemy's object template
    int32_t health = 0;
    float damage = 0.0f;
    float speed = 0.0f;
    float attackTime = 0.0f;  // seconds
    float hitFactor = 0.0f;
    float fireRate = 0.0f;
    float delayTime = 0.0f;  // seconds
};

}  // namespace yb
