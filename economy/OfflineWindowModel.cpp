/*
 * Computes the offline reward once on opening and keeps it until a button pays it with a factor of
 * 1, 2 or 3. Each button collects first and closes the window afterwards, because the flying coins
 * start at the window's position.
 */
#include "economy/OfflineWindowModel.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryMgr.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

namespace {
constexpr const char* kWindow = "OfflineWindow";
}  // namespace

bool OfflineWindowModel::OpenWindow(int64_t offlineTime) {
    // An income of 200 per second over 600 seconds with a multiplier of 0.1 gives 12000.
    reward = FactoryMgr::Instance().secondIncome * static_cast<double>(offlineTime) *
             JsonMgr::Instance().jsonInfo.ad_reward_mul;
    if (reward <= 0) return false;
    // The texts must be ready before the window opens, since it reads them while opening.
    txtCount = AcNumMgr::ACNum(reward, false, 3);
    txtCost = std::to_string(diamondCost);
    WindowMgr::Instance().OpenWindow(kWindow);
    return true;
}

void OfflineWindowModel::OnCloseClick() {
    Collect(1);
    WindowMgr::Instance().CloseWindow(kWindow);
}

void OfflineWindowModel::OnADSuccess() {
    Collect(2);
    WindowMgr::Instance().CloseWindow(kWindow);
}

bool OfflineWindowModel::OnDiamondClick() {
    // Nothing is charged or paid when the balance is short.
    if (CurrencyMgr::Instance().Diamond() < diamondCost) return false;
    CurrencyMgr::Instance().AddDiamond(-diamondCost);
    Collect(3);
    WindowMgr::Instance().CloseWindow(kWindow);
    return true;
}

void OfflineWindowModel::Collect(int mul) {
    SoundMgr::Instance().PlaySound("cost");
    CurrencyMgr::Instance().AddCoin(reward * mul);
    BaseWindow* window = WindowMgr::Instance().GetWindow(kWindow);
    // Without a window the icons start at the origin.
    glm::vec3 from = window ? window->transform().position() : glm::vec3(0.0f);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, 5 * mul});
}
