/*
 * Paints a set of mesh renderers in one skin colour, or gives each its own first colour back.
 * Collect fills two parallel vectors, so index i in defaults_ belongs to index i in renderers_.
 * Apply walks both, so it reaches only what was collected before the call.
 */
#include "economy/scene/ConveyorSkin.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {
// One row per skin: the belt, the belt's second kind and the floors' lines.
constexpr const char* kSkins[ConveyorSkin::skinCount][3] = {
    {"#7FB3FF", "#5A8FE0", "#8FC1FF"}, {"#FF9A9A", "#E06B6B", "#FFB0B0"}, {"#9BE27A", "#6FBF4E", "#B5EE9A"},
    {"#FFD54A", "#E0B02A", "#FFE27A"}, {"#C59BFF", "#9E6FE0", "#D5B5FF"}, {"#6FE0D8", "#3FBFB5", "#9AEEE8"},
};
}  // namespace

void ConveyorSkin::Collect(eng::GameObject* object) {
    if (!object) return;
    std::vector<eng::MeshRenderer*> found;
    object->GetComponentsInChildren<eng::MeshRenderer>(found, true);
    for (eng::MeshRenderer* renderer : found) {
        renderers_.push_back(renderer);
        // Must be read before an Apply has tinted the renderer, or the tint becomes its default.
        defaults_.push_back(renderer->color);
    }
}

eng::Color ConveyorSkin::ColorOf(int skinID, Kind kind) {
    eng::Color color = eng::Color::White();
    // Skin ids start at 1 and rows at 0: skin 2 with BeltExtra reads row 1, "#E06B6B".
    if (HasSkin(skinID)) eng::Color::FromHtml(kSkins[skinID - 1][kind], color);
    return color;
}

void ConveyorSkin::Apply(int skinID, Kind kind) {
    bool skinned = HasSkin(skinID);
    if (skinID != 0 && !skinned) eng::Log::Error("ConveyorSkin: no skin " + std::to_string(skinID) + ", template colours kept");
    eng::Color color = ColorOf(skinID, kind);
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->color = skinned ? color : defaults_[i];
}
