#pragma once
// IDamagable: anything a blow can land on (fighters, breakable props). The attack box finds it
// among the components of the object whose collider it overlaps.
namespace yb {

template <class T>
class IDamagable {
public:
    virtual ~IDamagable() = default;
    // A blow lands: called during the frame's updates, from the attacker's hit frame (an
    // animation event) or a consumable's strike, once per target the blow's box overlaps.
    // `d.inflictor` may be empty (the attacker was destroyed, or nobody struck); the sound and
    // animation trigger names in `d` may be empty too. The receiver decides whether it counts
    // (states that cannot be hit, a block, a hit too soon after the last); it may destroy itself.
    virtual void Hit(const T& d) = 0;
};

}  // namespace yb
