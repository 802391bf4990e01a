#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/core/SceneSingleton.h"

class FxCoinProxy;

// Bursts of currency icons that spring out around a point and fly to a counter; each icon
// carries an equal share of the amount and reports it on arrival.
class GainCoinCtrl : public SceneSingleton<GainCoinCtrl> {
public:
    using Done = std::function<void(double)>;

    // Under the system canvas.
    void ShowFlyEffect(double gain, const eng::Vec3& start, const eng::Vec3& target, int count,
                       const std::string& iconName, Done done = {});
    void ShowFlyEffect(double gain, const eng::Vec3& start, const eng::Vec3& target, eng::GameObject* parent,
                       int count, const std::string& iconName, Done done = {});
    // Stops every flying icon without reporting it.
    void RecycleAll();

    std::vector<eng::Ref<FxCoinProxy>> inFlyList;

private:
    void Remove(FxCoinProxy* proxy);
};
