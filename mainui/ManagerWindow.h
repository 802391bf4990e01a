/*
 * Holds the state of a card list window whose cells run parallel to its cards, with a hire block
 * that makes room for the ad banner.
 */
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"
#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"

class ManagerCardInfo;
class ManagerCardView;
class TavoUILoopList;
namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The collection of manager cards, owned first, and the hire block under the list.
class ManagerWindow : public BaseWindowWrapper<ManagerWindow> {
public:
    static constexpr float spacing = 12;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    virtual void Refresh();
    void ScrollToID(int index);
    void OnHireClick();
    static void SortList(std::vector<ManagerCardInfo*>& list);

    TavoUILoopList* circularScroll = nullptr;
    eng::GameObject* scrollPanelRect = nullptr;
    eng::GameObject* cellTemplate = nullptr;
    glm::vec2 viewScale{620, 200};
    // Same order as cells: the card at a position is drawn in the cell at that position.
    std::vector<ManagerCardInfo*> infoList;
    std::vector<eng::GameObject*> cells;
    eng::GameObject* hireRectTr = nullptr;
    // Place of the hire block without a banner, read in InitCtrl before any shift.
    glm::vec2 defaultHirePos{0.0f};
    eng::Button* btnHire = nullptr;
    eng::Text* txtHireCost = nullptr;
    eng::GameObject* imgMask = nullptr;
    eng::Button* btnClose = nullptr;
    // Row views filled so far, each held once; searched for the card to bounce.
    std::vector<ManagerCardView*> curShowViewList;
    // The latest scroll, kept so a new one can stop it.
    eng::Tween scrollTween;

private:
    void PlaceHire();
    void OnChange(const Payload&) { Refresh(); }
    void OnUnlock(const Payload& payload);
    void OnBanner(const Payload&) { PlaceHire(); }
};
