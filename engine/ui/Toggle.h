#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// An on/off switch; the graphic at graphicPath (a check mark) shows while it is on.
class Toggle : public Selectable {
public:
    std::string graphicPath;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

protected:
    void OnEnable() override { ShowGraphic(); }

private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace eng
