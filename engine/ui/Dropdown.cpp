/*
 * Keeps a chosen index into the options, mirrors it in the caption, and builds the open list out
 * of ordinary UI objects. show() creates a blocker and a list under the root canvas; a click on a
 * row goes through choose(), which closes the list and then sets the value. Value changes by index
 * pass through set(), which clamps, refreshes the caption and notifies. The two object references
 * double as the open or closed state, so hide() has to clear them.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
constexpr Vec4 ListColor{0.12f, 0.12f, 0.14f, 0.95f};
constexpr Vec4 ItemColor{0.22f, 0.22f, 0.26f, 1.0f};
constexpr Vec4 ChosenItemColor{0.35f, 0.45f, 0.75f, 1.0f};
constexpr Vec4 ItemTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float ItemTextPadding = 10.0f;  // canvas units left of each option's text

// A rectangle under the root canvas placed by canvas coordinates: anchored at the canvas's
// lower-left corner, so anchoredPosition is the point on the canvas.
RectTransform* placeOnCanvas(GameObject& go, Vec2 canvasPoint, Vec2 pivot, Vec2 size) {
    auto* rt = go.addComponent<RectTransform>();
    rt->setAnchors(Vec2(0.0f), Vec2(0.0f));
    rt->pivot = pivot;
    rt->anchoredPosition = canvasPoint;
    rt->sizeDelta = size;
    return rt;
}
}  // namespace

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::set(int v, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // std::clamp needs a range that is not reversed, so an empty list is handled apart and gives
    // 0. With three options, 7 becomes 2, and listeners stay silent if the value was 2 already.
    const int next = last < 0 ? 0 : std::clamp(v, 0, last);
    const bool changed = next != value_;
    value_ = next;
    refreshShownValue();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    // The chosen index is left alone, so after clearOptions() the first text added here becomes
    // the shown option.
    for (const auto& t : texts) options.push_back({t, {}});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options.clear();
    // Written directly rather than through set(), so clearing does not notify listeners.
    value_ = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // The options are public and may have shrunk since the value was set; an index past the end
    // blanks the caption instead of reading outside the vector.
    const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (Text* t = captionText.get()) t->text = has ? options[static_cast<size_t>(value_)].text : std::string();
    if (Image* i = captionImage.get()) i->sprite = has ? options[static_cast<size_t>(value_)].sprite : std::string();
}

void Dropdown::onPointerClick(const PointerEventData&) {
    if (!isInteractable()) return;
    if (isExpanded()) hide();
    else show();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list and blocker hang under the root canvas, not under the dropdown, so they would stay
    // on screen if it were disabled without closing them.
    hide();
}

// The list goes on top of everything in the root canvas (below the dropdown or above it), below it a transparent blocker over
// the whole canvas that closes the list when pressed anywhere else.
void Dropdown::show() {
    if (isExpanded() || options.empty()) return;
    auto* self = getComponent<RectTransform>();
    auto* canvasRt = self ? self->rootCanvas() : nullptr;
    // Without a RectTransform below a root canvas there is nowhere to put the list, so it stays
    // closed.
    if (!canvasRt) return;
    GameObject& root = canvasRt->gameObject();
    World& w = world();

    GameObject* blocker = w.createObject("Blocker", &root);
    auto* brt = blocker->addComponent<RectTransform>();
    brt->stretchToFill();
    // Zero alpha makes the image invisible, but hit testing does not look at a graphic's colour,
    // so it can still take the click meant to close the list.
    blocker->addComponent<Image>()->color = Vec4(0.0f);
    blocker->addComponent<Button>()->onClick.addListener([this] { hide(); });
    blocker_ = blocker;

    const Rect r = self->canvasRect();
    const float rowHeight = itemHeight > 0.0f ? itemHeight : r.height;
    // Three options in a dropdown 40 units high, with itemHeight 0, make a list of 120.
    const float listHeight = rowHeight * static_cast<float>(options.size());
    // Below the dropdown, or above it when the canvas ends first.
    const bool above = r.y < listHeight && r.y + r.height + listHeight <= Canvas::ReferenceHeight;
    GameObject* list = w.createObject("Dropdown List", &root);
    if (above) placeOnCanvas(*list, {r.x, r.y + r.height}, {0.0f, 0.0f}, {r.width, listHeight});
    else placeOnCanvas(*list, {r.x, r.y}, {0.0f, 1.0f}, {r.width, listHeight});
    list->addComponent<Image>()->color = ListColor;
    list_ = list;

    const int fontSize = captionText ? captionText->fontSize : static_cast<int>(rowHeight * 0.5f);
    // Rows are built once per opening: options edited while the list is open show up in it only
    // after it is reopened.
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = w.createObject("Item " + std::to_string(i), list);
        auto* irt = item->addComponent<RectTransform>();
        irt->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        irt->pivot = {0.5f, 1.0f};
        irt->sizeDelta = {0.0f, rowHeight};
        // Rows hang from the list's top edge and y points up, so with rows of 40 the third one
        // sits at -80.
        irt->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(i)};
        item->addComponent<Image>()->color = static_cast<int>(i) == value_ ? ChosenItemColor : ItemColor;
        const int index = static_cast<int>(i);
        item->addComponent<Button>()->onClick.addListener([this, index] { choose(index); });

        GameObject* label = w.createObject("Item Label", item);
        auto* lrt = label->addComponent<RectTransform>();
        lrt->stretchToFill();
        lrt->setOffsetMin({ItemTextPadding, 0.0f});
        auto* text = label->addComponent<Text>(options[i].text);
        text->fontSize = fontSize;
        text->alignment = TextAnchor::MiddleLeft;
        text->color = ItemTextColor;
    }
}

void Dropdown::hide() {
    // Does nothing when the list is already closed, which lets onDisable() and choose() call it
    // without asking.
    if (GameObject* l = list_.get()) world().destroy(l);
    if (GameObject* b = blocker_.get()) world().destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::choose(int index) {
    // Closing first means that onValueChanged listeners already see the dropdown collapsed.
    // Picking the current option just closes the list.
    hide();
    setValue(index);
}

}  // namespace eng
