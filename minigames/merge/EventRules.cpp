/*
 * Holds the event's time, id and reward calculations, plus the actions that pay out its end and
 * switch its windows. PayEventEnd credits diamonds and cash and sends a fly-coin message for each.
 * SwapMainWindows trades the main windows for an event window and back. The calculations read the
 * wall clock and the main factories and change nothing.
 */
#include "minigames/merge/EventRules.h"

#include <cmath>
#include <chrono>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/views/BtnTimeProxy.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"

#include <algorithm>

namespace EventRules {

int64_t TodayMidnight() {
    auto now = static_cast<int64_t>(std::floor(eng::Runtime::Current().wallClock().NowSeconds()));
    int64_t day = now >= 0 ? now / kDaySeconds : (now - kDaySeconds + 1) / kDaySeconds;
    return day * kDaySeconds;
}

double SecondsLeft(int64_t startTime, double days) {
    int64_t day = startTime >= 0 ? startTime / kDaySeconds : (startTime - kDaySeconds + 1) / kDaySeconds;
    // Counted from the midnight of the start day, so the hour of the start does not move the end;
    // the result turns negative once that has passed.
    double end = static_cast<double>(day * kDaySeconds) + days * kDaySeconds;
    return end - eng::Runtime::Current().wallClock().NowSeconds();
}

std::string LimitText(double secondsLeft) {
    // Times already past are shown as zero, and fractions of a second are cut off.
    auto whole = std::chrono::seconds(static_cast<int64_t>(std::max(0.0, secondsLeft)));
    return BtnTimeProxy::Format(whole, ShowTimeType::Hour);
}

int GetMaxID(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken:
        case AnimalType::Cow: return 30;
        case AnimalType::Sheep: return 20;
        default: return 0;
    }
}

int AnimalIDOf(int lv, int startID, int maxID) {
    if (maxID <= 0) return 0;
    int id = ((lv + startID - 1) % maxID + maxID) % maxID;
    return id == 0 ? maxID : id;
}

// Each step continues where the one before ended: step 0 starts at id 1 and step 1 at
// maxFloorCount + 1, wrapped at maxID.
int StartIDOf(int step, int maxID) { return AnimalIDOf(step * FactoryMgr::maxFloorCount + 1, 1, maxID); }

int DiamondReward(int lv) {
    float l = static_cast<float>(lv);
    return static_cast<int>(l * l - 2.0f * l + 2.0f);
}

int UnlockedFloors(int factoryID) {
    ::FactoryInfo* factory = FactoryMgr::Instance().GetInfo(factoryID);
    if (!factory) return 0;
    int count = 0;
    for (const ::FloorInfo* floor : factory->floorList) count += floor->Lv() > 0 ? 1 : 0;
    return count;
}

// 300 seconds, or five minutes, of the current income.
double CashReward() { return FactoryMgr::Instance().secondIncome * 300; }

void PayEventEnd(int diamonds) {
    // Below one diamond the cash is not paid either.
    if (diamonds < 1) return;
    UIRootTwoD* root = UIRootTwoD::Instance();
    eng::Vec3 from = root && root->normalCanvas ? root->normalCanvas->transform().position() : eng::Vec3(0.0f);
    CurrencyMgr::Instance().AddDiamond(diamonds);
    // The full sum is credited above; only the number sent with the message is capped at 10.
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, from, std::min(diamonds, 10)});
    CurrencyMgr::Instance().AddCoin(CashReward());
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, 10});
}

void SwapMainWindows(const char* eventWindow, bool enter) {
    WindowMgr& windows = WindowMgr::Instance();
    if (enter) {
        // The event window opens before the main ones close, so there is no gap without a window.
        windows.OpenWindow(eventWindow);
        windows.CloseWindow("MainWindow");
        windows.CloseWindow("TopDataWindow");
        return;
    }
    windows.CloseWindow(eventWindow);
    windows.OpenWindow("MainWindow");
    windows.OpenWindow("TopDataWindow");
}

}  // namespace EventRules
