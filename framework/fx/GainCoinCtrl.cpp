/*
 * Launches a burst of pooled icons and tracks them in inFlyList until they arrive or are stopped.
 * Each arrival removes its icon from the list and then passes its share to the caller.
 */
#include "framework/fx/GainCoinCtrl.h"

#include <algorithm>

#include "framework/fx/FxCoinProxy.h"
#include "framework/pool/ObjectPool.h"
#include "framework/window/UIRootTwoD.h"

void GainCoinCtrl::ShowFlyEffect(double gain, const eng::Vec3& start, const eng::Vec3& target, int count,
                                 const std::string& iconName, Done done) {
    eng::GameObject* parent = UIRootTwoD::GetOrCreate().systemCanvas;
    ShowFlyEffect(gain, start, target, parent, count, iconName, std::move(done));
}

void GainCoinCtrl::ShowFlyEffect(double gain, const eng::Vec3& start, const eng::Vec3& target,
                                 eng::GameObject* parent, int count, const std::string& iconName, Done done) {
    // Also keeps the division by count below valid; done is not called in this case.
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* icon = ObjectPool::Instance().GetGO("Particle", "FxFly", parent, false);
        if (!icon) return;
        auto* proxy = icon->GetOrAddComponent<FxCoinProxy>();
        inFlyList.emplace_back(proxy);
        // Each icon holds its own copy of done, so a gain of 100 with 5 icons gives five calls of
        // 20.
        proxy->Init(iconName, [this, proxy, done](double share) {
            Remove(proxy);
            if (done) done(share);
        });
        proxy->Spawn(gain / count, start, target, FxCoinProxy::kRadius, 0, 360.0f / count * i, 1);
    }
}

void GainCoinCtrl::RecycleAll() {
    // Emptying the member first means the loop walks a private list that Remove cannot change.
    auto flying = std::move(inFlyList);
    inFlyList.clear();
    for (auto& ref : flying) {
        if (FxCoinProxy* proxy = ref.get()) proxy->Stop();
    }
}

void GainCoinCtrl::Remove(FxCoinProxy* proxy) {
    std::erase_if(inFlyList, [proxy](const eng::Ref<FxCoinProxy>& ref) { return ref.get() == proxy; });
}
