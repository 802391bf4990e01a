/*
 * Gives an anchor object a SceneLabel panel tied to a camera and fills it with a template copy,
 * returning null without an anchor or panel.
 */
#include "farm/scene/FarmSceneUI.h"

#include "economy/scene/SceneLabel.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/UITemplate.h"

eng::GameObject* FarmSceneUI::Attach(eng::GameObject* anchor, const std::string& templateName,
                                     const std::string& panelName, eng::Camera* camera) {
    if (!anchor) return nullptr;
    auto* label = anchor->GetOrAddComponent<SceneLabel>();
    label->camera = camera;
    eng::GameObject* panel = label->Build(panelName, {0, 0});
    if (!panel) return nullptr;
    // A panel that is already filled returns its first child, so no second copy is stacked.
    if (panel->childCount() > 0) return panel->GetChild(0);
    return UITemplate::Instantiate("ui/Prefab/" + templateName, panel);
}
