/*
 * Runs the bonus button from the choice of offer to its exit. Show picks the reward, Reset starts
 * the entrance tween, and its completion calls RepeMove, which swings the button and schedules
 * NextWave to call RepeMove again. A tap or the timer in Update ends that loop through
 * OnRewardClick; Recycle ends it with an exit flight. Init must run once before Show, because it
 * finds the button and shifts the positions.
 */
#include "framework/fx/FlyRewardProxy.h"

#include <glm/geometric.hpp>

#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/ProfitType.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "mainui/FlyRewardWindow.h"
#include "minigames/merge/MergeGameMgr.h"

void FlyRewardProxy::Init() {
    btnReward = Util::GetChildControl<eng::Button>(gameObject(), "Button");
    if (eng::GameObject* fly = gameObject()->Find("Button/fly")) {
        for (int i = 0; i < fly->childCount(); ++i) rewardModelList.push_back(fly->GetChild(i));
    }
    gameObject()->SetActive(false);
    // The offset is added in place, so a second Init would shift every position again: the first
    // list point goes from y 300 to 200, then to 100.
    spawnPos += offsetPos;
    repePos += offsetPos;
    for (eng::Vec3& p : posList) p += offsetPos;
    Util::AddListener(btnReward, [this] { OnRewardClick(); }, true);
}

void FlyRewardProxy::OnDestroy() {
    Util::RemoveListener(btnReward);
    StopMoves();
}

void FlyRewardProxy::Show() {
    // Inside the merge event the bonus pays from and into the event.
    const bool merge = BattleMgr::Instance().state == BattleState::MergeGame;
    double income = merge ? MergeGameMgr::Instance().GetSecondIncome() : FactoryMgr::Instance().secondIncome;
    if (income <= 0) return;
    inFly = true;
    const FactoryMgr& factories = FactoryMgr::Instance();
    // Coin is added unconditionally, so the draw below has at least one entry.
    std::vector<FlyRewardType> candidates{FlyRewardType::Coin};
    if (merge ? !MergeGameMgr::Instance().boostOpen : !factories.boostOpen) candidates.push_back(FlyRewardType::Boost);
    if (!merge && !factories.autoCollect) candidates.push_back(FlyRewardType::AutoCollect);
    curRewardType = candidates[eng::Runtime::Current().random().Range(0, static_cast<int>(candidates.size()))];
    const char* model = "Bonus_1";
    reward = 0;
    if (curRewardType == FlyRewardType::Coin) {
        float research = UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash, 0);
        // Pays 300 times the income. With income 10, research 0.5 and a multiplier of 2 that is 10
        // * 300 * 1.5 * 2 = 9000; the merge event uses neither factor and gives 3000.
        reward = merge ? income * 300 : income * 300 * (1 + research) * JsonMgr::Instance().jsonInfo.ad_reward_mul;
        model = "Bonus_3";
    } else if (curRewardType == FlyRewardType::Boost) {
        model = "Bonus_2";
    }
    for (eng::GameObject* m : rewardModelList) m->SetActive(m->name() == model);
    gameObject()->SetActive(true);
    Reset();
}

void FlyRewardProxy::Reset() {
    repePos = RandomPos();
    isRecycle = false;
    transform().SetPosition(spawnPos);
    // The 5 s count from here, so they include the 2 s entrance.
    startTime = static_cast<float>(eng::Runtime::Current().clock().time());
    dir = 1;
    moveTW = eng::Tween::Move(transform(), repePos, 2).SetEase(eng::Ease::InOutQuad).SetLink(this).OnComplete([this] {
        RepeMove();
    });
}

void FlyRewardProxy::RepeMove() {
    repePos = RandomPos();
    // The sign flips before use, so the first swing after Reset mirrors its point: x 200 becomes
    // -200. The next swing keeps positive x.
    dir = -dir;
    eng::Vec3 end(repePos.x * dir, repePos.y, repePos.z);
    repeTW = eng::Tween::Path(transform(), GetMovePath(transform().position(), end, 5), ANIM_TIME,
                              eng::PathType::CatmullRom)
                 .SetEase(eng::Ease::InOutQuad)
                 .SetLink(this);
    coDelay = CoDelegator::StartRoutine(NextWave(), "FlyRewardProxy.NextWave");
}

eng::Routine FlyRewardProxy::NextWave() {
    co_await eng::WaitSeconds{ANIM_TIME + WAIT_TIME};
    RepeMove();
}

// Also cancels the pending wait; otherwise NextWave would start another swing after the button was
// hidden.
void FlyRewardProxy::StopMoves() {
    moveTW.Kill();
    repeTW.Kill();
    if (coDelay) CoDelegator::StopRoutine(coDelay);
    coDelay = nullptr;
}

void FlyRewardProxy::OnRewardClick() {
    // An offer on show is never replaced: this bonus keeps flying until that window closes.
    if (WindowMgr::Instance().IsOpen("FlyRewardWindow")) return;
    inFly = false;
    StopMoves();
    gameObject()->SetActive(false);
    FlyRewardWindow::OpenWindow(curRewardType, reward, false);
}

void FlyRewardProxy::Recycle() {
    inFly = false;
    isRecycle = true;
    StopMoves();
    // Leaves on the side of the last swing: with dir -1, spawn x 400 becomes -400.
    eng::Vec3 end(spawnPos.x * dir, spawnPos.y, spawnPos.z);
    repeTW = eng::Tween::Path(transform(), GetMovePath(transform().position(), end, 5), 2, eng::PathType::CatmullRom)
                 .SetEase(eng::Ease::InOutQuad)
                 .SetLink(this)
                 .OnComplete([this] { gameObject()->SetActive(false); });
}

void FlyRewardProxy::Update() {
    if (isRecycle) return;
    float now = static_cast<float>(eng::Runtime::Current().clock().time());
    // startTime is not renewed, so while another offer window is open the call is repeated on
    // later updates until it succeeds.
    if (now - startTime >= REWARD_OPEN_TIME) OnRewardClick();
}

// Draws until the point differs from repePos, giving up after 64 tries. Needs a non-empty posList.
eng::Vec3 FlyRewardProxy::RandomPos() const {
    for (int tries = 0; tries < 64; ++tries) {
        const eng::Vec3& p = posList[eng::Runtime::Current().random().Range(0, static_cast<int>(posList.size()))];
        glm::vec3 d = p - repePos;
        if (glm::dot(d, d) >= 1e-10f) return p;
    }
    return repePos;
}

// Returns n points: the start with its y scaled by 1.1, then equal x steps that alternate 5 to 15
// units above and below that height, the last one replaced by end. From x 200 to -200 with n = 5
// the step is -80: 200, 120, 40, -40, then -200.
std::vector<eng::Vec3> FlyRewardProxy::GetMovePath(const eng::Vec3& start, const eng::Vec3& end, int n) const {
    auto& random = eng::Runtime::Current().random();
    std::vector<eng::Vec3> points;
    points.emplace_back(start.x, start.y * 1.1f, start.z);
    for (int i = 1; i < n; ++i) {
        float offset = (i % 2 == 1 ? random.Range(0.05f, 0.15f) : random.Range(-0.15f, -0.05f)) * kUnit;
        points.emplace_back(points.back().x + (end.x - start.x) / n, start.y * 1.1f + offset, end.z);
    }
    points.back() = end;
    return points;
}
