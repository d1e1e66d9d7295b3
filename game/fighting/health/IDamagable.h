#pragma once
// IDamagable: anything a blow can land on (fighters, breakable props). The attack box finds it
// among the components of the object whose collider it overlaps.
namespace yb {

template <class T>
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit(const T& d) = 0;
};

}  // namespace yb
