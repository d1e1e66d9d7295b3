#pragma once
// Base of everything the World hands out handles for (game objects and components).
#include <cstdint>

namespace eng {

class World;

// An index into the World's slot table plus the slot's version when the handle was taken,
// so a handle to a destroyed object never reaches whatever reuses the slot. Index 0 is null.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t version = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    World& world() const { return *world_; }
    ObjectHandle handle() const { return handle_; }
    // True from the moment destruction was requested (it completes at the end of the frame).
    bool isDestroying() const { return destroying_; }

private:
    friend class World;
    World* world_ = nullptr;
    ObjectHandle handle_{};
    bool destroying_ = false;
};

}  // namespace eng
