#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}
class IAPMilestoneOfferView;

// The shop group of the running milestone offers, one view each, in table order.
class IAPMilestoneOfferPanel : public eng::Component {
public:
    void Init();
    void RefreshList();
    void CheckShow();

    std::string windowTemplate;
    std::string viewPath;
    eng::RectTransform* rectTr = nullptr;
    eng::GameObject* viewTemplate = nullptr;
    std::vector<IAPMilestoneOfferView*> viewList;
    int curShowCount = 0;
};
