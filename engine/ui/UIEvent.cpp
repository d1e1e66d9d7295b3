/*
 * Supports listeners bound by name: the name is interned in the target's world when binding, and
 * the component is asked to run that operation at each call.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng::ui_detail {

NameId internOn(Component& target, std::string_view name) { return target.world().intern(name); }

void callBound(const Ref<Component>& target, NameId name, const CallArg& arg) {
    Component* c = target.get();
    if (!c) return;
    if (c->call(name, arg)) return;
    c->world().log().warning("UI handler " + c->gameObject().name() + " has no operation named " + c->world().nameOf(name));
}

}  // namespace eng::ui_detail
