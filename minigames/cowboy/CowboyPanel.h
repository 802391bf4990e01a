#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/bus/BroadcastCallBack.h"
#include "minigames/cowboy/CowboyUIView.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class BtnTimeProxy;

namespace Cowboy {
class FactoryInfo;
}

// The cowboy board inside the event window: nine slots to drag cows between (equal ones
// merge), the sale bin, the noose button with its ad refill, and the ad-cow offer.
class CowboyPanel : public eng::Component {
public:
    static CowboyPanel* Current() { return current_.get(); }

    void InitCtrl();
    void OnPreOpen();
    void OnClose();
    void InitMsg();
    void ClearMsg();
    void InitList();
    void RefreshList();
    void RefreshNoose();
    void RefreshADCow();
    void PlayMergeFx(eng::GameObject* slot);
    // Whether the board takes touches: no throw in flight and no window over the event window.
    static bool CanInput();
    // A merge of two equal cows, refused past the top level; true when it happened.
    bool MergeAnimal(CowboyUIView& target);

    std::vector<std::unique_ptr<CowboyUIView>> viewList;
    Cowboy::FactoryInfo* factoryInfo = nullptr;
    eng::Button* btnNoose = nullptr;
    eng::Text* txtNooseCount = nullptr;
    eng::GameObject* txtNooseOut = nullptr;
    eng::Button* btnADNoose = nullptr;
    eng::Text* txtADNooseCount = nullptr;
    BtnTimeProxy* txtADNooseTime = nullptr;
    CowboyUIView* curSelectView = nullptr;
    eng::GameObject* deleteTr = nullptr;
    eng::Tween tweenerDelete;
    eng::GameObject* psMerge = nullptr;
    eng::GameObject* adGetTr = nullptr;
    eng::Button* btnADCow = nullptr;
    eng::GameObject* uiObjCow = nullptr;
    int adAnimalLv = 1;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    CowboyUIView* ViewUnder(glm::vec2 screen) const;
    void Press(glm::vec2 screen);
    void Release(glm::vec2 screen);
    void Deselect();
    void ShowDelete(bool show);
    void OnBoardChange(const Payload&);
    void OnNooseChange(const Payload&);
    void OnAnimalLvChange(const Payload&);
    void OnUseNoose(const Payload& payload);
    void OnShowGuide(const Payload& payload);
    void OnNooseClick();
    void OnADNooseClick();
    void OnADCowClick();

    eng::Tween fxTween_;
    static inline eng::Ref<CowboyPanel> current_;
};
