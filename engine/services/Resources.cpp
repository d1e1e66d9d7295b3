/*
 * Finds text resources in memory or on disk, and builds object trees from registered templates.
 * Text lookups remember their disk results. Templates are looked up by name, and a pooled one
 * first hands out a parked instance and builds only when none waits. Pools are shared with the
 * World, which does the parking and unparking.
 */
#include "engine/services/Resources.h"

#include "engine/core/World.h"
#include "engine/services/PlainFile.h"

namespace eng {

std::optional<std::string> Resources::loadText(std::string_view name) const {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    if (textRoot_.empty()) return std::nullopt;
    if (auto it = fromDisk_.find(name); it != fromDisk_.end()) return it->second;
    // A miss is stored as well, so an absent resource costs one search, until setTextRoot clears
    // the results.
    return fromDisk_.emplace(std::string(name), readFromDisk(name)).first->second;
}

std::optional<std::string> Resources::readFromDisk(std::string_view name) const {
    std::filesystem::path base = textRoot_ / std::filesystem::path(std::string(name));
    std::error_code ec;
    std::filesystem::path dir = base.parent_path();
    std::string stem = base.filename().string();
    if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
    std::filesystem::path found;
    // An exact file name wins over a match by stem. Otherwise "MissionsMeta/Missions" finds
    // Missions.json in the MissionsMeta folder; should several extensions fit, the folder's
    // unspecified listing order decides.
    if (std::filesystem::is_regular_file(base, ec)) found = base;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!found.empty()) break;
        if (entry.is_regular_file() && entry.path().stem().string() == stem) found = entry.path();
    }
    if (found.empty()) return std::nullopt;
    return readPlainFile(found);
}

void Resources::registerTemplate(std::string name, TemplateBuilder builder) {
    define(std::move(name), std::move(builder), false);
}

void Resources::registerPooledTemplate(std::string name, TemplateBuilder builder) {
    define(std::move(name), std::move(builder), true);
}

void Resources::define(std::string name, TemplateBuilder builder, bool pooled) {
    Entry& e = templates_[std::move(name)];
    if (e.pool) {  // instances of the old definition are not handed out again
        world_.pools_.dropParked(*e.pool);
        // The retired pool stays in pools_, as live instances may still point at it; only the
        // template lets go of it.
        e.pool->retired = true;
        e.pool = nullptr;
    }
    e.builder = std::move(builder);
    // The pool lives on the heap, so this pointer holds when the vector grows.
    if (pooled) e.pool = pools_.emplace_back(std::make_unique<ObjectPool>()).get();
}

size_t Resources::parkedCount(std::string_view name) const {
    auto it = templates_.find(name);
    return it != templates_.end() && it->second.pool ? it->second.pool->parked.size() : 0;
}

GameObject* Resources::instantiate(const Template& t, const Vec3& position, const Quat& rotation, GameObject* parent) {
    return instantiate(std::string_view(t.name), position, rotation, parent);
}

GameObject* Resources::instantiate(std::string_view name, const Vec3& position, const Quat& rotation, GameObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        world_.log().error("Resources: no template named '" + std::string(name) + "'");
        return nullptr;
    }
    Entry& e = it->second;
    if (e.pool && !e.pool->parked.empty()) return world_.pools_.unpark(*e.pool, it->first, position, rotation, parent);
    return build(e, name, position, rotation, parent);
}

GameObject* Resources::build(Entry& e, std::string_view name, const Vec3& position, const Quat& rotation,
                             GameObject* parent) {
    // Declared first so that it ends last, after the builder has run and the pool has adopted the
    // root.
    World::BuildBatch batch(world_);
    GameObject* root = world_.createObject(std::string(name), parent);
    // Placed before the builder runs, so the builder already sees the final position and rotation.
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    e.builder(*root);
    if (e.pool) world_.pools_.adopt(*root, *e.pool);
    return root;
}

void Resources::prepare(std::string_view name, size_t count) {
    auto it = templates_.find(name);
    if (it == templates_.end() || !it->second.pool) return;
    Entry& e = it->second;
    while (e.pool->parked.size() < count) {
        // Calls build directly, because instantiate would take back an instance parked a moment
        // ago and the count would never grow.
        GameObject* root = build(e, name, Vec3(0.0f), Quat(1, 0, 0, 0), nullptr);
        if (!world_.pools_.park(*root)) {  // a builder that changes what it builds: nothing to keep
            // Leaving here also keeps the loop from building forever, as a refused root adds
            // nothing to the parked count.
            world_.destroy(root);
            return;
        }
    }
}

}  // namespace eng
