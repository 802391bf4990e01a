/*
 * Brings the game up in stages and saves when focus is lost. Awake prepares the shared components
 * and starts the JSON load, and Start shows the loading state. Either the JSON callback or a
 * countdown in Update then starts InitClient, which waits for the tables and the agreement before
 * InitLogic initialises the managers in order. The init flag set at the end is what LoadingWindow
 * polls before it moves on to the main state.
 */
#include "framework/startup/Launch.h"

#include "economy/AchievementMgr.h"
#include "economy/BoostMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/FloorCardMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/MissionMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "farm/FarmBookMgr.h"
#include "farm/FarmMgr.h"
#include "framework/flags/JsonMgr.h"
#include "framework/notice/NoticeMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/startup/GameStateMgr.h"
#include "live/notads/NotAdsMgr.h"
#include "live/randomegg/RandomEggMgr.h"
#include "live/randomitem/RandomItemMgr.h"
#include "live/season/SeasonMgr.h"
#include "live/shop/ShopMgr.h"
#include "live/spin/SpinMgr.h"
#include "live/tip/TipMgr.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"
#include "minigames/merge/MergeGameMgr.h"
#include "minigames/parkour/ParkourGameCtrl.h"
#include "platform/PlatformManager.h"

void Launch::Awake() {
    // No duplicate check here: the first scene holds exactly one Launch.
    eng::Log::Info(" TavoFrameWork Version:0.1.3");
    // Added before JsonMgr receives its callback, because JsonCallback starts InitClient through
    // CoDelegator.
    if (!gameObject()->GetComponent<CoDelegator>()) gameObject()->AddComponent<CoDelegator>();
    if (!gameObject()->GetComponent<SoundMgr>()) gameObject()->AddComponent<SoundMgr>();
    gameObject()->DontDestroyOnLoad();
    // Number and date text is en-US by construction (eng::culture), whatever the host locale.
    waitJsonTime = 2;
    // This callback competes with the two-second countdown in Update, so a slow or unanswered load
    // cannot hold up the start. Whichever comes first starts InitClient.
    JsonMgr::Instance().Init([this] { JsonCallback(); });
}

void Launch::Start() {
    // Runs before the switch, so the basic data is requested before the loading window opens.
    RefDataMgr::Instance().InitBasic();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
}

void Launch::Update() {
    // JsonCallback sets waitJsonTime to 0, which ends the countdown whichever path fired. With
    // frames of 0.05 seconds the fallback fires after about 40 frames.
    if (waitJsonTime > 0) {
        waitJsonTime -= eng::Runtime::Current().clock().deltaTime();
        if (waitJsonTime <= 0) JsonCallback();
    }
    // Not gated on init: both managers are already ticked in frames before InitLogic has called
    // their Init.
    NotAdsMgr::Instance().m_Update();
    ShopMgr::Instance().OnUpdate();
}

void Launch::JsonCallback() {
    // Lets the first caller through and drops the later one; a second InitClient would initialise
    // every manager twice.
    if (readyJson) return;
    eng::Log::Info(" Launch JsonCallback......");
    readyJson = true;
    waitJsonTime = 0;
    CoDelegator::StartRoutine(InitClient(), "InitClient");
}

eng::Routine Launch::InitClient() {
    PlatformManager::Instance().showFirstStartTip();
    // The tables are awaited before InitLogic so that the managers' Init calls can rely on them.
    // LoadingWindow reads RefDataMgr's loaded count meanwhile to move its bar.
    co_await CoDelegator::StartRoutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    // The routine is suspended here until the wait ends. Until then init stays false and the
    // loading window stays open.
    co_await PlatformManager::Instance().waitAgreement();
    InitLogic();
}

const std::vector<Launch::InitStep>& Launch::InitOrder() {
    // Built on the first call and shared by later ones. List order is execution order, so moving
    // an entry changes which managers are ready when its Init runs.
    static const std::vector<InitStep> steps = {
        {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
        {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
        {"CurrencyMgr", [] { CurrencyMgr::Instance().Init(); }},
        {"ShopMgr", [] { ShopMgr::Instance().Init(); }},
        {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
        {"WorldMgr", [] { WorldMgr::Instance().Init(); }},
        {"CEOMgr", [] { CEOMgr::Instance().Init(); }},
        {"UpgradeMgr", [] { UpgradeMgr::Instance().Init(); }},
        {"AchievementMgr", [] { AchievementMgr::Instance().Init(); }},
        {"FloorCardMgr", [] { FloorCardMgr::Instance().Init(); }},
        {"ManagerCardMgr", [] { ManagerCardMgr::Instance().Init(); }},
        {"FactoryMgr", [] { FactoryMgr::Instance().Init(); }},
        {"FarmMgr", [] { FarmMgr::Instance().Init(); }},
        {"SpinMgr", [] { SpinMgr::Instance().Init(); }},
        {"MissionMgr", [] { MissionMgr::Instance().Init(); }},
        {"BoostMgr", [] { BoostMgr::Instance().Init(); }},
        {"OfflineMgr", [] { OfflineMgr::Instance().Init(); }},
        {"TipMgr", [] { TipMgr::Instance().Init(); }},
        {"FeaturesLimitMgr", [] { FeaturesLimitMgr::Instance().Init(); }},
        {"FarmBookMgr", [] { FarmBookMgr::Instance().Init(); }},
        {"NotAdsMgr", [] { NotAdsMgr::Instance().Init(); }},
        {"RandomEggMgr", [] { RandomEggMgr::Instance().Init(); }},
        {"RandomItemMgr", [] { RandomItemMgr::Instance().Init(); }},
        {"SeasonMgr", [] { SeasonMgr::Instance().Init(); }},
        {"MergeGameMgr", [] { MergeGameMgr::Instance().Init(); }},
        {"CowboyMgr", [] { CowboyMgr::Instance().Init(); }},
        {"ParkourGameCtrl", [] { ParkourGameCtrl::Instance().Init(); }},
        {"GoldEggFactoryMgr", [] { GoldEggFactoryMgr::Instance().Init(); }},
        {"EggShotMgr", [] { EggShotMgr::Instance().Init(); }},
        {"EggMatchCtrl", [] { EggMatchCtrl::Instance().Init(); }},
        {"NoticeMgr", [] { NoticeMgr::Instance().Init(); }},
    };
    return steps;
}

void Launch::InitLogic() {
    eng::Log::Info(" Launch InitLogic......");
    for (const auto& step : InitOrder()) step.init();
    // Set only after the last step, because LoadingWindow takes it as leave to enter Main, where
    // StartBattle uses managers from the list.
    init = true;
    SoundMgr::Instance().PlayMusic("bgm");
}

void Launch::SaveData() {
    FactoryMgr::Instance().SaveData();
    // SaveData runs at each loss of focus, so QuitGame can be called many times in one session.
    BoostMgr::Instance().QuitGame();
    AchievementMgr::Instance().SaveData();
    MergeGameMgr::Instance().SaveData();
    CowboyMgr::Instance().SaveData();
}

void Launch::OnApplicationFocus(bool focus) {
    BattleState state = BattleMgr::Instance().state;
    // OnPause receives true when focus is lost and false when it returns. In the other states,
    // such as Cowboy or EggShot, it is not called at all.
    if (state == BattleState::Game || state == BattleState::GoldEggFactory) OfflineMgr::Instance().OnPause(!focus);
    if (!focus) {
        SaveData();
    } else if (init) {
        // Focus can arrive while start-up is still running; the init test keeps this call from
        // reaching RandomEggMgr before its Init.
        RandomEggMgr::Instance().CheckOfflineTime();
    }
}
