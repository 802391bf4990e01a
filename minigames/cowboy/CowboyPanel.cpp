/*
 * Shows the board of slots, the rope button and the offer of a cow for a video, and turns pointer
 * input into merges and sales. Update drives a drag through Press and Release, with curSelectView
 * holding the dragged slot in between. Changes go to FloorInfo, FactoryInfo or CowboyMgr, and bus
 * messages then bring the panel up to date through its refresh methods. The board is only
 * borrowed: CowboyMgr owns it, and OnPreOpen fetches the pointer, so it is null before the first
 * opening.
 */
#include "minigames/cowboy/CowboyPanel.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectHit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/views/ADIconProxy.h"
#include "framework/views/BtnTimeProxy.h"
#include "framework/window/WindowMgr.h"
#include "minigames/cowboy/CowboyCtrl.h"
#include "minigames/cowboy/CowboyFactoryView.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/cowboy/CowboyRules.h"
#include "minigames/merge/EventAnimalView.h"
#include "minigames/merge/EventRules.h"
#include "minigames/merge/MergeGameGuideWindow.h"
#include "platform/ads/TavoAdMgr.h"

void CowboyPanel::InitCtrl() {
    current_ = this;
    eng::GameObject* root = gameObject();
    if (eng::GameObject* grid = root->Find("panel")) {
        for (int i = 0; i < grid->childCount(); ++i) {
            eng::GameObject* cell = grid->GetChild(i);
            if (cell->name() == "CowboyUIView") {
                cell->SetActive(false);  // the template
                continue;
            }
            // Views are kept in child order, which decides both which slot each one shows and
            // which pair the merge guide finds first.
            viewList.push_back(std::make_unique<CowboyUIView>(cell));
        }
    }
    btnNoose = Util::GetChildControl<eng::Button>(root, "btnRope");
    txtNooseCount = Util::GetChildControl<eng::Text>(root, "btnRope/txtRope");
    txtNooseOut = root->Find("btnRope/txtRopeOut");
    btnADNoose = Util::GetChildControl<eng::Button>(root, "btnRope/btnAD");
    txtADNooseCount = Util::GetChildControl<eng::Text>(root, "btnRope/btnAD/layout/txtCount");
    if (eng::GameObject* label = root->Find("btnRope/btnAD/txtTime")) txtADNooseTime = label->GetOrAddComponent<BtnTimeProxy>();
    deleteTr = root->Find("bgDelete");
    psMerge = root->Find("Fx_mergeCow");
    adGetTr = root->Find("AdGet");
    btnADCow = Util::GetChildControl<eng::Button>(root, "AdGet/btnAdGet");
    uiObjCow = root->Find("AdGet/btnAdGet/UIObject");
    if (deleteTr) deleteTr->SetActive(false);
    const std::pair<const char*, ADType> badges[] = {{"btnRope/btnAD/layout/Image", ADType::CBFreeNoose},
                                                     {"AdGet/btnAdGet/ad", ADType::CBADAnimal}};
    for (const auto& [path, type] : badges) {
        if (eng::GameObject* badge = root->Find(path)) badge->GetOrAddComponent<ADIconProxy>()->adType = type;
    }
    if (txtADNooseCount) txtADNooseCount->SetText("+" + std::to_string(CowboyMgr::maxNooseCount));
}

void CowboyPanel::OnPreOpen() {
    // Fetched before the three refreshes, which all read it.
    factoryInfo = CowboyMgr::Instance().curFactoryInfo.get();
    InitList();
    RefreshNoose();
    RefreshADCow();
}

void CowboyPanel::InitList() {
    if (txtADNooseTime && factoryInfo) {
        Cowboy::FactoryInfo* board = factoryInfo;
        // The callback keeps the raw board pointer, so the board has to live as long as the label
        // goes on asking for the time.
        txtADNooseTime->Init([board] { return std::chrono::seconds(static_cast<int64_t>(board->GetRefreshNooseTime())); },
                             ShowTimeType::Minute);
    }
    size_t i = 0;
    if (factoryInfo) {
        // Slots are dealt to the views in the order of floorDic. Slots beyond the last view are
        // not shown, and the loop below clears the views left over, because i carries on from
        // here.
        for (auto& [id, slot] : factoryInfo->floorDic) {
            if (i < viewList.size()) viewList[i++]->SetData(slot.get());
        }
    }
    for (; i < viewList.size(); ++i) viewList[i]->ClearData();
}

void CowboyPanel::OnClose() { Deselect(); }

void CowboyPanel::RefreshList() {
    for (auto& view : viewList) view->Refresh();
}

void CowboyPanel::RefreshNoose() {
    int count = factoryInfo ? factoryInfo->NooseCount() : 0;
    if (txtNooseCount) {
        txtNooseCount->gameObject()->SetActive(count > 0);
        txtNooseCount->SetText("x" + std::to_string(count));
    }
    // At zero the count gives way to the sold-out text and the video button, so one of the two
    // states is shown at a time.
    if (txtNooseOut) txtNooseOut->SetActive(count <= 0);
    if (btnADNoose) btnADNoose->gameObject()->SetActive(count <= 0);
}

void CowboyPanel::RefreshADCow() {
    if (!factoryInfo) return;
    // The offered cow is two levels below the best one. With a best level of 4 it is level 2 and
    // may be shown; with 3 it is level 1, which the test below hides.
    adAnimalLv = std::max(1, factoryInfo->AnimalLv() - 2);
    CowboyCtrl& ctrl = CowboyCtrl::Instance();
    bool show = adAnimalLv >= 2 && ctrl.curFactory && ctrl.curFactory->CanAddADCow(adAnimalLv);
    if (adGetTr) adGetTr->SetActive(show);
    if (show) EventAnimalView::Tint(uiObjCow, AnimalType::Cow, CowboyMgr::Instance().GetAnimalID(adAnimalLv));
}

void CowboyPanel::PlayMergeFx(eng::GameObject* slot) {
    if (!psMerge || !slot) return;
    // An earlier effect still running is stopped first, or its completion would hide the effect
    // that starts now.
    fxTween_.Kill();
    psMerge->transform().SetPosition(slot->transform().position());
    psMerge->SetActive(true);
    psMerge->transform().SetLocalScale(glm::vec3(0.3f));
    fxTween_ = eng::Tween::Scale(psMerge->transform(), 1.2f, 0.4f).SetEase(eng::Ease::OutQuad).SetLink(this).OnComplete([this] {
        psMerge->SetActive(false);
    });
}

bool CowboyPanel::CanInput() {
    // HasInstance is asked first, so that checking for input does not itself call for the
    // controller. During a throw the board takes no input.
    if (CowboyCtrl::HasInstance() && CowboyCtrl::Instance().inUseNoose) return false;
    for (const std::string& name : WindowMgr::Instance().openList) {
        // The guide window is let through because the player has to act on the board while it is
        // open. Any other open window blocks the drag.
        if (name != "CowboyWindow" && name != "MergeGameGuideWindow") return false;
    }
    return true;
}

CowboyUIView* CowboyPanel::ViewUnder(glm::vec2 screen) const {
    for (const auto& view : viewList) {
        Cowboy::FloorInfo* slot = view->floorInfo;
        // Locked and empty slots never match, so a drag cannot start on one, and a cow dropped on
        // one goes back to its own slot. If views overlap, the first in list order wins.
        if (slot && slot->Lv() > 0 && slot->AnimalID() != 0 && view->InRange(screen)) return view.get();
    }
    return nullptr;
}

void CowboyPanel::Update() {
    eng::Input* input = eng::Runtime::Current().Get<eng::Input>();
    if (!input || !CanInput()) return;
    glm::vec2 screen = input->pointerPosition();
    // Press, drag and release are handled in this order, so a tap that goes down and up within one
    // frame still selects and then lets go.
    if (input->GetPointerDown()) Press(screen);
    if (input->GetPointer() && curSelectView && curSelectView->bgTr) {
        if (auto* rect = gameObject()->GetComponent<eng::RectTransform>()) {
            // The screen point is converted through the panel's own rect, as Press has made the
            // picture a child of the panel.
            curSelectView->bgTr->transform().SetPosition(eng::ScreenToCanvasWorld(*rect, screen));
        }
    }
    if (input->GetPointerUp() && curSelectView) Release(screen);
}

void CowboyPanel::Press(glm::vec2 screen) {
    // Also clears the selection when nothing is hit, so the drag and release steps in Update are
    // skipped until the next press.
    curSelectView = ViewUnder(screen);
    if (!curSelectView || !curSelectView->bgTr) return;
    // Taken out of its cell so that it can follow the pointer across the whole panel; Deselect
    // ends this through the view's Reset.
    curSelectView->bgTr->SetParent(gameObject(), true);
    ShowDelete(true);
}

void CowboyPanel::Release(glm::vec2 screen) {
    CowboyUIView* target = ViewUnder(screen);
    // Kept in a local because Deselect and MergeAnimal set curSelectView to null before this
    // method is done.
    CowboyUIView* selected = curSelectView;
    auto* bin = deleteTr ? deleteTr->GetComponent<eng::RectTransform>() : nullptr;
    if (target && target != selected) {
        // A merge needs two cows with the same id. If they differ, or MergeAnimal refuses, the
        // dragged cow returns to its slot. A cow under the pointer is tried before the bin.
        if (target->floorInfo->AnimalID() != selected->floorInfo->AnimalID() || !MergeAnimal(*target)) Deselect();
    } else if (bin && deleteTr->activeSelf() && eng::ContainsScreenPoint(*bin, screen)) {
        // Read before SetAnimal(0), which sets animalLv to 0 and would lose the level the sale is
        // priced by.
        int lv = selected->floorInfo->animalLv;
        selected->floorInfo->SetAnimal(0, false);
        Deselect();
        CowboyMgr::Instance().AddCoin(CowboyRules::CatchReward(lv, false));
        Send::SendMsg(SendType::CBShowFlyCoin, {deleteTr->transform().position(), CowboyRules::IconCount(lv)});
    } else {
        Deselect();
    }
    curSelectView = nullptr;
    ShowDelete(false);
}

// Needs curSelectView set and holding the same cow as the target. On false nothing has changed,
// and the caller still has to deselect.
bool CowboyPanel::MergeAnimal(CowboyUIView& target) {
    CowboyMgr& mgr = CowboyMgr::Instance();
    int id = target.floorInfo->AnimalID();
    int lv = mgr.GetAnimalLv(id);
    // Past the top level there is no cow to become.
    if (!factoryInfo || lv >= factoryInfo->TargetLv || id >= EventRules::GetMaxID(AnimalType::Cow)) return false;
    // The dragged slot is emptied while curSelectView still points to it, since Deselect clears
    // the pointer.
    curSelectView->floorInfo->SetAnimal(0, false);
    Deselect();
    // The next id is the next level: with a start id of 3, two cows of id 5 (level 3) become one
    // of id 6, and level 4 is reported to the board.
    target.floorInfo->SetAnimal(id + 1, false);
    factoryInfo->CheckNewAnimal(lv + 1);
    RefreshList();
    return true;
}

void CowboyPanel::Deselect() {
    // Does nothing without a selection, so OnClose can call it whether or not a drag is under way.
    if (curSelectView) curSelectView->Reset();
    curSelectView = nullptr;
}

void CowboyPanel::ShowDelete(bool show) {
    if (!deleteTr) return;
    // Without this, a hide still running would finish later and switch off a bin that has just
    // been shown again.
    tweenerDelete.Kill();
    eng::Transform& t = deleteTr->transform();
    if (show) {
        t.SetLocalScale(glm::vec3(0.0f));
        deleteTr->SetActive(true);
        tweenerDelete = eng::Tween::Scale(t, 1.0f, 0.2f).SetLink(this);
        return;
    }
    t.SetLocalScale(glm::vec3(1.0f));
    // The bin is switched off only when the shrinking ends, so the animation can be seen.
    tweenerDelete = eng::Tween::Scale(t, 0.0f, 0.2f).SetLink(this).OnComplete([this] { deleteTr->SetActive(false); });
}

void CowboyPanel::InitMsg() {
    // Coins, unlocks and cow changes share one handler that redraws all the views, so a message
    // need not say which slot it concerns.
    Send::RegisterMsg(SendType::CBCoinChange, BroadcastCallBack::Of<&CowboyPanel::OnBoardChange>(this));
    Send::RegisterMsg(SendType::CBFloorUnlock, BroadcastCallBack::Of<&CowboyPanel::OnBoardChange>(this));
    Send::RegisterMsg(SendType::CBFloorAnimalRefresh, BroadcastCallBack::Of<&CowboyPanel::OnBoardChange>(this));
    Send::RegisterMsg(SendType::CBNooseChange, BroadcastCallBack::Of<&CowboyPanel::OnNooseChange>(this));
    Send::RegisterMsg(SendType::CBAnimalLvChange, BroadcastCallBack::Of<&CowboyPanel::OnAnimalLvChange>(this));
    Send::RegisterMsg(SendType::CBUseNoose, BroadcastCallBack::Of<&CowboyPanel::OnUseNoose>(this));
    Send::RegisterMsg(SendType::CBShowGuide, BroadcastCallBack::Of<&CowboyPanel::OnShowGuide>(this));
    Util::AddListener(btnNoose, [this] { OnNooseClick(); }, true);
    Util::AddListener(btnADNoose, [this] { OnADNooseClick(); }, true);
    Util::AddListener(btnADCow, [this] { OnADCowClick(); }, true);
}

void CowboyPanel::ClearMsg() {
    Send::UnregisterMsg(SendType::CBCoinChange, BroadcastCallBack::Of<&CowboyPanel::OnBoardChange>(this));
    Send::UnregisterMsg(SendType::CBFloorUnlock, BroadcastCallBack::Of<&CowboyPanel::OnBoardChange>(this));
    Send::UnregisterMsg(SendType::CBFloorAnimalRefresh, BroadcastCallBack::Of<&CowboyPanel::OnBoardChange>(this));
    Send::UnregisterMsg(SendType::CBNooseChange, BroadcastCallBack::Of<&CowboyPanel::OnNooseChange>(this));
    Send::UnregisterMsg(SendType::CBAnimalLvChange, BroadcastCallBack::Of<&CowboyPanel::OnAnimalLvChange>(this));
    Send::UnregisterMsg(SendType::CBUseNoose, BroadcastCallBack::Of<&CowboyPanel::OnUseNoose>(this));
    Send::UnregisterMsg(SendType::CBShowGuide, BroadcastCallBack::Of<&CowboyPanel::OnShowGuide>(this));
    for (eng::Button* button : {btnNoose, btnADNoose, btnADCow}) Util::RemoveListener(button);
}

// The bus holds handlers bound to this object, so they have to be removed before it goes away.
void CowboyPanel::OnDestroy() { ClearMsg(); }

void CowboyPanel::OnBoardChange(const Payload&) { RefreshList(); }

void CowboyPanel::OnNooseChange(const Payload&) { RefreshNoose(); }

void CowboyPanel::OnAnimalLvChange(const Payload&) { RefreshADCow(); }

void CowboyPanel::OnUseNoose(const Payload& payload) {
    // A missing value reads as 0, the same as no cow for the board. Only an id above 0 uses up a
    // noose and adds a cow, so a throw that brings none costs nothing.
    int id = PayloadValue<int>(payload, 0, "CBUseNoose", 0);
    if (id > 0 && factoryInfo) {
        factoryInfo->UseNoose();
        factoryInfo->AddAnimal(id);
    }
    // Done for every result, since the throw may have changed whether a lane can take the offered
    // cow.
    RefreshADCow();
}

void CowboyPanel::OnShowGuide(const Payload& payload) {
    auto type = PayloadValue<Cowboy::GuideType>(payload, 0, "CBShowGuide", Cowboy::GuideType::Null);
    if (type == Cowboy::GuideType::UseNoose && btnNoose) {
        MergeGameGuideWindow::OpenWindowClick(btnNoose->transform().position(), glm::vec3(0.0f));
        return;
    }
    if (type != Cowboy::GuideType::MergeAnimal) return;
    // Remembers the order in which ids first appear, because the map would go through them by
    // number. With cows 4, 3, 4, 3 the guide picks the pair of 4s, not the 3s.
    std::vector<int> order;
    std::map<int, std::vector<CowboyUIView*>> groups;
    for (auto& view : viewList) {
        int id = view->floorInfo ? view->floorInfo->AnimalID() : 0;
        if (id == 0) continue;
        if (!groups.count(id)) order.push_back(id);
        groups[id].push_back(view.get());
    }
    for (int id : order) {
        auto& slots = groups[id];
        if (slots.size() < 2) continue;
        auto* parent = gameObject()->GetComponent<eng::RectTransform>();
        auto* canvas = parent ? eng::RootCanvasOf(*parent) : nullptr;
        if (!canvas) return;
        auto toCanvas = [canvas](eng::GameObject* slot) {
            return glm::vec3(ToolMgr::Instance().ScreenToUI(canvas->WorldToScreen(slot->transform().position())), 0.0f);
        };
        // The hand drags from the second cow of the pair to the first. If no id appears twice, no
        // guide is opened.
        MergeGameGuideWindow::OpenWindowDrag(toCanvas(slots[1]->go), toCanvas(slots[0]->go));
        return;
    }
}

void CowboyPanel::OnNooseClick() {
    // The throw in progress is checked as well as the count, because the count drops only once a
    // catch is reported, and a second click could otherwise start another throw.
    if (CowboyCtrl::Instance().inUseNoose || !factoryInfo || factoryInfo->NooseCount() <= 0) return;
    SoundMgr::Instance().PlaySound("click");
    CowboyCtrl::Instance().UseNoose();
}

void CowboyPanel::OnADNooseClick() {
    if (!factoryInfo || factoryInfo->NooseCount() > 0) return;
    // The callback takes the board and not the panel, so the refill does not depend on the panel
    // when the video ends.
    Cowboy::FactoryInfo* board = factoryInfo;
    TavoAdMgr::Instance().ShowRewardAD(ADType::CBFreeNoose, [board] {
        SoundMgr::Instance().PlaySound("up");
        board->ResetNoose();
    });
}

void CowboyPanel::OnADCowClick() {
    if (CowboyCtrl::Instance().inUseNoose) return;
    // Copied at the click, so the player gets the level that was offered even if RefreshADCow
    // changes adAnimalLv during the video.
    int lv = adAnimalLv;
    TavoAdMgr::Instance().ShowRewardAD(ADType::CBADAnimal, [this, lv] {
        SoundMgr::Instance().PlaySound("up");
        // Looked up again when the video ends, as the scene may be gone by then; in that case no
        // cow is added.
        if (CowboyCtrl::Instance().curFactory) CowboyCtrl::Instance().curFactory->AddADCow(lv);
        RefreshADCow();
    });
}
