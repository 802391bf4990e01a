#pragma once
#include "platform/PlatformView.h"

// The platform front's overlays drawn with the interface toolkit: each overlay is a copy of
// "ui/Prefab/" + its template name on the front's own canvas, above every window; the
// dialog buttons call the overlay's PrivacyPolicy handlers.
class PlatformOverlayView : public PlatformView {
public:
    static constexpr int kSortingOrder = 100;

    void Build(const std::string& templateName, eng::GameObject& object) override;
    void SetText(eng::GameObject& object, const std::string& text) override;

private:
    static void MakeCanvas(eng::GameObject& canvas);
    static void BindPrivacyButtons(eng::GameObject& object);
};
