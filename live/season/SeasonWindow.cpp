/*
 * Runs the season screen: it finds the controls, attaches the page components and keeps the header
 * in step with SeasonMgr. InitCtrl has to come first, since the other methods work on the pointers
 * it sets. Opening checks the season time, prepares the pages and selects the reward page, and
 * OnOpen then builds its list. InitMsg and ClearMsg are a pair that subscribe and unsubscribe the
 * window together with its pages.
 */
#include "live/season/SeasonWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "live/season/SeasonChallengePanel.h"
#include "live/season/SeasonContestPanel.h"
#include "live/season/SeasonMgr.h"
#include "live/season/SeasonPermiumRewardTipPanel.h"
#include "live/season/SeasonRewardPanel.h"

namespace {
// Attaches the page's component if the object does not have it yet. A missing object gives null,
// which is why the page pointers are tested before each use.
template <typename T>
T* Page(eng::GameObject* root, const char* path) {
    eng::GameObject* page = root->Find(path);
    return page ? Util::AddMissingComponent<T>(page) : nullptr;
}
}  // namespace

void SeasonWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/btnClose");
    imgExpFill = Util::GetChildControl<eng::Image>(root, "Root/Top/expBg/fill");
    txtExp = Util::GetChildControl<eng::Text>(root, "Root/Top/expBg/txtExp");
    txtCurLv = Util::GetChildControl<eng::Text>(root, "Root/Top/txtCurLv");
    txtNextLv = Util::GetChildControl<eng::Text>(root, "Root/Top/txtNextLv");
    rewardPanel = Page<SeasonRewardPanel>(root, "Root/Pages/RewardPanel");
    challengePanel = Page<SeasonChallengePanel>(root, "Root/Pages/ChallengePanel");
    contestPanel = Page<SeasonContestPanel>(root, "Root/Pages/ContestPanel");
    auto title = [root](const char* path) { return Util::GetChildControl<eng::Button>(root, path); };
    if (rewardPanel) rewardPanel->Init(SeasonPageType::Reward, title("Root/Titles/btnReward"));
    if (challengePanel) challengePanel->Init(SeasonPageType::Challenge, title("Root/Titles/btnChallenge"));
    if (contestPanel) contestPanel->Init(SeasonPageType::Competition, title("Root/Titles/btnContest"));
    permiumRewardTipPanel = Page<SeasonPermiumRewardTipPanel>(root, "PermiumRewardTip");
    // The tip takes no page type or title button and is left out of the page loops, so switching
    // pages does not touch it.
    if (permiumRewardTipPanel) permiumRewardTipPanel->Init();
}

void SeasonWindow::OnPreOpen() {
    // Comes before the pages and the header are filled, so that they read the season as it stands
    // after the check.
    SeasonMgr::Instance().CheckSeasonTime();
    if (rewardPanel) rewardPanel->OnPreOpen();
    if (challengePanel) challengePanel->OnPreOpen();
    if (contestPanel) contestPanel->OnPreOpen();
    Refresh();
    // curPageType already starts as Reward, so without the true flag the first opening would
    // return early and no page would get its Show call.
    ChangePageType(SeasonPageType::Reward, true);
}

void SeasonWindow::OnOpen() {
    if (rewardPanel) rewardPanel->RefreshList();
}

void SeasonWindow::InitMsg() {
    // The three pointers have different types, so the list names the base type for the loop to
    // convert them to.
    for (BaseSeasonPanel* page : std::initializer_list<BaseSeasonPanel*>{rewardPanel, challengePanel, contestPanel})
        if (page) page->InitMsg();
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    });
    // Experience and level changes share one handler, which redraws the whole header, because
    // either one can alter the bar and the labels.
    Send::RegisterMsg(SendType::SeasonExpChange, BroadcastCallBack::Of<&SeasonWindow::OnHeaderChange>(this));
    Send::RegisterMsg(SendType::SeasonLvChange, BroadcastCallBack::Of<&SeasonWindow::OnHeaderChange>(this));
}

void SeasonWindow::ClearMsg() {
    for (BaseSeasonPanel* page : std::initializer_list<BaseSeasonPanel*>{rewardPanel, challengePanel, contestPanel})
        if (page) page->ClearMsg();
    Util::RemoveListener(btnClose);
    // The callback is built again from the same method and object as in InitMsg; both must match
    // for the right subscription to be removed.
    Send::UnregisterMsg(SendType::SeasonExpChange, BroadcastCallBack::Of<&SeasonWindow::OnHeaderChange>(this));
    Send::UnregisterMsg(SendType::SeasonLvChange, BroadcastCallBack::Of<&SeasonWindow::OnHeaderChange>(this));
}

void SeasonWindow::Refresh() {
    const SeasonMgr& season = SeasonMgr::Instance();
    if (imgExpFill) imgExpFill->SetFillAmount(season.GetExpProgress());
    // Below the maximum this reads like "30/100"; at the maximum the numbers give way to "Max".
    if (txtExp)
        txtExp->SetText(season.IsMax() ? "Max" : std::to_string(season.Exp()) + "/" + std::to_string(season.MaxExp));
    Util::SetText(txtCurLv, "LEVEL {0}", {season.Lv()});
    // At level 4 the labels read 4 and 5. At the maximum there is no next level, so both show the
    // same one.
    Util::SetText(txtNextLv, "LEVEL {0}", {season.IsMax() ? season.Lv() : season.Lv() + 1});
}

void SeasonWindow::ChangePageType(SeasonPageType pageType, bool isInit) {
    if (pageType == curPageType && !isInit) return;
    curPageType = pageType;
    // Each page is told the chosen type, not just the one selected, so that the others learn they
    // have to hide.
    for (BaseSeasonPanel* page : std::initializer_list<BaseSeasonPanel*>{rewardPanel, challengePanel, contestPanel})
        if (page) page->Show(pageType);
}

void SeasonWindow::ShowFlyExp(const eng::Vec3& pos, int count) {
    // The experience label is the target of the flight, so without it there is nowhere to fly to.
    if (!txtExp || count <= 0) return;
    GainCoinCtrl::Instance().ShowFlyEffect(0, pos, txtExp->transform().position(), count, "coinRank");
}

void SeasonWindow::ShowPermiumRewardTip(SeasonRewardInfo* info) {
    if (permiumRewardTipPanel) permiumRewardTipPanel->ShowTip(info);
}
