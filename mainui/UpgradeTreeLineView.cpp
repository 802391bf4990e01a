/*
 * Works out where a link line starts, how long it is and how far it turns, then applies that to
 * the line's rectangle. Link is pure geometry, and SetLink feeds it cells converted to the line's
 * parent space.
 */
#include "mainui/UpgradeTreeLineView.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

UpgradeTreeLineView::Geometry UpgradeTreeLineView::Link(glm::vec2 p1, glm::vec2 size1, glm::vec2 p2, glm::vec2 size2,
                                                        float thickness, float offsetOut, float offsetIn) {
    float sx = p1.x >= p2.x ? 1.0f : -1.0f;
    float sy = p1.y >= p2.y ? 1.0f : -1.0f;
    glm::vec2 start, end;
    // Cells far enough apart in height are joined through their facing top and bottom edges,
    // others through their sides. With 100 by 100 cells, thickness 10 and no offsets, (0, 0) to
    // (0, -200) runs from y -50 to -150: length 100, angle 0. Going to (200, 0) instead runs from
    // x 50 to 150 at 90 degrees.
    if (std::fabs(p1.y - p2.y) > size1.y + thickness) {
        start = {p1.x - sx * offsetOut, p1.y - sy * size1.y / 2};
        end = {p2.x - sx * offsetIn, p2.y + sy * size2.y / 2};
    } else {
        start = {p1.x - sx * size1.x / 2, p1.y - sy * offsetOut};
        end = {p2.x + sx * size2.x / 2, p2.y - sy * offsetIn};
    }
    glm::vec2 d = end - start;
    Geometry g;
    g.start = start;
    g.length = glm::length(d);
    // The signed angle from straight down, (0, -1), to d.
    if (g.length >= 1e-15f) g.angle = glm::degrees(std::atan2(d.x, -d.y));
    return g;
}

void UpgradeTreeLineView::SetLink(eng::GameObject* from, eng::GameObject* to, float thickness, float _offsetOut,
                                  float _offsetIn) {
    outTr = from;
    inTr = to;
    offsetOut = _offsetOut;
    offsetIn = _offsetIn;
    eng::GameObject* parent = go->parent();
    auto local = [parent](eng::GameObject* o) {
        eng::Vec3 p = parent->transform().InverseTransformPoint(o->transform().position());
        return glm::vec2(p.x, p.y);
    };
    auto size = [](eng::GameObject* o) {
        auto* r = o->GetComponent<eng::RectTransform>();
        return r ? r->rect().size() : glm::vec2(0.0f);
    };
    Geometry g = Link(local(from), size(from), local(to), size(to), thickness, offsetOut, offsetIn);
    auto* rect = go->GetComponent<eng::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition(g.start);
    rect->sizeDelta = {thickness, g.length};
    go->transform().SetLocalEulerAngles({0, 0, g.angle});
}
