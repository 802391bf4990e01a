#pragma once
#include <vector>

#include "framework/bus/Send.h"
#include "live/season/BaseSeasonPanel.h"

class SeasonRewardInfo;
class TavoUILoopList;
struct IAPData;
namespace eng {
class Image;
}  // namespace eng

// The reward track page: a recycled list of level rows and the two premium offers.
class SeasonRewardPanel : public BaseSeasonPanel {
public:
    static constexpr float rowSpacing = 10;

    void Init(SeasonPageType type, eng::Button* _btnTitle) override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void RefreshTip() override;
    // A hidden list lets its cells go; showing the page fills the visible ones again.
    void Show(SeasonPageType type) override;
    void Refresh();
    void RefreshList();
    void ScrollCallBack(eng::GameObject* cell, eng::GameObject* view);
    void OnPremiumClick();
    void OnPremiumProClick();

    TavoUILoopList* loopList = nullptr;
    eng::GameObject* rowTemplate = nullptr;
    std::vector<eng::GameObject*> cells;
    std::vector<SeasonRewardInfo*> infoList;
    eng::GameObject* imgPremium = nullptr;
    eng::GameObject* premiumTr = nullptr;
    eng::Button* btnPremium = nullptr;
    eng::Text* txtPremiumPrice = nullptr;
    eng::GameObject* imgPremiumAD = nullptr;
    eng::GameObject* premiumProTr = nullptr;
    eng::Button* btnPremiumPro = nullptr;
    eng::Text* txtPremiumProPrice = nullptr;
    eng::GameObject* imgPremiumProAD = nullptr;
    eng::Text* txtPremiumProLv = nullptr;
    const IAPData* iapPremium = nullptr;
    const IAPData* iapPremiumPro = nullptr;

private:
    void OnTrackChange(const Payload&);
};
