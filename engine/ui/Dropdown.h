#pragma once
// Dropdown: a choice among text options. A click opens the option list on top of everything
// (with a screen-wide blocker that closes it); choosing an option sets the value.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Text;
class Image;

struct DropdownOption {
    std::string text;
    std::string sprite;
};

class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<DropdownOption> options;
    Ref<Text> captionText;    // shows the chosen option's text
    Ref<Image> captionImage;  // shows the chosen option's sprite
    float itemHeight = 0.0f;  // canvas units of one row of the open list; 0: the dropdown's height
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; notifies only when the value changes.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();
    // Shows the chosen option in the caption (after the options were edited).
    void refreshShownValue();

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (rows are its children named "Item 0", "Item 1", ...), if any.
    GameObject* listObject() const { return list_.get(); }

    void onPointerClick(const PointerEventData& e) override;
    void onDisable() override;

private:
    void set(int v, bool notify);
    void choose(int index);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace eng
