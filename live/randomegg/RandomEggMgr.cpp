/*
 * Times the egg's appearance, then picks what a tapped egg offers. m_Update counts up to
 * maxRandomEggTime, raises inShowRandomEgg and sends SpawnRandomEgg; counting resumes only after
 * ResetRandomEggTime lowers the flag. A tap enters ClearRandomEgg, which takes the egg out of the
 * scene, draws floor, rarity and variant, and hands them to RandomEggWindow. The free count, the
 * last refill date, the guide flag and the per-variant draw weights persist in LocalSave. Init
 * loads the first three and must come before the daily check, which reads them.
 */
#include "live/randomegg/RandomEggMgr.h"

#include <algorithm>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorCardMgr.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "economy/scene/FinishedProductView.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/ProductView.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/EnumText.h"
#include "framework/refdata/RefMap.h"
#include "framework/save/LocalSave.h"
#include "framework/timers/TimeCountCtrl.h"
#include "framework/util/ToolMgr.h"
#include "live/randomegg/RandomEggWindow.h"

namespace culture = eng::culture;

namespace {
constexpr float kDefaultInterval = 120;
constexpr float kAfterLossInterval = 20;

FactoryInfo* CurrentFactory() {
    FactoryMgr& factories = FactoryMgr::Instance();
    return factories.GetInfo(factories.CurFactoryID());
}

// Going through Unix seconds lets the step back cross month and year ends.
culture::DateTime Yesterday() {
    culture::DateTime today = TimeCountCtrl::Today();
    return culture::CivilFromUnix(culture::UnixFromCivil(today) - 86400);
}

// A running day count, so two dates can be subtracted across months.
int64_t DayNumber(const culture::DateTime& d) { return culture::DaysFromCivil(d.year, d.month, d.day); }
}  // namespace

RandomEggMgr::RandomEggMgr() {
    using R = RandomEggRare;
    // Relative weights: GetRare adds them up itself, so a change here need not keep the sum at 1.
    // A rarity added here also needs a profit and pools, or it falls back to profit 1.0 and
    // product 1.
    probDic = {{R::Common, 0.4f}, {R::Rare, 0.3f}, {R::Epic, 0.2f}, {R::Legendary, 0.1f}};
    profitDic = {{R::Common, 1.05f}, {R::Rare, 1.1f}, {R::Epic, 1.25f}, {R::Legendary, 1.5f}};
    std::map<R, std::vector<int>> cowAndDuck = {{R::Common, {11, 13, 18, 19, 23, 25}},
                                                {R::Rare, {12, 14, 17, 20, 27, 22}},
                                                {R::Epic, {26, 21, 29, 28, 15}},
                                                {R::Legendary, {16, 24, 30}}};
    animalCardDic[AnimalType::Chicken] = {{R::Common, {12, 13, 14, 15, 19, 24}},
                                          {R::Rare, {17, 18, 26, 21, 29, 20}},
                                          {R::Epic, {16, 25, 28, 23, 30}},
                                          {R::Legendary, {22, 11}}};
    animalCardDic[AnimalType::Cow] = cowAndDuck;
    animalCardDic[AnimalType::Sheep] = {
        {R::Common, {10, 11, 12, 13}}, {R::Rare, {8, 19, 17}}, {R::Epic, {16, 18, 15}}, {R::Legendary, {20, 9, 14}}};
    animalCardDic[AnimalType::Duck] = cowAndDuck;
    // Extra variants exist for Chicken alone and start at Rare, so a Common draw is the same
    // whether or not the special pools are open.
    specialCardDic[AnimalType::Chicken] = {
        {R::Rare, {31, 32, 33}}, {R::Epic, {34, 35, 36}}, {R::Legendary, {32, 37, 38, 39}}};
}

RandomEggMgr::~RandomEggMgr() {
    // The callback is bound to this object, so it must not outlive it.
    if (subscribed_) Send::UnregisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&RandomEggMgr::OnFactoryChange>(this));
}

void RandomEggMgr::Init() {
    // With no factory set, the next line yields the default 120 seconds, so the first wait after
    // Init does not depend on the floor count.
    curFactory = nullptr;
    maxRandomEggTime = GetMaxRandomEggTimeWithFloorCount();
    curFactory = CurrentFactory();
    // A missing save reads as yesterday, which makes CheckOfflineTime grant the refill on first
    // start.
    m_lastGameTime = LocalSave::GetString(LAST_GAME_TIME_KEY, culture::FormatGeneralDate(Yesterday()));
    m_freeCount = LocalSave::GetInt(FREE_COUNT_KEY, freeCountPerDay);
    m_randomEggGuide = LocalSave::GetBool(GUIDE_KEY, false);
    CheckOfflineTime();
    // Guards against a second registration when Init runs again.
    if (!subscribed_) {
        subscribed_ = true;
        Send::RegisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&RandomEggMgr::OnFactoryChange>(this));
    }
}

void RandomEggMgr::SetLastGameTime(const std::string& value) {
    m_lastGameTime = value;
    LocalSave::SetString(LAST_GAME_TIME_KEY, value);
}

void RandomEggMgr::SetFreeCount(int value) {
    m_freeCount = value;
    LocalSave::SetInt(FREE_COUNT_KEY, value);
}

void RandomEggMgr::SetRandomEggGuideComplete(bool value) {
    m_randomEggGuide = value;
    LocalSave::SetBool(GUIDE_KEY, value);
}

void RandomEggMgr::CheckOfflineTime() {
    culture::DateTime today = TimeCountCtrl::Today();
    std::optional<culture::DateTime> last = culture::ParseGeneralDate(m_lastGameTime);
    if (!last) {
        // An unreadable date counts as the fresh-install default: the day's refill is due.
        eng::Log::Error("LastGameTime '" + m_lastGameTime + "' is not a date; the free eggs are refilled");
        last = Yesterday();
    }
    // Compares calendar days, not 24-hour spans: 23:59 to 00:01 counts as a new day. The same day,
    // or a date earlier than the saved one, leaves the count alone.
    if (DayNumber(today) - DayNumber(*last) < 1) return;
    // Sets the count to 2 instead of adding, so unused free eggs do not pile up over days.
    SetFreeCount(freeCountPerDay);
    SetLastGameTime(culture::FormatGeneralDate(today));
}

void RandomEggMgr::m_Update() {
    // Factories with fewer than 3 unlocked floors get no egg, and an egg already out holds the
    // timer until its turn ends.
    if (!curFactory || curFactory->unlockCount < limitRandomEggFloor || inShowRandomEgg) return;
    // One egg at a time: nothing counts while a reveal is open.
    if (RandomEggWindow::IsShowing()) return;
    curRandomEggTime += eng::Runtime::Current().clock().deltaTime();
    if (curRandomEggTime < maxRandomEggTime) return;
    curRandomEggTime = 0;
    // Raised before the message goes out, so listeners already see the egg as being on show.
    inShowRandomEgg = true;
    Send::SendMsg(SendType::SpawnRandomEgg);
}

void RandomEggMgr::ResetRandomEggTime(float maxTime) {
    inShowRandomEgg = false;
    curRandomEggTime = 0;
    maxRandomEggTime = maxTime == 0 ? GetMaxRandomEggTimeWithFloorCount() : maxTime;
}

float RandomEggMgr::GetMaxRandomEggTimeWithFloorCount() const {
    if (!curFactory) return kDefaultInterval;
    int over = curFactory->unlockCount - limitRandomEggFloor;
    if (over < 0) return kDefaultInterval;
    // Each floor beyond the third takes 20 seconds off the wait. An excess of 2 gives 120 - 40 =
    // 80; an excess of 4 would give 40 and is clamped to 60.
    float time = kDefaultInterval - 20.0f * static_cast<float>(std::min(over, FactoryMgr::maxFloorCount - limitRandomEggFloor));
    return std::clamp(time, 60.0f, kDefaultInterval);
}

void RandomEggMgr::OnFactoryChange(const Payload&) {
    curFactory = CurrentFactory();
    // Without an egg out, the running countdown carries on in the new factory. With one out, its
    // turn ends and the next wait is only 20 seconds.
    if (!inShowRandomEgg) return;
    ResetRandomEggTime(kAfterLossInterval);
}

void RandomEggMgr::RemoveEggFromScene() {
    if (ProductView* riding = randomEgg) {
        // The pointer is cleared before any call into the scene, so a nested call cannot handle
        // the same egg twice. The landed egg below follows the same rule.
        randomEgg = nullptr;
        FloorInfo* floor = riding->floorView ? riding->floorView->floorInfo : nullptr;
        if (ProductInfo* slot = floor ? floor->GetProductWithID(riding->index) : nullptr) slot->Reset();
        riding->HideAll();
    } else if (FinishedProductView* landed = randomEggFinish) {
        randomEggFinish = nullptr;
        landed->ClickRandomEgg();
    }
}

// Gathers everything the reveal needs in one pass. Until the guide is complete, the outcome is
// steered: first floor of the current factory and an Epic variant. Later eggs draw both at random.
void RandomEggMgr::ClearRandomEgg() {
    RemoveEggFromScene();
    bool guide = !m_randomEggGuide;
    int floorID = 0;
    if (guide) {
        // Floor ids run on across factories in blocks of ten: factory 3 starts at (3 - 1) * 10 + 1
        // = 21.
        floorID = curFactory ? (curFactory->factoryID - 1) * 10 + 1 : 1;
    } else {
        floorID = FloorCardMgr::Instance().GetRandomFloor();
    }
    FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(floorID);
    int oldCard = floor ? floor->GetProductID() : 0;
    RandomEggRare rare = guide ? RandomEggRare::Epic : GetRare();
    AnimalType type = curFactory && curFactory->refMap ? curFactory->refMap->AnimalType : AnimalType::Chicken;
    int productID = GetProductID(type, rare, oldCard);
    // Lowers the egg flag before the window opens; from then on the IsShowing test in m_Update
    // holds the timer.
    ResetRandomEggTime(0);
    // Only reports whether a free acceptance is left. The window spends it on acceptance, so
    // declining costs nothing.
    RandomEggWindow::OpenWindow(floorID, productID, rare, GetProfit(rare), m_freeCount > 0, guide);
    if (guide) SetRandomEggGuideComplete(true);
}

// Walks the cumulative weights until they pass r. For r = 0.65: Common brings the sum to 0.4, Rare
// brings it to 0.7, and 0.65 < 0.7 stops the walk with Rare. If r equals the total, the last entry
// wins.
RandomEggRare RandomEggMgr::GetRare() const {
    float total = 0;
    for (const auto& [rare, weight] : probDic) total += weight;
    float r = eng::Runtime::Current().random().Range(0.0f, total);
    float sum = 0;
    RandomEggRare result = RandomEggRare::Common;
    for (const auto& [rare, weight] : probDic) {
        if (r < sum) break;
        result = rare;
        sum += weight;
    }
    return result;
}

bool RandomEggMgr::SpecialPoolsOpen() const {
    FactoryInfo* chicken = FactoryMgr::Instance().GetTypeFactoryInfo(AnimalType::Chicken);
    if (!chicken) return false;
    // A factory step above 0 is enough by itself; otherwise the fifth floor must have reached
    // level 1.
    if (chicken->m_factoryStep > 0) return true;
    FloorInfo* fifth = chicken->GetFloorInfo(5);
    return fifth && fifth->Lv() >= 1;
}

// Merges the base pool with the special one when that is open, then draws by saved weight. An
// animal or rarity without a base pool yields product 1.
int RandomEggMgr::GetProductID(AnimalType type, RandomEggRare rare, int oldCard) const {
    auto pools = animalCardDic.find(type);
    if (pools == animalCardDic.end()) return 1;
    auto base = pools->second.find(rare);
    if (base == pools->second.end()) return 1;
    // A copy, because the special ids are appended and the member pool must stay as it is.
    std::vector<int> candidates = base->second;
    if (SpecialPoolsOpen()) {
        if (auto special = specialCardDic.find(type); special != specialCardDic.end()) {
            if (auto pool = special->second.find(rare); pool != special->second.end()) {
                candidates.insert(candidates.end(), pool->second.begin(), pool->second.end());
            }
        }
    }
    std::vector<std::pair<int, float>> weights;
    for (int id : candidates) {
        // An id listed in both pools is entered once; twice would double its share of the draw.
        bool seen = std::any_of(weights.begin(), weights.end(), [id](const auto& w) { return w.first == id; });
        if (!seen) weights.emplace_back(id, GetCardProb(type, id));
    }
    return ToolMgr::Instance().GetRandomForProbList(weights, oldCard);
}

float RandomEggMgr::GetProfit(RandomEggRare rare) const {
    auto it = profitDic.find(rare);
    return it == profitDic.end() ? 1.0f : it->second;
}

// Searches the base pools before the special ones, each in rising rarity, and returns the first
// match. An id found nowhere counts as Common.
RandomEggRare RandomEggMgr::GetRareWithID(AnimalType type, int cardID) const {
    auto holds = [cardID](const Pools& pools, AnimalType t, RandomEggRare rare) {
        auto byType = pools.find(t);
        if (byType == pools.end()) return false;
        auto pool = byType->second.find(rare);
        return pool != byType->second.end() &&
               std::find(pool->second.begin(), pool->second.end(), cardID) != pool->second.end();
    };
    using R = RandomEggRare;
    for (R rare : {R::Common, R::Rare, R::Epic, R::Legendary}) {
        if (holds(animalCardDic, type, rare)) return rare;
    }
    for (R rare : {R::Rare, R::Epic, R::Legendary}) {
        if (holds(specialCardDic, type, rare)) return rare;
    }
    return R::Common;
}

std::string RandomEggMgr::CardProbKey(AnimalType type, int cardID) {
    // The saved weights hang on this format and on the enum names; changing either resets them to
    // 1.0.
    return EnumName(type) + "_" + std::to_string(cardID) + "_CardProb";
}

float RandomEggMgr::GetCardProb(AnimalType type, int cardID) const {
    return LocalSave::GetFloat(CardProbKey(type, cardID), 1.0f);
}

void RandomEggMgr::SetProductProb(AnimalType type, RandomEggRare /*rare*/, int product) {
    float half = GetCardProb(type, product) * 0.5f;
    // Stores 0.5, 0.25, 0.125 and 0.0625 over four calls. A fifth would give 0.03125, below
    // minCardProb, so nothing is written and the variant stays drawable.
    if (half >= minCardProb) LocalSave::SetFloat(CardProbKey(type, product), half);
}
