/*
 * Sets an element's scale, and for some shapes its offset, once in Awake from the screen's width
 * divided by its height.
 */
#include "framework/window/Adapt.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void Adapt::Awake() {
    rt = gameObject()->GetComponent<eng::RectTransform>();
    glm::vec2 screen = eng::Canvas::ScreenSize();
    float aspect = screen.y > 0 ? screen.x / screen.y : 0.0f;
    eng::Transform& t = transform();
    // 1536 by 2048 gives 0.75 and lands here; 1080 by 1920 gives 0.5625, the middle case; 1080 by
    // 2400 gives 0.45, the last.
    if (aspect > 0.7f) {
        t.SetLocalScale(eng::Vec3(ipadScale));
        t.SetLocalPosition(t.localPosition() + ipadOffsetPos);
        if (rt) rt->sizeDelta += ipadOffsetSize;
    } else if (aspect > 0.5f) {
        t.SetLocalScale(eng::Vec3(baseScale));
    } else {
        t.SetLocalScale(eng::Vec3(iphoneXScale));
        t.SetLocalPosition(t.localPosition() + iphoneXOffsetPos);
    }
}
