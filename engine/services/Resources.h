#pragma once
// Resources: object templates registered by name, and the shipped text resources under
// content/resources/, found by name without extension ("MissionsMeta/Missions").
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/math/Math.h"

namespace eng {

class World;
class GameObject;

// A field that holds "an object template" holds one of these: a name the registry knows.
struct Template {
    std::string name;
    bool valid() const { return !name.empty(); }
};

using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
public:
    explicit Resources(World& world) : world_(world) {}

    void setTextRoot(std::filesystem::path root) {
        textRoot_ = std::move(root);
        fromDisk_.clear();
    }
    const std::filesystem::path& textRoot() const { return textRoot_; }
    // The text of the resource `name` (any extension), or nullopt when there is none. Shipped
    // texts do not change during a run, so each is looked up and read from disk once.
    std::optional<std::string> loadText(std::string_view name) const;
    // Text registered in memory wins over files (tests, generated content).
    void setText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

    void registerTemplate(std::string name, TemplateBuilder builder);
    // A template whose instances are recycled: destroying one parks it, and instantiate hands a
    // parked one back (new handles, placed, re-activated) before building another. For
    // short-lived objects made many times a second; their components re-arm in onEnable.
    void registerPooledTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }
    size_t parkedCount(std::string_view name) const;  // instances of a pooled template waiting
    // Builds instances of the pooled template `name` and parks them until `count` wait. Done
    // while a scene loads, so that its busiest moment finds them ready instead of building.
    void prepare(std::string_view name, size_t count);
    // Builds the template's object tree (awake and onEnable run once it is complete); null and
    // an error line for an unknown name.
    GameObject* instantiate(const Template& t, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = Quat(1, 0, 0, 0), GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view name, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = Quat(1, 0, 0, 0), GameObject* parent = nullptr);

private:
    struct Entry {
        TemplateBuilder builder;
        ObjectPool* pool = nullptr;  // pooled templates only
    };
    std::optional<std::string> readFromDisk(std::string_view name) const;
    void define(std::string name, TemplateBuilder builder, bool pooled);
    GameObject* build(Entry& e, std::string_view name, const Vec3& position, const Quat& rotation, GameObject* parent);

    World& world_;
    std::filesystem::path textRoot_;
    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> fromDisk_;
    std::map<std::string, Entry, std::less<>> templates_;
    // Every pool ever made, kept as long as the World: live instances point at theirs.
    std::vector<std::unique_ptr<ObjectPool>> pools_;
};

}  // namespace eng
