/*
 * Opens the tutorial hand in one of two modes and keeps it moving until the window closes. The
 * static openers leave the mode and points on the shared window instance before asking WindowMgr
 * to open it. OnPreOpen then shows the matching hand, OnOpen starts its looping tween, and
 * OnPreClose stops both tweens.
 */
#include "minigames/merge/MergeGameGuideWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"

void MergeGameGuideWindow::OpenWindowDrag(glm::vec3 startPos, glm::vec3 targetPos) {
    MergeGameGuideWindow* window = Instance();
    if (!window) return;
    window->startPos = startPos;
    window->targetPos = targetPos;
    window->tipType = GuideTipType::Drag;
    WindowMgr::Instance().OpenWindow("MergeGameGuideWindow");
}

// The tapping hand is moved here directly, so unlike the drag points its position is not kept in a
// field and OnPreOpen only has to switch the hand on.
void MergeGameGuideWindow::OpenWindowClick(glm::vec3 pos, glm::vec3 euler) {
    MergeGameGuideWindow* window = Instance();
    if (!window) return;
    window->tipType = GuideTipType::Click;
    if (window->clickFinger) {
        window->clickFinger->transform().SetPosition(pos);
        window->clickFinger->transform().SetEulerAngles(euler);
    }
    WindowMgr::Instance().OpenWindow("MergeGameGuideWindow");
}

void MergeGameGuideWindow::InitCtrl() {
    dragFinger = gameObject()->Find("Root/Drag");
    clickFinger = gameObject()->Find("Root/Click");
}

void MergeGameGuideWindow::OnPreOpen() {
    if (dragFinger) dragFinger->SetActive(tipType == GuideTipType::Drag);
    if (clickFinger) clickFinger->SetActive(tipType == GuideTipType::Click);
    gameObject()->SetAsFirstSibling();
    if (dragFinger) dragFinger->transform().SetLocalPosition(startPos);
}

void MergeGameGuideWindow::OnOpen() {
    // Both tweens are killed first, so a second opening in either mode does not leave the earlier
    // loop moving a hand.
    tweener.Kill();
    clickTween.Kill();
    if (tipType == GuideTipType::Drag && dragFinger) {
        dragFinger->transform().SetLocalPosition(startPos);
        tweener = eng::Tween::LocalMove(dragFinger->transform(), targetPos, 1.0f)
                      .SetEase(eng::Ease::InOutQuad)
                      .SetLoops(-1)
                      .SetLink(this);
    } else if (clickFinger) {
        eng::GameObject* hand = clickFinger->GetChild(0);
        if (hand) {
            // A killed tap can leave the scale anywhere between 0.8 and 1, so it goes back to 1 to
            // give the new loop its full swing.
            hand->transform().SetLocalScale(eng::Vec3(1.0f));
            clickTween = eng::Tween::Scale(hand->transform(), 0.8f, 0.4f).SetLoops(-1, eng::LoopType::Yoyo).SetLink(this);
        }
    }
}

void MergeGameGuideWindow::OnPreClose() {
    tweener.Kill();
    clickTween.Kill();
}
