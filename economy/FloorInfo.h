#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/ProduceAcc.h"
#include "economy/ProductInfo.h"
#include "framework/bus/BroadcastCallBack.h"

class FactoryInfo;
class FloorCardInfo;
class RefFloor;

// One production floor: level, prestige, building permit, bonus factors, prices,
// its production timer, its conveyor and its tap acceleration.
class alignas(64) FloorInfo {
public:
    FloorInfo(FactoryInfo* owner, const RefFloor* row);
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    int FloorID() const;
    // Index inside the factory, 1 (ground) to 10 (top).
    int Index() const;

    int Lv() const { return m_lv; }
    void SetLv(int value);
    int64_t StartUnlockTime() const { return m_startUnlockTime; }
    void SetStartUnlockTime(int64_t value);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int value);

    void Upgrade(bool isFree, bool skipTime, bool adSelectCard);
    bool CanUnlock() const;
    bool CanUpgrade() const;
    bool IsMax() const;

    double GetUnlockCost(bool freeFirst) const;
    double GetUpgradeCost() const;
    float GetUnlockTime() const;
    double GetGain(int lv, int step, bool ignoreOtherMul) const;
    float GetSpeed() const;
    double GetPrestigeProfit(int lv) const;
    double GetSecondIncome() const;
    float GetUnlockTimeProgress() const;
    int GetSkipCost() const;
    bool CanSkipUnlockTime() const;
    void SkipUnlockTime(bool isAD);

    // One frame of production and belt. report is whether products report their progress
    // (ReportsProgress) as it stands on entry; it is asked again after each message sent, since
    // only a handler can change it, and left as it stands on return.
    void m_Update(float speedMul, float dt, bool& report);
    void Acc();
    void AccStepChange(int delta);
    void AddCoin(bool big);

    bool CanShowPrestige() const;
    bool IsPrestigeMax() const;
    void PrestigeUpgrade();
    int GetProductID() const;
    ProductInfo* GetProductWithID(int index);
    float GetConveyorSpeed() const { return conveyorSpeedMul; }
    void StopProduct(float seconds) { stopTime = seconds; }
    int ProductsInFlight() const;
    // Whether its products report their progress: the factory on show, with a listener.
    bool ReportsProgress() const;
    // The progress message of one of this floor's products, refilled in place: the values keep
    // their types and places, so no value is made or looked up again.
    const Payload& ProgressPayload(int slot, float progress, bool big) {
        if (progressPayload.empty()) [[unlikely]] MakeProgressPayload();
        *progressValues.slot = slot;
        *progressValues.progress = progress;
        *progressValues.big = big;
        return progressPayload;
    }

    void RefreshProfit();
    void RefreshMgrCard();
    void RefreshData();
    void ResetAll();
    void Reborn();
    void StepUpgrade();

    // The tick's fields come first, in one cache line of their own (the class is aligned to
    // one): a frame reads them for every floor, before anything else of the floor.
    FactoryInfo* factoryInfo;
    int m_lv = 0;
    float curTime = 0;
    float productTime = 0;
    float stopTime = 0;
    float accSpeed = 1;
    float conveyorSpeedMul = 1;
    std::vector<ProductInfo> productList;  // slot order; a slot is found again by its index
    int accStep = 0;
    float productMoveTime = 3;

    const RefFloor* refFloor;
    int worldID = 0;
    int64_t m_startUnlockTime = 0;
    int m_prestigeLv = 0;
    bool m_floorReset = false;
    bool adSelectCard = false;

    float refreshTime = 1;
    float unlockTime = 0;
    float speed = 0;
    static constexpr float baseSpeed = 0.55f;
    static constexpr float baseDataMul = 3;
    double gain = 0;
    float distance = 1;
    float accMaxSpeed = 1;
    std::vector<ProduceAcc> accList;
    int curStepLv = 0;
    double curPrestigeProfit = 1;
    static constexpr int maxPrestigeLv = 10;
    static constexpr float BasePrestigeProfit = 4;
    static constexpr float prestigeProfitMulList[10] = {3, 3, 3, 3, 1.5f, 1.5f, 1.5f, 1, 1, 1};

    float productPriceMul = 1;
    float revenueMul = 1;
    float upgradeCostMul = 1;
    float achieveProfit = 1;
    float mgrPirceMul = 1;
    float totalPriceMul = 0;
    float mgrProduceSpeedMul = 1;
    float mgrBigProductProb = 0;

    FloorCardInfo* cardInfo = nullptr;

private:
    std::string Key(const char* suffix) const;
    void InitData();
    void Produce();
    bool MoveProducts(float step, bool report, size_t begin);
    void ReportProgress(const ProductInfo& product);
    void CountAchievement();
    void FirstUnlock();
    void CheckPermit(float dt);
    bool IsCurrentFactory() const;

    [[gnu::noinline]] void MakeProgressPayload();
    // The whole frame, for a floor that reports, produces, waits, is sped up or is locked.
    [[gnu::noinline]] void Tick(float speedMul, float dt, bool& report);
    // Product slot has just arrived, moved by step: it pays, and the slots after it move on.
    [[gnu::noinline]] bool ArriveAndMove(size_t slot, float step);

    // The messages a product sends, kept so a product allocates nothing.
    Payload progressPayload;
    // Where progressPayload holds its changing values; the payload is only ever refilled.
    struct ProgressValues {
        int* slot = nullptr;
        float* progress = nullptr;
        bool* big = nullptr;
    } progressValues;
    Payload achievementPayload;
    int achievementProductID = -1;
};

// Most frames of most floors only move their products: done here, inline, without a call,
// and the rest handed to Tick before anything of the frame was changed.
[[gnu::always_inline]] inline void FloorInfo::m_Update(float speedMul, float dt, bool& report) {
    if (report || m_lv <= 0 || stopTime > 0 || accStep > 0) [[unlikely]] return Tick(speedMul, dt, report);
    const float produced = curTime + dt * accSpeed * speedMul;
    if (produced >= productTime) [[unlikely]] return Tick(speedMul, dt, report);
    curTime = produced;
    const float step = dt * (conveyorSpeedMul * speedMul);
    ProductInfo* products = productList.data();
    for (size_t i = 0, n = productList.size(); i < n; ++i) {
        ProductInfo& product = products[i];
        if (!product.inUse) continue;
        product.curTime += step;
        if (product.curTime >= product.productMoveTime) [[unlikely]] {
            report = ArriveAndMove(i, step);
            return;
        }
    }
}
