#pragma once
// Recycling of pooled templates' instances (see ObjectPool): a freshly built instance is adopted
// into its template's pool, a destroyed one is parked there instead of freed, and the next
// instantiate hands a parked one back placed and re-activated.
#include <string_view>

#include "engine/core/ObjectPool.h"
#include "engine/math/Math.h"

namespace eng {

class GameObject;
class World;

class InstancePools {
public:
    explicit InstancePools(World& world) : world_(world) {}

    void adopt(GameObject& root, ObjectPool& pool);
    // false: the tree no longer matches its template, destroy it for real.
    bool park(GameObject& root);
    GameObject* unpark(ObjectPool& pool, std::string_view name, const Vec3& position, const Quat& rotation,
                       GameObject* parent);
    // Destroys the parked instances at the end of the frame.
    void dropParked(ObjectPool& pool);

private:
    World& world_;
};

}  // namespace eng
