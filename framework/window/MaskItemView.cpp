/*
 * Drives one pooled dimming image: SetData puts it behind a window, ChangeColor fades it and
 * ClearData releases it. The image's colour at construction is the full shade, and hideColor is
 * the same with alpha 0.
 */
#include "framework/window/MaskItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {
eng::Vec4 ToVec(const eng::Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

MaskItemView::MaskItemView(eng::GameObject* go) : ItemGO(go), imgMask(go ? go->GetComponent<eng::Image>() : nullptr) {
    if (imgMask) maskColor = imgMask->color;
    hideColor = maskColor;
    hideColor.a = 0;
}

void MaskItemView::SetData(eng::GameObject& window) {
    ItemGO->layer = window.layer;
    ItemGO->SetName("Mask");
    ItemGO->SetParent(window.parent(), false);
    int index = window.GetSiblingIndex();
    ItemGO->SetSiblingIndex(index);
    // A window at index 3 gives that place to the mask and takes 4, just in front.
    window.SetSiblingIndex(index + 1);
    State = UIMaskState::Use;
    ItemGO->SetActive(true);
}

void MaskItemView::ChangeColor(bool show, float time) {
    if (!imgMask) return;
    // An earlier fade would go on writing the same colour.
    fade_.Kill();
    if (time <= 0) time = 0.01f;
    // Showing starts from transparent; hiding starts from the current colour, so a half-finished
    // fade does not jump.
    if (show) imgMask->color = hideColor;
    eng::Image* image = imgMask;
    eng::Color to = show ? maskColor : hideColor;
    fade_ = eng::Tween::To<eng::Vec4>([image] { return ToVec(image->color); },
                                      [image](const eng::Vec4& v) { image->color = {v.r, v.g, v.b, v.a}; },
                                      ToVec(to), time)
                .SetLink(image)
                .SetTarget(image);
}

void MaskItemView::ClearData() {
    fade_.Kill();
    State = UIMaskState::None;
    ItemGO->SetActive(false);
}
