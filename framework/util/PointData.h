#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// A saved pose of a scene object: position, rotation angles in degrees, scale.
struct PointData {
    PointData() = default;
    PointData(eng::Vec3 p, eng::Vec3 e) : pos(p), euler(e), scale(0.0f) {}
    PointData(eng::Vec3 p, eng::Vec3 e, eng::Vec3 s) : pos(p), euler(e), scale(s) {}
    // Local or world pose of the object.
    PointData(eng::GameObject& object, bool local) {
        eng::Transform& t = object.transform();
        pos = local ? t.localPosition() : t.position();
        euler = local ? t.localEulerAngles() : t.eulerAngles();
        scale = local ? t.localScale() : t.lossyScale();
    }
    void SetPos(eng::Vec3 p) { pos = p; }
    void SetEuler(eng::Vec3 e) { euler = e; }
    void Reset() { *this = PointData(); }

    eng::Vec3 pos{0.0f};
    eng::Vec3 euler{0.0f};
    eng::Vec3 scale{1.0f};
};
