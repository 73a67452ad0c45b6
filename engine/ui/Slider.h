#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A value between minValue and maxValue, set by code or by the pointer: pressing or dragging with the
// left button puts the value where the pointer is across the slider's own rectangle, left to right.
// The value always lies in the range (a range given backwards is taken in order) and is rounded
// (halves away from zero) when wholeNumbers is set; changing the range moves it into the new one.
// Every change raises onValueChanged, then the persistent calls, which may pass on the new value; the
// WithoutNotify setter raises neither. Selected, left and right step it down and up (by 1 with whole
// numbers, else by a tenth of the range); up and down move the selection on.
// The optional fill and handle rectangles follow the value: the fill's right anchor and both of the
// handle's horizontal anchors sit at the normalised value.
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    Event<float> onValueChanged;
    PersistentListeners persistentCalls = PersistentListeners::Passing<float>();
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    float MinValue() const { return _minValue; }
    void SetMinValue(float minValue);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return Constrain(_value); }
    // A value that is not a number is ignored, and so are range ends that are not finite.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the way from minValue to maxValue; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnEnable() override {
        Selectable::OnEnable();
        UpdateVisuals();
    }
    void OnMove(MoveDirection direction) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // The knob follows the pointer from its first move.
    bool UsesDragThreshold() const override { return false; }

    static void Describe(data::Fields<Slider>& fields) {
        DescribeSelectable(fields);
        fields.Add("minValue", &Slider::_minValue)
            .Add("maxValue", &Slider::_maxValue)
            .Add("wholeNumbers", &Slider::_wholeNumbers)
            .Add("value", &Slider::_value)
            .Add("fillRect", &Slider::fillRect)
            .Add("handleRect", &Slider::handleRect)
            .Add("persistentCalls", &Slider::persistentCalls);
    }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    // After the range or rounding changed: the value moves into it, and a move is told.
    void Settle(float before);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;  // as set or read; Value() constrains it
};

}  // namespace engine::ui
