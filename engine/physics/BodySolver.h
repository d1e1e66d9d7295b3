#pragma once
// The PhysicsWorld's bodies in motion: it moves dynamic bodies by their velocity, gravity and
// forces, pushes them out of solids (static colliders and kinematic bodies) and apart from each
// other along the floor plane, and puts bodies at rest to sleep. Contacts are resolved by pushing
// bodies out at the end of each step, without sweeping: a floor or wall should be thicker than a
// body moves in one step (0.2 m at 10 m/s). Every pair is taken in slot order, so a run repeats.
//
// Its caches, each kept only while what it was built from holds: the solids with their
// broadphase along x (rebuilt when a solid moves, comes, goes or changes layer: the solids'
// version) and each collider's near solids. A step's second body-against-body pass is skipped
// when the first pushed nothing and nothing has been pushed since.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsEntries.h"

namespace eng {

class LayerMatrix;
class Transform;

class BodySolver {
public:
    BodySolver(std::vector<ColliderEntry>& colliders, std::vector<BodyEntry>& bodies, const LayerMatrix& layers);

    // The world's parts changed: entries came, went or were renumbered, or bodies were attached.
    void solidsMayHaveChanged() { solidsDirty_ = true; }
    // The layer matrix changed (near solids are gathered by layer).
    void layersChanged() { bumpVersion(); }
    void wake(BodyEntry& be);

    // The step, in this order.
    void integrate(float dt, const Vec3& gravity);
    // Copies each collider's shape, box, layer and trigger flag for the step and counts the
    // solid colliders of each dynamic body; tells how many are triggers, how many of those are
    // on bodies, and whether any trigger flag changed.
    struct TriggerCounts {
        size_t triggers = 0, onBodies = 0;
        bool flagsChanged = false;
    };
    TriggerCounts copyShapes();
    void resolveContacts();

private:
    struct Solid {
        Bounds box;
        int layer;
        int index;  // into the collider entries
    };
    // A solid collider of a dynamic body along x, for the body-against-body sweep.
    struct Mover {
        float minX, maxX, minZ, maxZ;
        int body;  // into the body entries
    };

    void bumpVersion() {
        if (++solidsVersion_ == 0) solidsVersion_ = 1;
    }
    void moveTo(BodyEntry& be, Transform& t, const Vec3& p);
    void gatherSolids();
    void sortSolids();
    void gatherPairable();
    void solidsNear(const Bounds& box, float reach, std::vector<int>& out) const;
    bool nearHolds(const ColliderEntry& e) const;
    static bool nearHoldsAt(const ColliderEntry::Near& near, const Vec3& center);
    void gatherNear(ColliderEntry& e);
    void pushOutOfSolids(BodyEntry& be, ColliderEntry& self);
    void pushAllOutOfSolids();
    bool separateAllDirect();
    bool separateAllSorted();
    void sortMovers();
    void bodiesNear(const BodyEntry& be, int after, float margin, std::vector<int>& out) const;
    bool separateBodies(BodyEntry& a, BodyEntry& b);
    bool separatePair(BodyEntry& a, BodyEntry& b, const ColliderEntry& ea, const ColliderEntry& eb);
    void pushBody(BodyEntry& be, const Vec3& delta, const Vec3& normal);
    void settle(BodyEntry& be);

    std::vector<ColliderEntry>& colliders_;
    std::vector<BodyEntry>& bodies_;
    const LayerMatrix& layers_;

    std::vector<Solid> solids_;   // in slot order
    uint32_t solidsVersion_ = 1;  // goes up when a solid moves, comes, goes or changes layer
    bool solidsDirty_ = true;     // a solid may have changed since solids_ was gathered
    // Solids that are narrow in x sorted by their left edge (positions in solids_), the wide
    // ones (floors) apart.
    std::vector<int> solidsByX_;
    std::vector<float> solidMinX_;
    std::vector<int> wideSolids_;
    float narrowSolidWidth_ = 0.0f;

    std::vector<int> dynamic_;  // this step: body entry positions of the dynamic bodies (listed by integrate)
    // This step: the dynamic bodies with solid colliders, in the same order, with their only
    // solid collider (null for several), for the plain pair loop.
    struct Pairable {
        BodyEntry* body;
        const ColliderEntry* solo;
    };
    std::vector<Pairable> pairable_;
    size_t moverCount_ = 0;     // this step: solid colliders of dynamic bodies
    uint32_t pushes_ = 0;       // pushes this step
    std::vector<Mover> movers_;  // sorted by minX at the start of each body-against-body pass
    std::vector<float> moverMinX_;
    // Per body: how far it has been pushed along x and z (as y) since the sort, all pushes summed;
    // maxDrift_ is the most any body has strayed along either since.
    std::vector<Vec2> shift_;
    float maxDrift_ = 0.0f;
    float moverWidth_ = 0.0f;
    std::vector<int> nearBodies_;
};

}  // namespace eng
