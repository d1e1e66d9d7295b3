/*
 * Combines the groups on an object and its ancestors by climbing the parent chain afresh on each
 * query, with nothing cached. Alphas multiply, while a single false flag settles the other two
 * queries.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace eng {

void CanvasGroup::setAlpha(float a) { alpha = math::clamp01(a); }

namespace {

// Visits the enabled groups from `go` upwards until one ignores its parents; `visit` returns
// false to stop early.
template <class F>
void forEachGroup(const GameObject& go, F visit) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        auto* g = t->gameObject().getComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignoreParentGroups does not end the
        // climb either.
        if (!g || !g->enabled()) continue;
        if (!visit(*g) || g->ignoreParentGroups) return;
    }
}

}  // namespace

float CanvasGroup::effectiveAlpha(const GameObject& go) {
    float a = 1.0f;
    // Clamped here as well, since alpha is public and can be set without setAlpha(). Nested groups
    // of 0.5 and 0.4 give 0.2.
    forEachGroup(go, [&](const CanvasGroup& g) { a *= math::clamp01(g.alpha); return true; });
    return a;
}

bool CanvasGroup::effectiveInteractable(const GameObject& go) {
    bool ok = true;
    forEachGroup(go, [&](const CanvasGroup& g) { ok = g.interactable; return ok; });
    return ok;
}

bool CanvasGroup::effectiveBlocksRaycasts(const GameObject& go) {
    bool ok = true;
    forEachGroup(go, [&](const CanvasGroup& g) { ok = g.blocksRaycasts; return ok; });
    return ok;
}

}  // namespace eng
