#pragma once
// Base of everything the World hands out handles for (game objects and components).
#include <cstdint>
#include <vector>

namespace eng {

class World;
class Object;

// An index into the World's slot table plus the slot's version when the handle was taken,
// so a handle to a destroyed object never reaches whatever reuses the slot. Index 0 is null.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t version = 0;
    bool operator==(const ObjectHandle&) const = default;
};

// The World's table from handles to live objects, readable without the World itself so that
// Ref can check its target inline.
struct SlotTable {
    struct Slot {
        Object* ptr = nullptr;
        uint32_t version = 1;
    };
    std::vector<Slot> slots;

    Object* resolve(ObjectHandle h) const {
        if (h.index == 0 || h.index >= slots.size()) return nullptr;
        const Slot& s = slots[h.index];
        return s.version == h.version ? s.ptr : nullptr;
    }
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    World& world() const { return *world_; }
    ObjectHandle handle() const { return handle_; }
    const SlotTable* slotTable() const { return slotTable_; }
    // True from the moment destruction was requested (it completes at the end of the frame).
    bool isDestroying() const { return destroying_; }

private:
    friend class World;
    friend class InstancePools;
    World* world_ = nullptr;
    const SlotTable* slotTable_ = nullptr;
    ObjectHandle handle_{};
    bool destroying_ = false;
};

}  // namespace eng
