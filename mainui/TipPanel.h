#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/bus/Send.h"
#include "mainui/TipBtnView.h"

namespace eng {
class GridLayoutGroup;
class RectTransform;
}  // namespace eng

// The main screen's column of tip bubbles; its height follows the bubbles on screen. Its host
// window forwards its hooks.
class TipPanel : public eng::Component {
public:
    void InitCtrl();
    void OnPreOpen() {}
    // Adds the bubbles of manager offers on show and of chests with free openings.
    void OnOpen();
    void InitMsg();
    void ClearMsg();
    void Update() override;
    void OnEnable() override;

    TipBtnView* GetTipView();
    void RecycleTip(TipBtnView* view);
    bool CheckContains(const TipInfo* tip) const;
    int ShownCount() const { return static_cast<int>(inUseViewList.size()); }

    eng::RectTransform* rectTr = nullptr;
    eng::GridLayoutGroup* gridLayout = nullptr;
    eng::GameObject* tipTemplate = nullptr;
    std::vector<std::unique_ptr<TipBtnView>> views;  // every bubble made, owned here
    std::vector<TipBtnView*> viewList;
    std::vector<TipBtnView*> inUseViewList;
    int activeCount = -1;

private:
    void Resize();
    void AddTip(TipInfo* tip);
    void RefreshAnims();
    void OnShowTip(const Payload& payload);
    void OnHideTip(const Payload& payload);
    void OnReborn(const Payload& payload);
    void OnChallengeChange(const Payload& payload);
    void OnClearIAPTip(const Payload& payload);
};
