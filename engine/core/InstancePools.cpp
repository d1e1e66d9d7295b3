#include "engine/core/InstancePools.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace eng {

void InstancePools::adopt(GameObject& root, ObjectPool& pool) {
    root.pool_ = &pool;
    if (pool.objects) return;  // the first instance tells the template's tree
    std::vector<GameObject*> tree;
    tree.swap(world_.destroyTree_);
    world_.gatherTree(root, tree);
    pool.objects = tree.size();
    pool.components = 0;
    for (GameObject* g : tree) pool.components += g->components_.size();
    pool.scale = root.transform_.localScale_;
    pool.active = root.activeSelf_;
    world_.destroyTree_.swap(tree);
}

// At the deferred-destroy point, in place of destroyNow: the instance goes inactive as on a
// destroy (onDisable children first, routines and scheduled calls stopped), leaves its parent,
// and every object and component in it takes a new handle, so each Ref to them reads empty.
bool InstancePools::park(GameObject& root) {
    ObjectPool& pool = *root.pool_;
    if (pool.retired) return false;
    root.activeSelf_ = false;
    Transform* parent = root.transform_.parent_;
    world_.refreshActive(root, parent ? parent->owner_->activeInHierarchy_ : true);
    std::vector<GameObject*> tree;
    tree.swap(world_.destroyTree_);
    world_.gatherTree(root, tree);
    size_t components = 0;
    for (GameObject* g : tree) components += g->components_.size();
    const bool fits = tree.size() == pool.objects && components == pool.components;
    if (fits) {
        for (GameObject* g : tree) {
            for (auto& c : g->components_) {
                world_.routines_.stopAllOf(*c);  // those of a component disabled on its own ran on
                world_.invocations_.cancel(*c, 0);
                c->destroying_ = false;
                c->startQueued_ = false;  // its old place in the start list is void
                world_.freeSlot(c->handle_);
                world_.allocSlot(c.get());
            }
            g->destroying_ = false;
            g->parked_ = true;
            world_.freeSlot(g->handle_);
            world_.allocSlot(g);
        }
        if (parent) {
            std::erase(parent->children_, &root.transform_);
            root.transform_.parent_ = nullptr;
            root.transform_.changed();
        }
        pool.parked.push_back(&root);
    }
    world_.destroyTree_.swap(tree);
    return fits;
}

// The newest parked instance, placed and re-activated like a fresh one: it joins the scene
// being built or the active one, its root takes the template's name, built scale and active
// flag, and its components get onEnable (after the open build batch, if any). Components of
// pooled templates set the rest of their state afresh in onEnable.
GameObject* InstancePools::unpark(ObjectPool& pool, std::string_view name, const Vec3& position, const Quat& rotation,
                          GameObject* parent) {
    GameObject* root = pool.parked.back();
    pool.parked.pop_back();
    world_.setParkedOfTree(root->transform_, false);
    world_.setSceneOfTree(root->transform_, world_.creationSceneId());
    root->name_.assign(name);
    root->transform_.setLocalScale(pool.scale);
    if (parent) root->transform_.setParent(&parent->transform_, false);
    root->transform_.setPosition(position);
    root->transform_.setRotation(rotation);
    root->setActive(pool.active);
    return root;
}

void InstancePools::dropParked(ObjectPool& pool) {
    for (GameObject* go : pool.parked) {
        go->pool_ = nullptr;  // destroyed for real at the end of the frame
        world_.requestDestroy(go, 0.0f);
    }
    pool.parked.clear();
}

}  // namespace eng
