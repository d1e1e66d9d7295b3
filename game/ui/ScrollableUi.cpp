/*
 * Builds a row or a column of entries from a template. Both builders measure the template on a
 * throwaway copy, size this object to hold all entries and their gaps, and then move a cursor
 * along it, placing one entry per step as a child. Positions are centres measured from the
 * container's middle, which assumes centred anchors and pivots on the entries. Without a
 * RectTransform on both this object and its parent, nothing is built.
 */
#include "game/ui/ScrollableUi.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace yb {

namespace {
eng::RectTransform* parentRectOf(const eng::GameObject& go) {
    const eng::Transform* p = go.transform().parent();
    return p ? p->gameObject().getComponent<eng::RectTransform>() : nullptr;
}
}  // namespace

void ScrollableUi::registerCalls() { bindString("ScrollView", &ScrollableUi::ScrollView); }

void ScrollableUi::ScrollView(const std::string& action) {
    // The members themselves are passed here, so the builder's first two assignments change
    // nothing on this path.
    if (action == "horizontal") HorizontalScrollar(itemCount, UiTemplate);
    else if (action == "vertical") VerticalScrollar(itemCount, UiTemplate);
}

// The template's width (axis 0) or height (axis 1), measured on a copy it is built into.
float ScrollableUi::templateSize(int axis) {
    eng::GameObject* probe = world().resources().instantiate(UiTemplate);
    // A failed copy measures 0, and the container's length then consists of gaps only.
    if (!probe) return 0.0f;
    const auto* r = probe->getComponent<eng::RectTransform>();
    const float size = r ? (axis == 0 ? r->width() : r->height()) : 0.0f;
    // Hidden at once, so the probe does not show even if the destruction takes effect later.
    probe->setActive(false);
    world().destroy(probe);
    return size;
}

eng::GameObject* ScrollableUi::makeEntry(int i) {
    eng::GameObject* entry = world().resources().instantiate(UiTemplate, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), &gameObject());
    if (!entry) return nullptr;
    entry->setName(gameObject().name() + " item at (" + std::to_string(i) + ")");
    entry->transform().setLocalScale(eng::Vec3(1.0f));
    return entry;
}

void ScrollableUi::HorizontalScrollar(int itemsCount, const eng::Template& templ) {
    itemCount = itemsCount;
    // Must be stored before the measuring and the loop, because templateSize and makeEntry read
    // the member and not the parameter.
    UiTemplate = templ;
    auto* own = getComponent<eng::RectTransform>();
    const eng::RectTransform* parent = parentRectOf(gameObject());
    if (!own || !parent) return;
    const float P = parent->width();
    const float W = templateSize(0);
    // A gap is counted after every entry, the last one too. For example, 5 entries of 100 with a
    // Gap of 10 give 550.
    const float T = W * static_cast<float>(itemCount) + static_cast<float>(itemCount * Gap);
    world().log().info("ScrollableUi row: template " + std::to_string(W) + ", parent " + std::to_string(P) + ", length " + std::to_string(T));
    own->setOffsetMin({-T / 2.0f, own->offsetMin().y});
    own->setOffsetMax({T / 2.0f, own->offsetMax().y});
    own->anchoredPosition = {(P - T) / 2.0f, 0.0f};
    // With W = 100 and T = 550 the first centre is 50 - 275 = -225, half an entry in from the left
    // edge; with a Gap of 10 the next is at -115.
    float x = W / 2.0f - T / 2.0f;
    for (int i = 0; i < itemCount; ++i) {
        eng::GameObject* entry = makeEntry(i);
        auto* r = entry ? entry->getComponent<eng::RectTransform>() : nullptr;
        // A skipped entry does not move the cursor, so the next one takes its place and no hole is
        // left.
        if (!r) continue;
        const float w = r->width();
        r->anchoredPosition = {x, 0.0f};
        world().log().info("ScrollableUi entry " + std::to_string(i) + ": width " + std::to_string(w) + " at " + std::to_string(x));
        x += w + static_cast<float>(Gap);
    }
}

void ScrollableUi::VerticalScrollar(int itemsCount, const eng::Template& templ) {
    itemCount = itemsCount;
    UiTemplate = templ;
    auto* own = getComponent<eng::RectTransform>();
    const eng::RectTransform* parent = parentRectOf(gameObject());
    if (!own || !parent) return;
    const float P = parent->height();
    const float H = templateSize(1);
    const float T = H * static_cast<float>(itemCount) + static_cast<float>(itemCount * Gap);
    own->setOffsetMin({own->offsetMin().x, -T / 2.0f});
    own->setOffsetMax({own->offsetMax().x, T / 2.0f});
    // Read back from the rect instead of using T, so the steps below go by the height the
    // container really has, whatever its anchors add.
    const float Hc = own->height();
    world().log().info("ScrollableUi column: template " + std::to_string(H) + ", parent " + std::to_string(P) + ", container " + std::to_string(Hc));
    // P = 400 and Hc = 1000 give -300. With centred anchors and pivot the top edge is then at -300
    // + 500 = 200, level with the parent's top, so the column opens on its first entry.
    own->anchoredPosition = {0.0f, (P - Hc) / 2.0f};
    // y grows upwards, so the cursor starts half an entry below the top edge and is lowered after
    // each entry.
    float y = Hc / 2.0f - H / 2.0f;
    for (int i = 0; i < itemCount; ++i) {
        eng::GameObject* entry = makeEntry(i);
        auto* r = entry ? entry->getComponent<eng::RectTransform>() : nullptr;
        if (!r) continue;
        const float h = r->height();
        r->anchoredPosition = {0.0f, y};
        world().log().info("ScrollableUi entry " + std::to_string(i) + ": height " + std::to_string(h) + " at " + std::to_string(y));
        y -= h + static_cast<float>(Gap);
    }
}

}  // namespace yb
