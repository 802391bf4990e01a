/*
 * Previews one egg-shot level and starts its fight. The static opener stores the level number and
 * row on the shared window, and the pre-open step turns them into the texts shown. A fight then
 * begins by one of two routes that meet in the same start step: paying diamonds, or a rewarded ad.
 * The price is worked out from the level number for display and again on the click.
 */
#include "minigames/eggshot/FarmEggShotLevelWindow.h"

#include <string>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LangProxy.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "mainui/MsgTipWindow.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "platform/ads/TavoAdMgr.h"

void FarmEggShotLevelWindow::OpenWindow(int lv) {
    const auto& rows = RefEggShotLevel::GetMap();
    auto it = rows.find(lv);
    FarmEggShotLevelWindow* window = Instance();
    if (it == rows.end() || !window) return;
    // Both fields are set before the window opens, since OnPreOpen fills its texts from them.
    window->curLv = lv;
    window->refLevel = it->second;
    WindowMgr::Instance().OpenWindow("FarmEggShotLevelWindow");
}

void FarmEggShotLevelWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtLevel = Util::GetChildControl<eng::Text>(root, "Root/bg/txtLevel");
    txtPlayerPower = Util::GetChildControl<eng::Text>(root, "Root/bg/Anim/Player/bgPower/txtPower");
    txtEnemyPower = Util::GetChildControl<eng::Text>(root, "Root/bg/Anim/Enemy/bgPower/txtPower");
    txtReward = Util::GetChildControl<eng::Text>(root, "Root/bg/txtCount");
    btnBattle = Util::GetChildControl<eng::Button>(root, "Root/bg/Battle/btnBattle");
    imgBattleUnactive = root->Find("Root/bg/Battle/btnBattle/Unactive");
    txtBattleCost = Util::GetChildControl<eng::Text>(root, "Root/bg/Battle/btnBattle/txtCount");
    btnBattleAD = Util::GetChildControl<eng::Button>(root, "Root/bg/Battle/btnBattleAD");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/bg/btnClose");
}

void FarmEggShotLevelWindow::OnPreOpen() {
    if (!refLevel) return;
    if (txtLevel) {
        if (auto* lang = txtLevel->gameObject()->GetComponent<LangProxy>()) lang->SetData("Level {0}", {curLv});
    }
    double cost = EggShotMgr::GetBattleCost(curLv);
    if (txtReward) txtReward->SetText(AcNumMgr::ACNum(EggShotMgr::Instance().GetTotalReward(), false, 3));
    if (txtBattleCost) txtBattleCost->SetText(AcNumMgr::ACNum(cost, false, 3));
    // The overlay shows only when the cost exceeds the balance; a balance equal to the cost still
    // buys the fight, as in OnBattleClick.
    if (imgBattleUnactive) imgBattleUnactive->SetActive(cost > CurrencyMgr::Instance().Diamond());
    int playerLv = EggShotCtrl::Instance().playerMaxLv;
    double power = EggShotMgr::GetPower(playerLv);
    std::vector<int> team = refLevel->GetEnemyTeam();
    // CheckEnemyData gets the level's enemy power and the player's power per unit. The boss factor
    // comes afterwards, so that call never sees it.
    double enemy = EggShotMgr::CheckEnemyData(EggShotMgr::GetPower(refLevel->EnemyMaxLv) * refLevel->DifficultMul, power);
    if (EggShotMgr::IsBoss(curLv)) enemy *= EggShotMgr::bossMul;
    // Both figures cover a whole side, power per unit times units. On a non-boss level, a checked
    // enemy power of 100 with a team of 3 shows 300.
    if (txtPlayerPower) txtPlayerPower->SetText(AcNumMgr::ACNum(power * EggShotMgr::maxPlayer, false, 3));
    if (txtEnemyPower) txtEnemyPower->SetText(AcNumMgr::ACNum(enemy * team.size(), false, 3));
}

void FarmEggShotLevelWindow::InitMsg() {
    Util::AddListener(btnBattle, [this] { OnBattleClick(); }, true);
    Util::AddListener(btnBattleAD, [this] {
        SoundMgr::Instance().PlaySound("click");
        // The ad route takes no diamonds: its callback goes straight to StartBattle.
        TavoAdMgr::Instance().ShowRewardAD(ADType::ESBattle, [this] { StartBattle(); });
    }, true);
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
}

void FarmEggShotLevelWindow::ClearMsg() {
    Util::RemoveListener(btnBattle);
    Util::RemoveListener(btnBattleAD);
    Util::RemoveListener(btnClose);
}

void FarmEggShotLevelWindow::OnBattleClick() {
    SoundMgr::Instance().PlaySound("click");
    double cost = EggShotMgr::GetBattleCost(curLv);
    // The test is repeated at the click because the overlay was set in OnPreOpen and the balance
    // may have changed since.
    if (cost > CurrencyMgr::Instance().Diamond()) {
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
        return;
    }
    CurrencyMgr::Instance().AddDiamond(-cost);
    StartBattle();
}

void FarmEggShotLevelWindow::StartBattle() {
    EggShotCtrl::Instance().StartFight(true, refLevel);
    CloseWindow();
}
