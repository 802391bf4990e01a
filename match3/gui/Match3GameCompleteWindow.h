#pragma once
#include <vector>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One star of the result panel.
struct Match3GameStarView {
    eng::GameObject* ItemGo = nullptr;
    eng::Image* imgStar = nullptr;
    // Shown stars pop in one after another.
    void ShowStar(bool show, float delay);
};

// The level result: the gold won (once, or five-fold by video), the stars, the next level, or a
// retry by video after a loss.
class Match3GameCompleteWindow : public BaseWindowWrapper<Match3GameCompleteWindow> {
public:
    static void OpenWindow(bool win);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void OnCloseClick();
    void CloseWin();
    void OnReStartClick();
    void OnADCollectClick();
    void SuccessADCollect();
    void OnRetryClick();
    void SuccessAD();

    bool win = false;
    eng::GameObject* winTr = nullptr;
    eng::Button* btnWinClose = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Image* imgReward = nullptr;
    eng::Button* btnNext = nullptr;
    eng::GameObject* imgUnactive = nullptr;
    eng::Text* txtRemain = nullptr;
    eng::Text* txtRemainNum = nullptr;
    std::vector<Match3GameStarView> starList;
    eng::Button* btnADCollect = nullptr;
    eng::GameObject* failTr = nullptr;
    eng::Text* txtFailTitle = nullptr;
    eng::Button* btnRetry = nullptr;
    eng::Text* txtRetry = nullptr;
    eng::Button* btnFailClose = nullptr;

private:
    void Fill();
};
