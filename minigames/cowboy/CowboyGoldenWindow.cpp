/*
 * Works out the golden cow's reward once, when the window opens, and pays that stored amount when
 * the window is dismissed. The close button and the rewarded video both end in Collect, with a
 * factor of 1 or rewardMul, so leaving without the video still pays.
 */
#include "minigames/cowboy/CowboyGoldenWindow.h"

#include "economy/AcNumMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/cowboy/CowboyRules.h"
#include "minigames/merge/EventText.h"
#include "platform/ads/TavoAdMgr.h"

void CowboyGoldenWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtTitle = Util::GetChildControl<eng::Text>(root, "Root/BG/title");
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/panel/txtDesc");
    txtCount = Util::GetChildControl<eng::Text>(root, "Root/BG/panel/txtCount");
    txtMul = Util::GetChildControl<eng::Text>(root, "Root/BG/btnAD/txtMul");
    btnAD = Util::GetChildControl<eng::Button>(root, "Root/BG/btnAD");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    if (eng::GameObject* badge = root->Find("Root/BG/btnAD/ad")) badge->GetOrAddComponent<ADIconProxy>()->adType = ADType::CBGolden;
}

void CowboyGoldenWindow::OnPreOpen() {
    std::string cow = RefLanguage::GetValue("Cow");
    if (txtTitle) txtTitle->SetText(RefLanguage::GetValueParam("GOLDEN {0}", {EventText::ChangeCase(cow, true)}));
    if (txtDesc) txtDesc->SetText(RefLanguage::GetValueParam("Wow! You have get the Golden {0}!", {cow}));
    CowboyMgr& mgr = CowboyMgr::Instance();
    // Kept in a field so that Collect pays what txtCount shows, even if the highest level changes
    // meanwhile. Without a board the reward is that of level 1.
    reward = CowboyRules::CatchReward(mgr.curFactoryInfo ? mgr.curFactoryInfo->AnimalLv() : 1, false);
    if (txtCount) txtCount->SetText(AcNumMgr::ACNum(reward, false, 3));
    if (txtMul) txtMul->SetText("x" + std::to_string(rewardMul));
}

void CowboyGoldenWindow::InitMsg() {
    Util::AddListener(btnAD, [this] {
        // The coins are paid from the callback, so the click alone pays nothing.
        TavoAdMgr::Instance().ShowRewardAD(ADType::CBGolden, [this] { Collect(rewardMul); });
    }, true);
    Util::AddListener(btnClose, [this] { Collect(1); }, true);
}

void CowboyGoldenWindow::ClearMsg() {
    Util::RemoveListener(btnAD);
    Util::RemoveListener(btnClose);
}

void CowboyGoldenWindow::Collect(int mul) {
    SoundMgr::Instance().PlaySound("cost");
    CowboyMgr::Instance().AddCoin(reward * mul);
    // Asks for 5 icons with the plain reward and 15 with the tripled one, from the window's
    // position, before the window is closed.
    Send::SendMsg(SendType::CBShowFlyCoin, {transform().position(), 5 * mul});
    WindowMgr::Instance().CloseWindow("CowboyGoldenWindow");
}
