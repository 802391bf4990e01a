/*
 * Runs the egg match from entry to exit and keeps its saved progress. StartMatch checks for a
 * chance, builds the scene on first use and starts the level one frame later; from then on the
 * LevelManager events registered in Build drive the win, loss, match and tutorial handlers. A
 * chance is spent when a level ends, not on entry, and Retry gives it back. Progress is written to
 * LocalSave by the setters, so changes should go through them and not through the fields.
 */
#include "match3/eggmatch/EggMatchCtrl.h"

#include <algorithm>
#include <string>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/window/WindowMgr.h"
#include "platform/ads/GameTip.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/Match3BoardView.h"
#include "match3/gui/Match3GameCompleteWindow.h"
#include "match3/gui/Match3GameWindow.h"
#include "match3/level/LevelData.h"
#include "match3/level/LoadingManager.h"
#include "match3/pieces/BombFailedAnimation.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/itemTimeBomb.h"
#include "platform/PlatformManager.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
LevelManager* LM() { return LevelManager::Instance(); }
}  // namespace

void EggMatchCtrl::Init() {
    // Levels come from the game's data folder (which a test run may move).
    LoadingManager::SetDataDir(eng::Resources::Of(eng::Runtime::Current()).root().string());
    // The loaded values go straight into the fields, which avoids saving them again and sending a
    // change message; only a chance count above the cap is corrected through its setter.
    m_level = LocalSave::GetInt("EggMatchLevel", 1);
    m_passLevel = LocalSave::GetInt("EggMatchPassLevel", 0);
    m_playLevel = LocalSave::GetInt("EggMatchPlayLevel", 0);
    m_matchChance = LocalSave::GetInt("EggMatchChance", 0);
    if (m_matchChance > maxChance) SetMatchChance(maxChance);
    InitMsg();
}

void EggMatchCtrl::InitMsg() {
    Send::RegisterMsg(SendType::AddEggMatchChance, BroadcastCallBack::Of<&EggMatchCtrl::AddEggMatchChance>(this));
}

void EggMatchCtrl::ClearMsg() {
    // Names the same method and object as InitMsg, so that it matches that registration.
    Send::UnregisterMsg(SendType::AddEggMatchChance, BroadcastCallBack::Of<&EggMatchCtrl::AddEggMatchChance>(this));
}

void EggMatchCtrl::SetLevel(int value) {
    m_level = value;
    LocalSave::SetInt("EggMatchLevel", value);
}

void EggMatchCtrl::SetPassLevel(int value) {
    m_passLevel = value;
    LocalSave::SetInt("EggMatchPassLevel", value);
}

void EggMatchCtrl::SetPlayLevel(int value) {
    m_playLevel = value;
    LocalSave::SetInt("EggMatchPlayLevel", value);
}

// Does not clamp: callers keep the value in range.
void EggMatchCtrl::SetMatchChance(int value) {
    m_matchChance = value;
    LocalSave::SetInt("EggMatchChance", value);
    Send::SendMsg(SendType::EggMatchChanceChange);
}

void EggMatchCtrl::AddEggMatchChance(const Payload& payload) {
    int n = 0;
    if (!ReadPayload(payload, 0, n, "AddEggMatchChance")) return;
    if (MatchChance() >= maxChance) return;
    // With 4 chances and n = 3 the result is 5, not 7.
    SetMatchChance(std::min(maxChance, MatchChance() + n));
}

// ---- entry and exit ----

void EggMatchCtrl::Build() {
    scene_ = Match3Scene::Create();
    scene_.root->SetParent(gameObject());
    LevelManager* lm = scene_.levelManager;
    lm->OnPlaying.Add([this] { OnPlaying(); });
    lm->OnStartPlay.Add([this] { OnStartPlay(); });
    lm->OnTurnEnd.Add([this] { OnTurnEnd(); });
    lm->OnWin.Add([this] { OnWin(); });
    lm->OnLose.Add([this] { OnLose(); });
    lm->OnMatch.Add([this](glm::vec2 pos) { OnMatch(pos); });
}

void EggMatchCtrl::StartMatch(bool start) {
    WindowMgr& windows = WindowMgr::Instance();
    if (start) {
        if (MatchChance() <= 0) {
            if (auto* tip = eng::Runtime::Current().Get<GameTip>()) tip->ShowTip("Unlock the production line to get more chance");
            return;
        }
        if (!built()) Build();
        // A second entry before the delayed start has run replaces it, so the level is started
        // once.
        if (coDelayStart) StopRoutine(coDelayStart);
        coDelayStart = StartRoutine(DelayStart(), "DelayStart");
        windows.CloseWindow("MainWindow");
        windows.CloseWindow("TopDataWindow");
        PlatformManager::Instance().pause();
        scene_.root->SetActive(true);
        windows.OpenWindow<Match3GameWindow>();
        Send::SendMsg(SendType::MiniGameStart, {true});
        BattleMgr::Instance().state = BattleState::EggMatch;
        return;
    }
    // Leaving undoes the entry: flying coins and board pieces are recycled, the main windows
    // return and the platform resumes. The scene is only hidden, so the next entry reuses it with
    // its event handlers and Build does not run again.
    GainCoinCtrl::Instance().RecycleAll();
    if (LM()) LM()->RecycleAll();
    hasShowTutorial = false;
    windows.CloseWindow<Match3GameWindow>();
    windows.OpenWindow("MainWindow");
    windows.OpenWindow("TopDataWindow");
    PlatformManager::Instance().resume();
    if (built()) scene_.root->SetActive(false);
    Send::SendMsg(SendType::MiniGameStart, {false});
    BattleMgr::Instance().state = BattleState::Game;
}

eng::Routine EggMatchCtrl::DelayStart() {
    co_await eng::NextFrame{};
    // Cleared once the wait is over, so a later StartMatch does not try to stop this routine.
    coDelayStart = nullptr;
    StartLevel();
}

void EggMatchCtrl::Restart() {
    if (LM()) LM()->RecycleAll();
    StartMatch(true);
}

int EggMatchCtrl::GetCurLevelID() const {
    // Levels past the last asset wrap around: 100 stays 100, 101 becomes 1 and 200 becomes 100.
    int id = Level() % maxLevel;
    return id == 0 ? maxLevel : id;
}

void EggMatchCtrl::StartLevel() {
    LevelManager* lm = LM();
    if (!lm) return;
    int id = GetCurLevelID();
    // The play level is saved, so the start event is sent once per level passed, not again when
    // the same level is replayed after a loss.
    if (PlayLevel() != PassLevel() + 1) {
        SetPlayLevel(PassLevel() + 1);
        TavoAdMgr::Instance().TrackEvent("EggMatch:Start:" + std::to_string(PlayLevel()) + ":Model_" + std::to_string(id));
    }
    lm->currentLevel = id;
    lm->SetGameStatus(SSGameState::PrepareGame);
    // Reset first, since the previous level may have left 1.2 here; one field of 9 columns or rows
    // is enough to set it again.
    envScale = 1.f;
    if (lm->levelData)
        for (const FieldData& f : lm->levelData->fields)
            if (f.maxCols > 8 || f.maxRows > 8) envScale = 1.2f;
}

bool EggMatchCtrl::LevelFits(const LevelData* level) {
    if (!level) return false;
    if (level->target.name == "JellyBlock") return false;
    // Nine rows or columns still pass, and so does a level without fields.
    return std::none_of(level->fields.begin(), level->fields.end(),
                        [](const FieldData& f) { return f.maxRows > 9 || f.maxCols > 9; });
}

// Not a plain query: a rejected level also moves the saved counter on by one, so repeated calls
// walk forward to a usable asset. Level 1 is accepted without loading it.
bool EggMatchCtrl::CheckLevelCanUse() {
    if (Level() == 1) return true;
    auto level = LoadingManager::LoadLevel(GetCurLevelID());
    if (LevelFits(level.get())) return true;
    SetLevel(Level() + 1);
    return false;
}

// ---- gold ----

void EggMatchCtrl::OnMatch(glm::vec2 worldPos) {
    glm::vec2 ui = Match3BoardView::WorldToCanvas(worldPos);
    Send::SendMsg(SendType::AddEggMatchGold, {FactoryMgr::Instance().secondIncome, eng::Vec3(ui.x, ui.y, 0)});
}

// With the default flyMul this is 90 seconds of income times the ad multiplier: an income of 10
// and a multiplier of 2 give 1800.
double EggMatchCtrl::LimitGain() const {
    float factor = flyMul * 300.f;  // single precision: exactly 90 with the defaults
    return FactoryMgr::Instance().secondIncome * static_cast<double>(JsonMgr::Instance().jsonInfo.ad_reward_mul) *
           factor;
}

// Gold counts at addMul up to the cap and at limitMul beyond it. With the defaults, a cap of 100
// and 90 already gained, a = 10 would add 20 and overshoot by 10; that is 5 of a, which counts as
// 0.5, so the total is 100.5.
void EggMatchCtrl::AddGain(double a) {
    double cap = LimitGain();
    double add = addMul, limit = limitMul;
    if (gainGold >= cap) {
        gainGold += a * limit;
        return;
    }
    double over = a * add + gainGold - cap;
    if (over <= 0)
        gainGold += a * add;
    else
        gainGold = cap + over / add * limit;
}

void EggMatchCtrl::CollectGain(float mul) {
    if (gainGold > 0) CurrencyMgr::Instance().AddCoin(gainGold * mul);
    // Emptied after paying out, so a second call adds no coins.
    gainGold = 0;
}

// ---- win, loss, retry ----

void EggMatchCtrl::OnWin() {
    // Level and pass level advance together here, but the loop below may move the level further
    // past unusable assets. The pass level therefore counts wins, while the level selects the
    // asset.
    SetLevel(Level() + 1);
    SetPassLevel(PassLevel() + 1);
    // Bounded: a run of unusable assets never hangs the win.
    for (int tries = 0; tries < kMaxSkips && !CheckLevelCanUse(); ++tries) {
    }
    SetMatchChance(MatchChance() - 1);
    Match3GameCompleteWindow::OpenWindow(true);
}

void EggMatchCtrl::OnLose() {
    SetMatchChance(MatchChance() - 1);
    Match3GameCompleteWindow::OpenWindow(false);
    TavoAdMgr::Instance().TrackEvent("EggMatch:Fail:" + std::to_string(PassLevel() + 1) + ":Model_" +
                                     std::to_string(GetCurLevelID()));
}

// Continues the lost level in place, returning the chance that OnLose took. A limit at or below 0
// means moves or time ran out, so a limit of 0 becomes 5 moves or 30 seconds. Otherwise the loss
// is put down to a time bomb, and each bomb on the board gets 5 more on its timer.
void EggMatchCtrl::Retry() {
    LevelManager* lm = LM();
    if (!lm || !lm->levelData) return;
    SetMatchChance(MatchChance() + 1);
    LevelData& level = *lm->levelData;
    if (level.limit <= 0) {
        level.limit += level.limitType == SSLIMIT::TIME ? retryTimer : retryMoves;
    } else if (FieldBoard* board = lm->field()) {
        for (Item* bomb : itemTimeBomb::Bombs(*board)) {
            bomb->timer += retryMoves;
            BombFailedAnimation::Reset(*bomb);
        }
    }
    lm->SetGameStatus(SSGameState::Playing);
}

// ---- idle cue and tutorial ----

void EggMatchCtrl::Update() {
    LevelManager* lm = LM();
    if (!built() || !lm) return;
    TavoAdMgr& ads = TavoAdMgr::Instance();
    if (lm->gameStatus == SSGameState::Pause) {
        // adPause marks a pause made below for an ad; a pause from elsewhere is left alone.
        if (adPause && !ads.inWatchAD()) {
            adPause = false;
            lm->SetGameStatus(SSGameState::Playing);
        }
        return;
    }
    if (lm->gameStatus != SSGameState::Playing) return;
    if (ads.inWatchAD()) {
        adPause = true;
        lm->SetGameStatus(SSGameState::Pause);
        return;
    }
    // Idle time grows only while playing, and a finished turn or a new start of play sets it back
    // to 0.
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime >= checkIdleTime) {
        // Reset even when no ad can be shown, so the next attempt comes after another full idle
        // period.
        curTime = 0;
        if (ads.CanShowInter()) Send::SendMsg(SendType::ShowEggMatchInterCD, {true});
    }
}

void EggMatchCtrl::OnTurnEnd() { curTime = 0; }

void EggMatchCtrl::OnPlaying() {
    if (Level() == 1 && !hasShowTutorial) {
        // Set before the tutorial begins, so that returning to Playing afterwards does not start
        // it again. Leaving the match clears it, and the tutorial can show again while the level
        // is still 1.
        hasShowTutorial = true;
        DelayLoadTutorial();
    }
}

void EggMatchCtrl::DelayLoadTutorial() {
    LevelManager* lm = LM();
    tutorialItems.clear();
    if (!lm || !lm->field()) return;
    for (Square* sq : lm->field()->squaresArray)
        if (sq && sq->item() && sq->item()->tutorialItem) tutorialItems.push_back(sq->item());
    // A board without tutorial items stays in normal play, since the Tutorial status is set only
    // in ShowTutorial.
    if (tutorialItems.empty()) return;
    ShowTutorial(true);
    // Only the first item found, the one the finger points at, is marked usable.
    tutorialItems.front()->tutorialUsableItem = true;
}

void EggMatchCtrl::ShowTutorial(bool show) {
    LevelManager* lm = LM();
    if (!lm) return;
    lm->tutorialTime = show;
    if (Match3GameWindow* window = Match3GameWindow::Instance()) {
        window->ShowMask(show);
        if (show && !tutorialItems.empty()) window->ShowFinger(tutorialItems.front()->position);
    }
    lm->SetGameStatus(show ? SSGameState::Tutorial : SSGameState::Playing);
}

void EggMatchCtrl::OnStartPlay() {
    curTime = 0;
    LevelManager* lm = LM();
    // The first start of play ends the tutorial; checking the flag as well covers a status that
    // has already moved on.
    if (lm && (lm->gameStatus == SSGameState::Tutorial || lm->tutorialTime)) ShowTutorial(false);
}
