/*
 * Shows the no-ads offers and a countdown for a running ad-free period. Init binds the three offer
 * views and has to run before Refresh, which uses them without a null check. limitNotAdsEnable,
 * read once in Init, decides whether the permanent or the seven-day offer takes the shared place.
 * Update then redraws the countdown about once a second.
 */
#include "live/notads/NotAdsPanel.h"

#include <cstdio>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "live/notads/NoAdsView.h"
#include "live/notads/NotAdsMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPManager.h"

NotAdsPanel::~NotAdsPanel() = default;

void NotAdsPanel::Init() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    limitNotAdsEnable = NotAdsMgr::Instance().IsJsonEnable();
    eng::GameObject* go = gameObject();
    noAdsView = std::make_unique<NoAdsView>(IAPRewardType::NoAds, go->Find("plane/noads"));
    noAdsPlusView = std::make_unique<NoAdsView>(IAPRewardType::NoAdsPlus, go->Find("plane/noadsplus"));
    limitNotAdsView = std::make_unique<NoAdsView>(IAPRewardType::NoAdsLimit7, go->Find("plane/limitnotads"));
    // The two offers exclude each other: exactly one of the flags passed here is true.
    if (noAdsView->go) noAdsView->go->SetActive(!limitNotAdsEnable);
    if (limitNotAdsView->go) limitNotAdsView->go->SetActive(limitNotAdsEnable);
    txtLimitTime = Util::GetChildControl<eng::Text>(go, "plane/limitnotads/BG/txtTime");
}

void NotAdsPanel::Refresh() {
    // With Plus owned, or outside the Purchase mode, there is nothing to sell, so the whole group
    // hides.
    if (TavoAdMgr::Instance().removeADType == RemoveADType::Plus || IAPManager::iapType != IAPType::Purchase) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (!limitNotAdsEnable) noAdsView->Refresh();
    noAdsPlusView->Refresh();
    if (limitNotAdsEnable) limitNotAdsView->Refresh();
    RefreshLimitTime();
}

void NotAdsPanel::RefreshLimit() {
    limitNotAdsView->Refresh();
    RefreshLimitTime();
}

void NotAdsPanel::RefreshLimitTime() {
    if (!limitNotAdsEnable || !txtLimitTime) return;
    int64_t s = NotAdsMgr::Instance().GetLimitTime();
    if (s >= 0) {
        char clock[32];
        // Hours are not wrapped into days: 90061 seconds print as 25:01:01.
        std::snprintf(clock, sizeof clock, "%lld:%02d:%02d", static_cast<long long>(s / 3600),
                      static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
        Util::SetText(txtLimitTime, "current valid time:{0}{1}", {"\n", std::string(clock)});
    }
    // Runs for a negative time too, so the label can be hidden while its old text stays.
    txtLimitTime->gameObject()->SetActive(NotAdsMgr::Instance().CanSkipAD());
}

void NotAdsPanel::Update() {
    // No time is gathered outside a period.
    if (!NotAdsMgr::Instance().CanSkipAD()) return;
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshLimitTime();
}
