#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng
#include "live/notads/NoAdsView.h"

// The no-ads group of the shop: the no-ads offers and the time left of a running period. Sold
// only in the Purchase mode and while rewarded ads are not removed for good.
class NotAdsPanel : public eng::Component {
public:
    ~NotAdsPanel() override;

    void Init();
    void Refresh();
    void RefreshLimit();
    void RefreshLimitTime();

    eng::RectTransform* rectTr = nullptr;
    std::unique_ptr<NoAdsView> noAdsView;
    std::unique_ptr<NoAdsView> noAdsPlusView;
    std::unique_ptr<NoAdsView> limitNotAdsView;
    eng::Text* txtLimitTime = nullptr;
    bool limitNotAdsEnable = false;
    float curTime = 0;
    float refreshTime = 1;

protected:
    void Update() override;
};
