/*
 * Shows how a level ended and lets the player go on from there. OpenWindow() stores the outcome
 * and fills the winning or losing panel before the window opens; OnPreOpen() then resets the stars
 * and the chance count, and OnOpen() pops in the stars earned. The gold stays in EggMatchCtrl's
 * gainGold, where the video reward multiplies it, until CloseWin() collects it. A retry after a
 * loss closes the window without that collecting step.
 */
#include "match3/gui/Match3GameCompleteWindow.h"

#include "economy/AcNumMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/Match3BoardView.h"
#include "match3/gui/Match3GameInfoWindow.h"
#include "match3/gui/Match3GameItemWindow.h"
#include "match3/level/LevelData.h"
#include "platform/ads/TavoAdMgr.h"

// A hidden star returns before the tween; a shown one grows from almost nothing to full size in
// 0.35 seconds, overshooting a little at the end because of OutBack.
void Match3GameStarView::ShowStar(bool show, float delay) {
    if (!imgStar) return;
    eng::GameObject* go = imgStar->gameObject();
    Util::SetActiveExpend(go, show);
    if (!show) return;
    // The star is active from the start, so this tiny scale is what keeps it out of sight until
    // its delay has run out.
    go->transform().SetLocalScale(eng::Vec3(0.01f));
    eng::Tween::Scale(go->transform(), 1.f, 0.35f).SetDelay(delay).SetEase(eng::Ease::OutBack).SetLink(go);
}

void Match3GameCompleteWindow::OpenWindow(bool win) {
    Match3GameCompleteWindow* window = Instance();
    if (!window) return;
    // Fill() reads this flag, so it has to be set first.
    window->win = win;
    window->Fill();
    WindowMgr::Instance().OpenWindow<Match3GameCompleteWindow>();
}

void Match3GameCompleteWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    winTr = root->Find("Root/BG");
    btnWinClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnExit");
    txtReward = Util::GetChildControl<eng::Text>(root, "Root/BG/iconBg/bg/txtCash");
    imgReward = Util::GetChildControl<eng::Image>(root, "Root/BG/iconBg/bg/txtCash/Image");
    btnNext = Util::GetChildControl<eng::Button>(root, "Root/BG/btn/btnOK");
    imgUnactive = root->Find("Root/BG/btn/btnOK/unactive");
    txtRemain = Util::GetChildControl<eng::Text>(root, "Root/BG/btn/btnOK/txtRemain");
    txtRemainNum = Util::GetChildControl<eng::Text>(root, "Root/BG/btn/btnOK/txtNum");
    // The number of stars follows the layout's children. A child without "Star1Anim" still gets an
    // entry, which ShowStar() then skips.
    if (eng::GameObject* stars = root->Find("Root/BG/iconBg/Stars"))
        for (int i = 0; i < stars->childCount(); ++i) {
            eng::GameObject* star = stars->GetChild(i);
            starList.push_back({star, Util::GetChildControl<eng::Image>(star, "Star1Anim")});
        }
    btnADCollect = Util::GetChildControl<eng::Button>(root, "Root/BG/btn/btnAD");
    failTr = root->Find("Root/BG_Lose");
    txtFailTitle = Util::GetChildControl<eng::Text>(root, "Root/BG_Lose/title");
    btnRetry = Util::GetChildControl<eng::Button>(root, "Root/BG_Lose/btnRetry");
    txtRetry = Util::GetChildControl<eng::Text>(root, "Root/BG_Lose/btnRetry/txtNext");
    btnFailClose = Util::GetChildControl<eng::Button>(root, "Root/BG_Lose/btnExit");
}

// Both panels live in the same window, so one is switched on and the other off on each opening.
// The winning branch returns early, as the texts below belong to the losing panel alone.
void Match3GameCompleteWindow::Fill() {
    Util::SetActiveExpend(winTr, win);
    Util::SetActiveExpend(failTr, !win);
    LevelManager* lm = LevelManager::Instance();
    if (win) {
        if (txtReward) txtReward->SetText(AcNumMgr::ACNum(EggMatchCtrl::Instance().gainGold, false, 3));
        // SuccessADCollect() hides this button, so it must be brought back for the next win.
        Util::SetActiveExpend(btnADCollect ? btnADCollect->gameObject() : nullptr, true);
        return;
    }
    // Without a level manager this is false and the panel falls back to the plain "FAIL" look.
    bool bomb = lm && lm->gameStatus == SSGameState::BombFailed;
    Util::SetSprite(Util::GetChildControl<eng::Image>(failTr, "egg"), bomb ? "timebomb" : "item_3", "Match3", false);
    if (txtFailTitle) Util::SetText(txtFailTitle, bomb ? "BOMB EXPLOADED" : "FAIL");
    // The retry offer follows the level's limit: seconds for a timed level, moves otherwise. With
    // retryMoves at 5, for example, the button would read "Move +5".
    bool time = lm && lm->levelData && lm->levelData->limitType == SSLIMIT::TIME;
    if (txtRetry)
        Util::SetText(txtRetry, time ? "Time +{0}" : "Move +{0}", {time ? EggMatchCtrl::retryTimer : EggMatchCtrl::retryMoves});
}

void Match3GameCompleteWindow::Update() {
    // Coins of the last matches may still be landing: the reward follows them.
    if (win && txtReward) txtReward->SetText(AcNumMgr::ACNum(EggMatchCtrl::Instance().gainGold, false, 3));
}

// Hides the stars left from the previous result, so that OnOpen() can pop in the new ones from a
// blank row.
void Match3GameCompleteWindow::OnPreOpen() {
    int chances = EggMatchCtrl::Instance().MatchChance();
    if (txtRemainNum) txtRemainNum->SetText(std::to_string(chances));
    Util::SetActiveExpend(imgUnactive, chances <= 0);
    for (auto& star : starList) star.ShowStar(false, 0);
    // The booster and rules windows belong to a level in play, so neither may stay open beside the
    // result.
    WindowMgr::Instance().CloseWindow<Match3GameItemWindow>();
    WindowMgr::Instance().CloseWindow<Match3GameInfoWindow>();
}

// With 2 stars earned, the first pops in at once, the second after 0.25 seconds, and the third
// stays hidden. Without a level manager none is shown.
void Match3GameCompleteWindow::OnOpen() {
    int stars = LevelManager::Instance() ? LevelManager::Instance()->stars : 0;
    for (size_t i = 0; i < starList.size(); ++i)
        starList[i].ShowStar(static_cast<int>(i) < stars, 0.25f * static_cast<float>(i));
}

void Match3GameCompleteWindow::InitMsg() {
    Util::AddListener(btnWinClose, [this] { OnCloseClick(); }, false);
    Util::AddListener(btnFailClose, [this] { OnCloseClick(); }, false);
    Util::AddListener(btnNext, [this] { OnReStartClick(); }, false);
    Util::AddListener(btnADCollect, [this] { OnADCollectClick(); }, false);
    Util::AddListener(btnRetry, [this] { OnRetryClick(); }, false);
}

void Match3GameCompleteWindow::ClearMsg() {
    for (eng::Button* b : {btnWinClose, btnFailClose, btnNext, btnADCollect, btnRetry}) Util::RemoveListener(b);
}

// Serves the exit buttons of both panels, so closing after a loss also passes through CloseWin().
// Clicks are ignored while a video is being watched.
void Match3GameCompleteWindow::OnCloseClick() {
    if (TavoAdMgr::Instance().inWatchAD()) return;
    SoundMgr::Instance().PlaySound("click");
    EggMatchCtrl::Instance().StartMatch(false);
    CloseWin();
}

// If a video was watched, its five-fold is already in gainGold, so the same call serves both
// cases.
void Match3GameCompleteWindow::CloseWin() {
    EggMatchCtrl::Instance().CollectGain(1);
    CloseWindow();
}

void Match3GameCompleteWindow::OnReStartClick() {
    SoundMgr::Instance().PlaySound("click");
    EggMatchCtrl& ctrl = EggMatchCtrl::Instance();
    ctrl.Restart();
    // The chances are read after Restart(). With none left, the window stays open and the gold is
    // not collected here.
    if (ctrl.MatchChance() >= 1) CloseWin();
}

// Nothing changes on the click itself; the gold grows only when the ad manager runs the callback.
void Match3GameCompleteWindow::OnADCollectClick() {
    SoundMgr::Instance().PlaySound("click");
    TavoAdMgr::Instance().ShowRewardAD(ADType::M3GCollect, [this] { SuccessADCollect(); });
}

// Multiplies the stored gold in place, so 40 becomes 200. A second run would make it 1000, which
// is why the button is hidden at the end.
void Match3GameCompleteWindow::SuccessADCollect() {
    EggMatchCtrl::Instance().gainGold *= 5;
    if (txtReward) txtReward->SetText(AcNumMgr::ACNum(EggMatchCtrl::Instance().gainGold, false, 3));
    if (btnADCollect && imgReward) {
        glm::vec2 from = Match3BoardView::NodeToCanvas(*btnADCollect->gameObject());
        glm::vec2 to = Match3BoardView::NodeToCanvas(*imgReward->gameObject());
        // The amount is 0 because the gold has already been added above; the coins are only for
        // show. Both ends are in the canvas space given by NodeToCanvas().
        GainCoinCtrl::Instance().ShowFlyEffect(0, eng::Vec3(from, 0), eng::Vec3(to, 0), 10, "coin_02");
    }
    Util::SetActiveExpend(btnADCollect ? btnADCollect->gameObject() : nullptr, false);
}

void Match3GameCompleteWindow::OnRetryClick() {
    TavoAdMgr::Instance().ShowRewardAD(ADType::M3GRetry, [this] { SuccessAD(); });
}

// Calls CloseWindow() and not CloseWin(), because the match continues and its gold is not due for
// collecting yet.
void Match3GameCompleteWindow::SuccessAD() {
    EggMatchCtrl::Instance().Retry();
    CloseWindow();
}
