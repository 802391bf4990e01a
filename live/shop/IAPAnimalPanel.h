/*
 * Declares the panel that owns the skin views and refreshes them on messages.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/bus/BroadcastCallBack.h"

namespace eng {
class RectTransform;
}
#include "live/shop/IAPAnimalView.h"

// The shop group of the five animal skins.
class IAPAnimalPanel : public eng::Component {
public:
    ~IAPAnimalPanel() override;

    void Init();
    void Refresh();

    eng::RectTransform* rectTr = nullptr;
    std::vector<std::unique_ptr<IAPAnimalView>> viewList;

private:
    void OnChange(const Payload&) { Refresh(); }
    // Set once Init has subscribed; the destructor unsubscribes only if it is true.
    bool registered_ = false;
};
