#pragma once
// Resources: object templates registered by name, and the shipped text resources under
// content/resources/, found by name without extension ("MissionsMeta/Missions").
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
    bool hasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }
    // Builds the template's object tree (awake and onEnable run once it is complete); null and
    // an error line for an unknown name.
    GameObject* instantiate(const Template& t, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = Quat(1, 0, 0, 0), GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view name, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = Quat(1, 0, 0, 0), GameObject* parent = nullptr);

private:
    std::optional<std::string> readFromDisk(std::string_view name) const;

    World& world_;
    std::filesystem::path textRoot_;
    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> fromDisk_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace eng
