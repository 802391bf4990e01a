/*
 * Builds a floor's tap pad once: a translucent box to look at, and a collider with a click proxy
 * on the node above it.
 */
#include "economy/scene/FloorReplaceMark.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/camera/RayButtonProxy.h"

void FloorReplaceMark::Build(eng::GameObject* replaceClick, std::function<void()> onTap) {
    // The "mark" child doubles as the built flag, so a repeated call adds no second collider or
    // listener.
    if (!replaceClick || replaceClick->Find("mark")) return;
    // The node sits at the floor's left end; the pad covers the whole floor.
    eng::GameObject* mark = eng::GameObject::Create("mark", replaceClick);
    mark->transform().SetLocalPosition({1.35f, 0.02f, -0.25f});
    mark->transform().SetLocalScale({3.9f, 0.06f, 2.1f});
    mark->AddComponent<eng::MeshRenderer>("Box", eng::Color{0.42f, 0.85f, 0.35f, 0.55f});
    auto* collider = replaceClick->AddComponent<eng::BoxCollider>();
    collider->center = {1.35f, 0.3f, -0.25f};
    collider->size = {4.0f, 0.8f, 2.2f};
    replaceClick->AddComponent<RayButtonProxy>()->AddClick(std::move(onTap));
}
