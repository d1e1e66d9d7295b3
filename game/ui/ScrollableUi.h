#pragma once
// ScrollableUi: lays out a row or a column of equal list entries inside a scrollable area. It
// sizes its own rectangle (the list container) for the entries and their gaps, centres it in its
// parent (the visible area) and creates the entries from a template, one after the other.
// Earlier entries stay: a second build adds a second set.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Resources.h"

namespace yb {

class ScrollableUi : public eng::Component {
public:
    eng::Template UiTemplate;
    int itemCount = 0;
    int Gap = 0;  // layout units between neighbouring entries

    // "horizontal" builds a row, "vertical" a column, with the stored count and template.
    void ScrollView(const std::string& action);
    void HorizontalScrollar(int itemsCount, const eng::Template& templ);
    void VerticalScrollar(int itemsCount, const eng::Template& templ);

protected:
    void registerCalls() override;

private:
    float templateSize(int axis);
    eng::GameObject* makeEntry(int i);
};

}  // namespace yb
