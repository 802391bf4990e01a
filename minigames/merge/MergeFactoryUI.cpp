/*
 * Builds and drives the panel at the first locked line. Its look follows that line's
 * StartUnlockTime and progress: not started shows the price, running shows the countdown, and
 * finished shows the free unlock. RefreshUI looks the line up again, moves the panel and picks the
 * look, while Update calls the lighter RefreshUnlock about once a second as long as the countdown
 * is visible. A press or a finished video acts on lockFloor and then refreshes, since another line
 * may now be the first locked one. lockFloor is a plain pointer into the factory's floorDic, which
 * owns the line.
 */
#include "minigames/merge/MergeFactoryUI.h"

#include "economy/AcNumMgr.h"
#include "economy/scene/FactoryUI.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "minigames/merge/EventText.h"
#include "minigames/merge/MergeFactoryView.h"
#include "minigames/merge/MergeGameCtrl.h"
#include "minigames/merge/MergeGameMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace MergeGame {

namespace {

eng::Button* StyledButton(eng::GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size, const char* sprite) {
    eng::Button* button = SceneWidgets::MakeButton(parent, name, pos, size, "#FFFFFF");
    auto* image = button->gameObject()->GetComponent<eng::Image>();
    ToolMgr::SetSprite(image, sprite, "UI");
    // Sliced stretches the middle of the sprite and keeps its corners in shape at any button size.
    image->type = eng::Image::Type::Sliced;
    return button;
}

eng::Image* Icon(eng::GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size, const char* sprite) {
    eng::Image* image = SceneWidgets::Panel(parent, name, pos, size, "#FFFFFF");
    ToolMgr::SetSprite(image, sprite, "UI");
    return image;
}

eng::GameObject* Block(eng::GameObject* parent, const char* name) {
    eng::GameObject* block = SceneWidgets::Node(parent, name, {0, 0}, {420, 190});
    eng::Image* bg = SceneWidgets::Panel(block, "bg", {0, 0}, {420, 190}, "#FFFFFF");
    ToolMgr::SetSprite(bg, "panel", "UI");
    bg->type = eng::Image::Type::Sliced;
    return block;
}

}  // namespace

void FactoryUI::InitView(FactoryView* view) {
    factoryView = view;
    // Built once; a later call only swaps the view and refreshes, so the listeners aren't added
    // twice.
    if (!panel_) Build();
    RefreshUI();
}

void FactoryUI::Build() {
    Lock = eng::GameObject::Create("Lock", gameObject());
    Lock->SetActive(false);
    TimeLock = eng::GameObject::Create("TimeLock", gameObject());
    auto* label = TimeLock->AddComponent<SceneLabel>();
    label->camera = MergeGameCtrl::Instance().Camera();
    panel_ = label->Build("MergeFactoryUI", {420, 190});

    BuildingPermit = Block(panel_, "BuildingPermit");
    txtTitle = SceneWidgets::Label(BuildingPermit, "TextEfficiency", {0, 50}, {390, 50}, 28, "#7A4A24");
    btnUpgrade = StyledButton(BuildingPermit, "btnUpgrade", {0, -30}, {250, 84}, "btn_green");
    Icon(btnUpgrade->gameObject(), "coin", {-80, 0}, {52, 52}, "coinMerge@2x");
    txtCost = SceneWidgets::ButtonText(btnUpgrade);
    if (txtCost) txtCost->fontSize = 34;
    if (txtCost) txtCost->gameObject()->GetComponent<eng::RectTransform>()->SetAnchoredPosition({24, 0});

    BuildingPermitPending = Block(panel_, "BuildingPermitPending");
    Util::SetText(SceneWidgets::Label(BuildingPermitPending, "Title", {0, 58}, {390, 40}, 26, "#7A4A24"), "Building");
    txtTime = SceneWidgets::Label(BuildingPermitPending, "TextTime", {0, 16}, {390, 46}, 36, "#7A4A24");
    btnSkip = StyledButton(BuildingPermitPending, "btnSkip", {0, -50}, {230, 74}, "btn_blue");
    Icon(btnSkip->gameObject(), "Image", {-66, 0}, {60, 46}, "ads06")->gameObject()->AddComponent<ADIconProxy>()->adType =
        ADType::MGSkipBuildTime;
    if (eng::Text* skip = SceneWidgets::ButtonText(btnSkip)) {
        skip->fontSize = 30;
        skip->gameObject()->GetComponent<eng::RectTransform>()->SetAnchoredPosition({26, 0});
        Util::SetText(skip, "Skip");
    }
    Util::AddListener(btnUpgrade, [this] { TryUnlock(); }, true);
    Util::AddListener(btnSkip, [this] { OnADClick(); }, true);
}

void FactoryUI::Place(int floorID) {
    // Ids map to 1 to 10 within each block of ten: 10 and 20 both give 10, 11 gives 1. From 6 on
    // the panel takes the same 0.6 up and 1.75 along z that FactoryView::FloorPosition gives the
    // upper lines.
    int i = floorID % 10 == 0 ? 10 : floorID % 10;
    // Right of centre, over the belt: the top line's chicken and level badge stay clear.
    TimeLock->transform().SetLocalPosition({1.2f, i >= 6 ? 0.6f : 0.0f, FactoryView::floorHeight * i + (i >= 6 ? 1.75f : 0.0f)});
}

void FactoryUI::RefreshUI() {
    FactoryInfo* factory = MergeGameMgr::Instance().curFactoryInfo.get();
    lockFloor = factory ? factory->GetLastFloor(false) : nullptr;
    if (!TimeLock) return;
    // With all lines open there is no locked line, and the panel is hidden.
    TimeLock->SetActive(lockFloor != nullptr);
    if (!lockFloor) return;
    Place(lockFloor->floorID);
    // A start time above 0 with full progress means built but not yet opened. The return matters:
    // RefreshUnlock looks only at the start time and would bring the countdown block back.
    if (lockFloor->StartUnlockTime() > 0 && lockFloor->GetUnlockTimeProgress() >= 1) {
        BuildingPermit->SetActive(true);
        BuildingPermitPending->SetActive(false);
        Util::SetText(txtTitle, "NEW PRODUCTION LINE");
        SceneWidgets::SetPlain(txtCost, RefLanguage::GetValue("Free"));
        return;
    }
    RefreshUnlock();
}

void FactoryUI::RefreshUnlock() {
    FactoryInfo* factory = MergeGameMgr::Instance().curFactoryInfo.get();
    lockFloor = factory ? factory->GetLastFloor(false) : nullptr;
    if (!lockFloor || !BuildingPermit) return;
    bool building = lockFloor->StartUnlockTime() > 0;
    BuildingPermit->SetActive(!building);
    BuildingPermitPending->SetActive(building);
    if (!building) {
        Util::SetText(txtTitle, "GET BUILDING PERMIT");
        double cost = lockFloor->GetUnlockCost();
        SceneWidgets::SetPlain(txtCost, cost <= 0 ? RefLanguage::GetValue("Free") : AcNumMgr::ACNum(cost, false, 3));
        return;
    }
    // unlockTime is in minutes: 10 minutes at progress 0.25 leave 0.75 x 10 x 60 = 450 seconds.
    double left = (1.0 - lockFloor->GetUnlockTimeProgress()) * lockFloor->unlockTime * 60.0;
    SceneWidgets::SetPlain(txtTime, ::FactoryUI::TimeText(left));
}

void FactoryUI::Update() {
    // activeInHierarchy also covers a hidden parent, so no time gathers while the panel is off.
    if (!BuildingPermitPending || !BuildingPermitPending->activeInHierarchy()) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshUnlock();
}

void FactoryUI::TryUnlock() {
    if (!lockFloor) return;
    bool built = lockFloor->StartUnlockTime() > 0 && lockFloor->GetUnlockTimeProgress() >= 1;
    // A press during the building time matches no branch and does nothing. Only a line not yet
    // started is tested against CanUnlock; a finished one opens without another check.
    if (lockFloor->StartUnlockTime() <= 0 && lockFloor->CanUnlock()) {
        Unlock();
    } else if (built) {
        Unlock();
    } else if (lockFloor->StartUnlockTime() <= 0) {
        EventText::Tip("Not much cash");
    }
}

void FactoryUI::Unlock() {
    SoundMgr::Instance().PlaySound("cost");
    lockFloor->Unlock();
    // Comes after Unlock so that the panel shows the state Unlock left behind, on whichever line
    // is now the first locked one.
    RefreshUI();
}

void FactoryUI::OnADClick() {
    if (!lockFloor) return;
    TavoAdMgr::Instance().ShowRewardAD(ADType::MGSkipBuildTime, [this] { SuccessAD(); });
}

void FactoryUI::SuccessAD() {
    SoundMgr::Instance().PlaySound("up");
    // RefreshUnlock can replace lockFloor while the video runs, so the pointer is tested again
    // here.
    if (lockFloor) lockFloor->SkipUnlockTime();
    RefreshUI();
}

}  // namespace MergeGame
