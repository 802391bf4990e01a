#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;

// A span of layout in which nothing changes the interface but the span's own arranging (the
// interface's per-frame rearranging): a rectangle worked out in it holds until the span says
// it changed something, so elements that share ancestors work those out once. Its ids are
// the scene's stamps, which never repeat.
class RectPass {
public:
    explicit RectPass(Scene& scene) : scene_(scene), id_(scene.NextTransformStamp()) {}
    uint64_t id() const { return id_; }
    void Changed() { id_ = scene_.NextTransformStamp(); }

private:
    Scene& scene_;
    uint64_t id_;
};

// Places an interface element inside its parent's rectangle. The anchors are fractions of
// the parent rectangle; the element's size is the anchors' span plus sizeDelta; the pivot
// (a fraction of the element's own rectangle) sits at anchoredPosition from the anchor point.
// The object's local position follows; setting the local position (a tween) moves the
// anchored position with it.
//
// A parent without a RectTransform passes its own parent's rectangle through; a root canvas
// gives its reference-sized rectangle centred on its origin.
class RectTransform : public Component {
public:
    RectTransform() { affectsLayout_ = true; }
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 anchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);
    // The same inside a parent rectangle known already (a layout group's own).
    void SetAnchoredPosition(glm::vec2 position, const Rect& parent);
    // The rectangle in the element's own space (the pivot at the origin).
    Rect rect();
    // The same, kept for the rest of the pass.
    Rect rect(const RectPass& pass);
    // Its size; the parent's rectangle is read only when the anchors stretch. Inline: captions
    // read their width every frame.
    glm::vec2 size() { return anchorMin == anchorMax ? sizeDelta : rect().size(); }
    // Sets sizeDelta so the element has this size under its current anchors.
    void SetSize(glm::vec2 size);
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle of an object's parent space as its children see it.
    static Rect RectOf(GameObject* object, const RectPass* pass = nullptr);
    // Places the element in the given parent rectangle (writing the local position) and
    // returns its own rectangle.
    Rect Place(const Rect& parent);

private:
    void ApplyParentRect(const Rect& parent);
    glm::vec2 AnchorReference(const Rect& parent) const;
    void SyncFromTransform();
    Rect ParentRect(const RectPass* pass = nullptr);
    // What gives the parent rectangle: found again only after the hierarchy changed.
    struct ParentLink {
        uint64_t version = ~uint64_t{0};
        Canvas* canvas = nullptr;        // the parent is a root canvas
        RectTransform* rect = nullptr;  // else the parent's RectTransform, if any
    };
    const ParentLink& Link();
    ParentLink link_;

    glm::vec2 anchored_{0.0f};
    glm::vec2 anchorRef_{0.0f};
    glm::vec2 written_{0.0f};
    glm::vec2 parentSize_{0.0f};
    bool placed_ = false;
    // What the last Place was given and gave; any other placing drops it.
    struct Shape {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta;
    };
    struct PlacedBy {
        Rect parent;
        Shape shape;
        Rect rect;
        bool valid = false;
    };
    PlacedBy placedBy_;
    // The pass, and its id then, for which placedBy_.rect was last worked out.
    const RectPass* keptPass_ = nullptr;
    uint64_t keptId_ = 0;
};

}  // namespace eng
