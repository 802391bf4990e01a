/*
 * Gives the overlays created by PlatformManager their look by copying a UI template into them.
 * Build prepares the shared canvas, stretches the overlay, moves the template's children into it
 * and connects its buttons. The buttons find their PrivacyPolicy component at click time, since
 * the front adds it after Build returns. SetText then fills the text label by its fixed path.
 */
#include "platform/PlatformOverlayView.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/UITemplate.h"
#include "platform/PrivacyPolicy.h"

namespace {

// Anchors on opposite corners with no extra size make the object fill its parent and follow its
// size.
void Stretch(eng::GameObject& object) {
    auto* rect = object.GetOrAddComponent<eng::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
}

}  // namespace

void PlatformOverlayView::MakeCanvas(eng::GameObject& canvas) {
    // The overlays share one canvas, so every Build after the first stops here.
    if (canvas.GetComponent<eng::Canvas>()) return;
    UIRootTwoD::SetUpCanvas(canvas, kSortingOrder);
}

void PlatformOverlayView::Build(const std::string& templateName, eng::GameObject& object) {
    if (templateName != "FirstStartTip" && templateName != "UserAgreement" && templateName != "Log")
        return;  // no look of their own yet
    if (eng::GameObject* canvas = object.parent()) MakeCanvas(*canvas);
    object.layer = eng::Prefab::LayerFromName("UI");
    Stretch(object);
    eng::GameObject* copy = UITemplate::Instantiate("ui/Prefab/" + templateName, &object);
    // Without a template the overlay stays empty, and its buttons are not bound.
    if (!copy) return;
    // The copy's children become the overlay's own, so button paths start at the overlay.
    while (copy->childCount() > 0) copy->GetChild(0)->SetParent(&object, false);
    // Safe for the look only after the loop above: children still under the copy would be
    // destroyed with it.
    eng::GameObject::Destroy(copy);
    BindPrivacyButtons(object);
}

void PlatformOverlayView::BindPrivacyButtons(eng::GameObject& object) {
    // The handlers component is added after the look is built, so it is found at click time.
    auto bind = [&object](const char* path, void (PrivacyPolicy::*handler)()) {
        eng::GameObject* node = object.Find(path);
        auto* button = node ? node->GetComponent<eng::Button>() : nullptr;
        // Templates carry different sets of buttons, so a missing one is normal and not logged.
        if (!button) return;
        eng::GameObject* owner = &object;
        button->onClick.AddListener([owner, handler] {
            // An overlay without the component ignores the click. The log viewer is such a case:
            // the front adds its own listener to btnClose, which hides the viewer.
            if (auto* policy = owner->GetComponent<PrivacyPolicy>()) (policy->*handler)();
        });
    };
    bind("Root/btnAgree", &PrivacyPolicy::OnClickAgree);
    bind("Root/btnDisagree", &PrivacyPolicy::OnClickDisagree);
    bind("Root/btnUserAgreement", &PrivacyPolicy::OnClickUserAgreement);
    bind("Root/btnPrivacyPolicy", &PrivacyPolicy::OnClickPrivacyPolicy);
    bind("Root/btnClose", &PrivacyPolicy::OnClickClose);
}

void PlatformOverlayView::SetText(eng::GameObject& object, const std::string& text) {
    eng::GameObject* label = object.Find("Scroll View/Viewport/Content/Content");
    auto* component = label ? label->GetComponent<eng::Text>() : nullptr;
    if (!component) {
        eng::Log::Error("UserAgreement has no text label at Scroll View/Viewport/Content/Content");
        return;
    }
    component->SetText(text);
}
