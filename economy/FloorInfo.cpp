/*
 * Runs a production floor from building permit to income. Upgrade starts or finishes the permit
 * and raises the level; RefreshData then turns level, prestige and bonus factors into the cached
 * gain, productTime and unlockTime that the frame update uses. Each frame Tick, or its inline
 * short form m_Update, advances the production timer and the belt, and Produce puts new products
 * into reusable slots. Level, permit start and prestige are written to the save as they change,
 * while the cached numbers are right only after a refresh.
 */
#include "economy/FloorInfo.h"

#include <algorithm>
#include <cmath>

#include "economy/AchievementMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorCardInfo.h"
#include "economy/FloorCardMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/Money.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "farm/FarmBookMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/MissionType.h"
#include "framework/refdata/RefAchievement.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefWorld.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"

namespace {
const JsonInfo& Flags() { return JsonMgr::Instance().jsonInfo; }
// Wall-clock time is used because the permit start is saved, so a wait goes on counting while the
// game is closed.
int64_t Now() { return eng::Runtime::Current().wallClock().NowUnixSeconds(); }
float CEO(CEOSkillType type) { return CEOMgr::Instance().GetTypeAddition(type); }

// Floor 1 at level 15 asks for a rating.
constexpr int kRateFloorID = 1;
constexpr int kRateFloorLv = 15;
}  // namespace

FloorInfo::FloorInfo(FactoryInfo* owner, const RefFloor* row) : factoryInfo(owner), refFloor(row) {
    worldID = FactoryMgr::GetWorldID(row->Factory);
    InitData();
    // Must run just once per object, as it scales the field in place, from 1 to 3.
    distance *= baseDataMul;
    accList.reserve(FactoryMgr::accStepCount);
    for (int i = 0; i < FactoryMgr::accStepCount; ++i) accList.emplace_back(this);
}

int FloorInfo::FloorID() const { return refFloor->FloorID; }

int FloorInfo::Index() const {
    // Floor 13 gives 3, and floor 20 gives remainder 0 and so index 10.
    int i = refFloor->FloorID % FactoryMgr::maxFloorCount;
    return i == 0 ? FactoryMgr::maxFloorCount : i;
}

std::string FloorInfo::Key(const char* suffix) const {
    // Floor 15 of factory 2 stores its prestige under "2_Floor_15_Prestige" and its level under
    // "2_Floor_15".
    return std::to_string(refFloor->Factory) + "_Floor_" + std::to_string(refFloor->FloorID) + suffix;
}

void FloorInfo::InitData() {
    m_lv = LocalSave::GetInt(Key(""), 0);
    m_startUnlockTime = LocalSave::GetLong(Key("_StartUnlockTime"), 0);
    m_prestigeLv = LocalSave::GetInt(Key("_Prestige"), 0);
    m_floorReset = LocalSave::GetBool(Key("_Inter"), false);
    // Null when the feature is off or the manager holds no record yet, so each use of cardInfo
    // tests it first.
    cardInfo = Flags().floor_card_enable ? FloorCardMgr::Instance().GetInfo(FloorID()) : nullptr;
}

void FloorInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(Key(""), value);
}

void FloorInfo::SetStartUnlockTime(int64_t value) {
    m_startUnlockTime = value;
    LocalSave::SetLong(Key("_StartUnlockTime"), value);
}

void FloorInfo::SetPrestigeLv(int value) {
    m_prestigeLv = value;
    LocalSave::SetInt(Key("_Prestige"), value);
}

bool FloorInfo::IsCurrentFactory() const { return factoryInfo->IsCurFactor(); }

// ---- buying ----

void FloorInfo::Upgrade(bool isFree, bool skipTime, bool adSelect) {
    // The price is taken on the call that starts the permit, so the call that ends it has to pass
    // isFree. Neither gold nor the level cap is checked here; CanUnlock, CanUpgrade and IsMax are
    // for the caller to ask.
    if (!isFree) CurrencyMgr::Instance().AddCoin(-(m_lv > 0 ? GetUpgradeCost() : GetUnlockCost(true)));
    if (m_lv == 0 && unlockTime > 0 && !skipTime && !m_floorReset) {
        // The first call only starts the wait and leaves the level at 0. A later call ends it
        // whatever time has passed, which lets SkipUnlockTime open a ground floor at once.
        if (m_startUnlockTime == 0) {
            SetStartUnlockTime(Now());
            if (Index() == 6) FactoryMgr::Instance().ShowConveyorSkin();
            return;
        }
        SetStartUnlockTime(0);
    }
    adSelectCard = adSelect;
    SetLv(m_lv + 1);
    RefreshData();
    if (m_lv == 1) FirstUnlock();
    if (m_prestigeLv == 0 && refFloor->Factory == 1 && factoryInfo->GetTotalStep() == 0 && FloorID() == kRateFloorID &&
        m_lv == kRateFloorLv) {
        FloorInfo* second = factoryInfo->GetFloorInfo(2);
        if (second && second->Lv() <= 0) WindowMgr::Instance().OpenWindow("RateWindow");
    }
}

void FloorInfo::FirstUnlock() {
    int i = Index();
    int totalStep = factoryInfo->GetTotalStep();
    // Numbering goes on across steps, four factories or forty floors to a step: factory 2 at total
    // step 1 is n = 6, and its floor 13 is m = 53.
    int n = refFloor->Factory + 4 * totalStep;
    int m = FloorID() + 40 * totalStep;
    if (i == 1 && !m_floorReset) {
        Send::SendMsg(SendType::MissionValueAdd, {MissionType::UnlockFactory, static_cast<double>(n), n});
    }
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::ReachFloorAny, static_cast<double>(m), 0});
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::ReachFloor, static_cast<double>(i), n});
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUnlock);
    FactoryMgr::Instance().AddUnlockCount();
    // In factory 1 before any step, floors 1 to 5 give no chances, floor 6 gives one, floor 7
    // three and higher ones five. Elsewhere each floor gives five.
    int chances = 0;
    if (i > 7 || factoryInfo->FactoryStep() > 0 || n >= 2) {
        chances = 5;
    } else if (i == 7) {
        chances = 3;
    } else if (i == 6) {
        chances = 1;
    }
    if (chances > 0) Send::SendMsg(SendType::AddEggMatchChance, {chances});
    if (factoryInfo->refMap) FarmBookMgr::Instance().CheckCanUnlock(factoryInfo->refMap->AnimalType, GetProductID());
}

// Passes freeFirst as Upgrade does, so the price tested is the price charged.
bool FloorInfo::CanUnlock() const { return m_lv <= 0 && GetUnlockCost(true) <= CurrencyMgr::Instance().Gold(); }
bool FloorInfo::CanUpgrade() const { return m_lv > 0 && GetUpgradeCost() <= CurrencyMgr::Instance().Gold(); }
bool FloorInfo::IsMax() const { return m_lv >= factoryInfo->maxFloorLv; }

// ---- formulas ----

double FloorInfo::GetGain(int lv, int step, bool ignoreOtherMul) const {
    if (lv < 1) return 0;
    // The exponent makes each floor worth ten times the one below. On the old map, floor 3 at
    // level 1 with no CEO bonus gives 10^2 * (7 + 3) * 3 = 3000.
    int e = WorldMgr::Instance().newMap ? refFloor->NumFloor + FactoryMgr::stepMul * step - 1 : FloorID() - 1;
    float profits = 1 + CEO(CEOSkillType::Profits);
    double value = std::pow(10.0, e) * (7 * lv + 3) * profits * baseDataMul;
    if (ignoreOtherMul) return value;
    // curPrestigeProfit is a cached value, so RefreshData has to set it before calling this.
    value *= curPrestigeProfit;
    if (Flags().new_prestige_enable && m_prestigeLv >= 1 && m_prestigeLv <= maxPrestigeLv) {
        // Takes the entry for the current level alone, not a running product: prestige 2 gives 4^2
        // * 3 = 48, prestige 5 gives 4^5 * 1.5 = 1536.
        value *= prestigeProfitMulList[m_prestigeLv - 1];
    }
    return value;
}

float FloorInfo::GetSpeed() const {
    if (m_lv < 1) return baseSpeed;
    const RefProduceSpeed* row = RefProduceSpeed::GetRef(m_lv);
    return row ? row->Speed : baseSpeed;
}

double FloorInfo::GetPrestigeProfit(int lv) const {
    // Level 0 stands for the floor's current prestige; passing 3 gives 64 at any prestige.
    return std::pow(static_cast<double>(BasePrestigeProfit), lv == 0 ? m_prestigeLv : lv);
}

double FloorInfo::GetSecondIncome() const {
    // An unbuilt floor is estimated at level 1, without the research, manager and card factors
    // that gain includes.
    double perProduct = m_lv >= 1 ? gain : GetGain(1, factoryInfo->FactoryStep(), false);
    float boost = FactoryMgr::Instance().boostOpen ? static_cast<float>(FactoryMgr::boostMul) : 1.0f;
    return perProduct / productTime * accSpeed * boost;
}

double FloorInfo::GetUnlockCost(bool freeFirst) const {
    int s = factoryInfo->FactoryStep();
    if (FloorID() <= 1 && s == 0) return 0;
    bool newMap = WorldMgr::Instance().newMap;
    if (freeFirst && !newMap && Index() == 1) {
        const RefWorld* world = RefWorld::GetRef(worldID);
        if (world && refFloor->Factory == world->StartFactory) return 0;
    }
    const RefFloor* previous = nullptr;
    if (FloorID() - 1 >= 1) previous = RefFloor::GetRef(newMap ? refFloor->NumFloor - 1 : FloorID() - 1);
    double cost = FactoryMgr::GetFloorUnlockCost(refFloor, previous, s);
    if (Index() == 3 || Index() == 8) cost *= Flags().floor_unlock_cost_mul;
    return cost;
}

double FloorInfo::GetUpgradeCost() const {
    double base = FactoryMgr::GetFloorUpgradeCost(refFloor, factoryInfo->FactoryStep());
    float priceBonus = 1 + CEO(Index() <= 5 ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2);
    double c = base * m_lv * priceBonus;
    // The factor 4 per prestige matches BasePrestigeProfit. With a base of 100, level 5, prestige
    // 2 and no bonuses the cost is 8000. The lower bound of 0 keeps a large discount from paying
    // coins out in Upgrade.
    return std::max(c, 0.0) * std::pow(4.0, m_prestigeLv) * upgradeCostMul;
}

float FloorInfo::GetUnlockTime() const {
    float t = refFloor->UnlockTime;
    if (factoryInfo->FactoryStep() >= 1) {
        // Times are in minutes. From the first factory step on, these two floors take fixed times
        // in place of their row's.
        if (Index() == 1) t = 5;
        if (Index() == 6) t = 30;
    }
    return t * (1 + CEO(Index() == 1 ? CEOSkillType::FactorTime : CEOSkillType::FloorTime));
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_startUnlockTime < 1) return 0;
    // A floor without a wait counts as done, which also avoids dividing by zero. With unlockTime
    // 30, 900 seconds give 0.5; the clamp covers a clock set back before the start.
    if (unlockTime <= 0) return 1;
    float progress = static_cast<float>(Now() - m_startUnlockTime) / (unlockTime * 60);
    return std::clamp(progress, 0.0f, 1.0f);
}

int FloorInfo::GetSkipCost() const {
    // Five diamonds for each whole minute left, plus five: 30 minutes at half progress cost 5 * 15
    // + 5 = 80, and the last minute still costs 5.
    return 5 * static_cast<int>(std::trunc(unlockTime * (1 - GetUnlockTimeProgress()))) + 5;
}

bool FloorInfo::CanSkipUnlockTime() const { return CurrencyMgr::Instance().Diamond() >= GetSkipCost(); }

void FloorInfo::SkipUnlockTime(bool isAD) {
    if (m_startUnlockTime < 1) return;
    // Pay before the start time moves, since the cost is worked out from the progress.
    if (!isAD) CurrencyMgr::Instance().AddDiamond(-GetSkipCost());
    if (Index() == 1) {
        Upgrade(true, false, false);
        return;
    }
    // Only the start moves back, by 1800 seconds for a 30 minute wait. The floor stays at level 0
    // until Upgrade is called for it.
    SetStartUnlockTime(Now() - static_cast<int64_t>(std::trunc(unlockTime * 60)));
    Send::SendMsg(SendType::FloorUpgrade, {refFloor->Factory, FloorID()});
}

// ---- production ----

void FloorInfo::ReportProgress(const ProductInfo& product) {
    Send::SendMsg(SendType::ProductProgress,
                  ProgressPayload(product.index, product.curTime / productMoveTime, product.isBigProduct));
}

// Moves every product from slot begin on by step, the belt's distance this frame; report is
// whether progress is reported, and the result whether it is after the last message. The slot
// count and the slot are read again only after a message went out, since only a handler can
// change the list.
[[gnu::always_inline]] inline bool FloorInfo::MoveProducts(float step, bool report, size_t begin) {
    for (size_t i = begin, n = productList.size(); i < n; ++i) {
        ProductInfo* product = &productList[i];
        if (!product->inUse) continue;
        product->curTime += step;
        if (report) {
            ReportProgress(*product);
            report = ReportsProgress();
            n = productList.size();
            // A handler may have emptied the list, as ResetAll does, or made it grow and move its
            // elements, so the old pointer can't be used again.
            if (i >= n) break;
            product = &productList[i];
        }
        if (product->curTime >= product->productMoveTime) {
            product->Arrive();
            report = ReportsProgress();
            n = productList.size();
        }
    }
    return report;
}

bool FloorInfo::ArriveAndMove(size_t slot, float step) {
    productList[slot].Arrive();
    // m_Update has already moved this slot and those before it, so starting at slot + 1 keeps
    // products from moving twice in a frame.
    return MoveProducts(step, ReportsProgress(), slot + 1);
}

void FloorInfo::Tick(float speedMul, float dt, bool& report) {
    if (m_lv <= 0) {
        // While the floor is locked, curTime serves as CheckPermit's polling timer; once it is
        // built, the same field times production.
        if (m_startUnlockTime > 0) {
            CheckPermit(dt);
            report = ReportsProgress();
        }
        return;
    }
    if (stopTime > 0) {
        // A stop holds back new products only; those on the belt still move below.
        stopTime -= dt;
    } else {
        curTime += dt * accSpeed * speedMul;
        if (curTime >= productTime) {
            // The overshoot is dropped, so a tick makes one product at most, however long the
            // frame.
            curTime = 0;
            Produce();
            report = ReportsProgress();
        }
    }
    // accSpeed is left out here: tapping speeds up production but not the belt.
    report = MoveProducts(dt * (conveyorSpeedMul * speedMul), report, 0);
    // accStep counts the tokens in use.
    if (accStep > 0) {
        for (auto& acc : accList) acc.m_Update(dt);
        report = ReportsProgress();
    }
}

void FloorInfo::CheckPermit(float dt) {
    curTime += dt;
    // Polls once per refreshTime instead of each frame.
    if (curTime < refreshTime) return;
    curTime = 0;
    if (GetUnlockTimeProgress() < 1) return;
    // A ground floor opens by itself. Other floors only announce that they are ready, again at
    // each poll while their factory is on show, until Upgrade is called.
    if (Index() == 1) {
        Upgrade(true, false, false);
    } else if (IsCurrentFactory()) {
        Send::SendMsg(SendType::FloorUpgrade, {refFloor->Factory, FloorID()});
    }
}

void FloorInfo::Produce() {
    float r = eng::Runtime::Current().random().Value();
    ProductInfo* slot = nullptr;
    for (auto& p : productList) {
        if (!p.inUse) {
            slot = &p;
            break;
        }
    }
    // The list grows only when each slot is busy, and the new index equals its position, which
    // GetProductWithID relies on.
    if (!slot) slot = &productList.emplace_back(this, static_cast<int>(productList.size()), productMoveTime);
    slot->Use(r < mgrBigProductProb);
    if (ReportsProgress()) {
        Send::SendMsg(SendType::ProductProgress, ProgressPayload(slot->index, 0.0f, slot->isBigProduct));
    }
    if (HasListener(SendType::AddAchievement)) CountAchievement();
    if (HasListener(SendType::AddSeasonChallengeValue)) {
        Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::GetProduct, 1.0});
    }
}

void FloorInfo::CountAchievement() {
    int productID = refFloor->ProductID + 10 * factoryInfo->FactoryStep();
    // The payload is rebuilt only when the product changes, as after a factory step: ProductID 7
    // at step 2 counts as 27. A picked card plays no part here, unlike in GetProductID.
    if (productID != achievementProductID) {
        achievementProductID = productID;
        achievementPayload = {AchievementType::Product, productID, 1, worldID};
    }
    Send::SendMsg(SendType::AddAchievement, achievementPayload);
}

void FloorInfo::AddCoin(bool big) {
    double amount = gain * (big ? 2 : 1);
    factoryInfo->AddCoin(amount);
    if (IsCurrentFactory() && HasListener(SendType::FloorEarn)) Send::SendMsg(SendType::FloorEarn, {FloorID(), amount});
}

bool FloorInfo::ReportsProgress() const { return factoryInfo->ReportsProgress(); }

void FloorInfo::MakeProgressPayload() {
    progressPayload = {FloorID(), 0, 0.0f, false};
    // The casts need the exact types stored above, so 0.0f must stay a float; a mismatch gives a
    // null pointer that ProgressPayload would write through.
    progressValues = {std::any_cast<int>(&progressPayload[1]), std::any_cast<float>(&progressPayload[2]),
                      std::any_cast<bool>(&progressPayload[3])};
}

int FloorInfo::ProductsInFlight() const {
    int n = 0;
    for (const auto& p : productList) n += p.inUse ? 1 : 0;
    return n;
}

ProductInfo* FloorInfo::GetProductWithID(int index) {
    if (index < 0 || index >= static_cast<int>(productList.size())) return nullptr;
    // The slot may be out of use, and the pointer lasts only until the list grows or is cleared.
    return &productList[index];
}

void FloorInfo::Acc() {
    // Takes the first free token; when all are in use the call has no effect.
    for (auto& acc : accList) {
        if (!acc.inUse) {
            acc.Use();
            AccStepChange(+1);
            return;
        }
    }
}

void FloorInfo::AccStepChange(int delta) {
    accStep += delta;
    // Linear in the tokens used: with accMaxSpeed 1, half of them give 1.5 and all of them 2.
    // GetSecondIncome includes this factor, so the factory's income is checked again.
    accSpeed = accMaxSpeed / FactoryMgr::accStepCount * accStep + 1;
    factoryInfo->CheckSecondIncome();
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorAccChange, {FloorID()});
}

// ---- prestige and variants ----

bool FloorInfo::CanShowPrestige() const { return Flags().floor_prestige_enable; }

bool FloorInfo::IsPrestigeMax() const {
    // Under the limit a floor's cap is its index, so floor 13 stops at prestige 3; otherwise it is
    // 10 for all floors.
    return Flags().prestige_limit ? m_prestigeLv >= Index() : m_prestigeLv >= maxPrestigeLv;
}

void FloorInfo::PrestigeUpgrade() {
    SetPrestigeLv(m_prestigeLv + 1);
    // Back to level 1, not 0, so the floor stays built and needs no new permit.
    SetLv(1);
    for (auto& p : productList) p.Reset();
    RefreshData();
    FactoryMgr::Instance().CheckSecondIncome();
    Send::SendMsg(SendType::FloorPrestigeUpgrade, {refFloor->Factory, FloorID()});
}

int FloorInfo::GetProductID() const {
    int a = refFloor->ProductID + 10 * factoryInfo->FactoryStep();
    if (factoryInfo->refMap && factoryInfo->refMap->AnimalTypeCount != 0) {
        int count = factoryInfo->refMap->AnimalTypeCount;
        a %= count;
        // Variants run from 1 to count: with count 9, 27 leaves 0 and becomes 9. A picked card
        // then overrides the result.
        if (a == 0) a = count;
    }
    if (cardInfo && cardInfo->FloorCardID() != 0) a = cardInfo->FloorCardID();
    return a;
}

// ---- refreshes and resets ----

void FloorInfo::RefreshProfit() {
    UpgradeMgr& research = UpgradeMgr::Instance();
    int i = Index();
    conveyorSpeedMul = 1 + research.GetProfit(ProfitType::ConveyorSpeed, i, worldID);
    productPriceMul = 1 + research.GetProfit(ProfitType::ProductPrice, worldID);
    revenueMul = 1 + research.GetProfit(ProfitType::Revenue, i, worldID);
    upgradeCostMul = 1 - research.GetProfit(ProfitType::UpgradeCost, i, worldID);
    // The maximum with the old value means a refresh can raise this bonus but never lower it, even
    // after Reborn.
    achieveProfit = std::max(achieveProfit, AchievementMgr::Instance().GetProfit(worldID));
    RefreshData();
}

void FloorInfo::RefreshMgrCard() {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    mgrPirceMul = 1 + cards.GetRevenue(ManagerCardSkill::PriceUp, refFloor->Factory);
    mgrProduceSpeedMul = 1 + cards.GetRevenue(ManagerCardSkill::ProduceSpeedUp, refFloor->Factory);
    totalPriceMul = cards.allRevenueMul;
    RefreshData();
}

void FloorInfo::RefreshData() {
    // The order matters: GetGain reads curPrestigeProfit, and productTime needs the new speed.
    curPrestigeProfit = GetPrestigeProfit(0);
    speed = GetSpeed() * mgrProduceSpeedMul;
    productTime = distance / speed;
    // The two price factors add up before multiplying, so 1.5 and 0.5 double the gain.
    gain = GetGain(m_lv, factoryInfo->FactoryStep(), false) * productPriceMul * revenueMul * achieveProfit *
           (mgrPirceMul + totalPriceMul);
    // A card profit of 0.4 with an extra factor of 2 multiplies the gain by 2.8.
    if (cardInfo) gain *= (1 + cardInfo->FloorCardProfit()) * cardInfo->FloorCardExtraProfit();
    unlockTime = GetUnlockTime();
    int pre = 0, next = 0;
    curStepLv = FactoryMgr::GetStepLv(m_lv, pre, next);
    FactoryMgr::Instance().CheckSecondIncome();
    if (IsCurrentFactory()) {
        FactoryMgr::Instance().FlushIncome();
        Send::SendMsg(SendType::FloorUpgrade, {refFloor->Factory, FloorID()});
    }
}

void FloorInfo::ResetAll() {
    curTime = 0;
    productList.clear();
    // Reads the save again before RefreshProfit, so the derived numbers come from the reloaded
    // level and prestige.
    InitData();
    RefreshProfit();
}

void FloorInfo::Reborn() {
    // The saved values must be cleared first, because ResetAll loads them back.
    SetLv(0);
    SetPrestigeLv(0);
    SetStartUnlockTime(0);
    if (cardInfo) cardInfo->ResetData();
    ResetAll();
}

// Level, prestige and card are all lost. The refresh reads FactoryStep, so a new step has to be in
// place before this call.
void FloorInfo::StepUpgrade() { Reborn(); }
