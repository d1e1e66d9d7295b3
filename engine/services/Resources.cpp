#include "engine/services/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/World.h"

namespace eng {

std::optional<std::string> Resources::loadText(std::string_view name) const {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    if (textRoot_.empty()) return std::nullopt;
    if (auto it = fromDisk_.find(name); it != fromDisk_.end()) return it->second;
    return fromDisk_.emplace(std::string(name), readFromDisk(name)).first->second;
}

std::optional<std::string> Resources::readFromDisk(std::string_view name) const {
    std::filesystem::path base = textRoot_ / std::filesystem::path(std::string(name));
    std::error_code ec;
    std::filesystem::path dir = base.parent_path();
    std::string stem = base.filename().string();
    if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
    std::filesystem::path found;
    if (std::filesystem::is_regular_file(base, ec)) found = base;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!found.empty()) break;
        if (entry.is_regular_file() && entry.path().stem().string() == stem) found = entry.path();
    }
    if (found.empty()) return std::nullopt;
    std::ifstream in(found, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Resources::registerTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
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
    World::BuildBatch batch(world_);
    GameObject* root = world_.createObject(std::string(name), parent);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    it->second(*root);
    return root;
}

}  // namespace eng
