#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Camera;
class Component;
class DirectionalLight;
class Drawable3D;
class GameObject;
class Scene;

// What the 3D pass looks up in the scene each frame, found again only when the scene changed:
// every camera and every drawable component, in scene order (parents first), whether on an
// active object or not, against the hierarchy version; the first live light against the
// structure version, which also moves when a component comes on or goes off. Callers check
// isActiveAndEnabled on what they get.
class SceneDrawables {
public:
    struct Drawn {
        GameObject* object;
        const Component* component;
        const Drawable3D* drawable;
    };

    const std::vector<Camera*>& Cameras(const Scene& scene);
    const std::vector<Drawn>& Drawables(const Scene& scene);
    // The first active, enabled directional light in creation order; nullptr when none.
    DirectionalLight* Light(const Scene& scene);

private:
    void Refresh(const Scene& scene);
    void Collect(GameObject& object);

    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Drawn> drawn_;
    const Scene* lightScene_ = nullptr;
    uint64_t lightVersion_ = 0;
    DirectionalLight* light_ = nullptr;
};

}  // namespace eng
