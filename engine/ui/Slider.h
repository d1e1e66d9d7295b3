#pragma once
// Slider: a value between minValue and maxValue, set from code or by pressing and dragging
// along the slider's rectangle. The fill and handle rectangles follow the value.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    UIEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or whole numbers clamps (and rounds) the value again, notifying.
    void setRange(float minValue, float maxValue);
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to the range (rounded with whole numbers); notifies only when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(const PointerEventData& e) override;
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void awake() override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void valueFromPointer(const PointerEventData& e);
    void updateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace eng
