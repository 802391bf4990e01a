/*
 * Shows a recorded variant in 3D and lets the player turn it or step to others. Show draws the
 * chosen variant, then fetches the usable entries and finds its place among them; the page buttons
 * move through that list and ShowPage draws the result. Both ways end in Refresh, which picks the
 * active view and resets the rotation that dragging builds up. InitCtrl must come before InitMsg,
 * which needs the controls it finds.
 */
#include "farm/book/FarmBookShowPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "farm/FarmBookGroup.h"
#include "farm/FarmBookInfo.h"
#include "farm/FarmBookMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUIObject3D.h"

void FarmBookShowPanel::InitCtrl(std::function<void()> action) {
    closeAction = std::move(action);
    eng::GameObject* root = gameObject();
    bgTr = root->Find("BG");
    if (bgTr) bgTr->SetActive(false);
    btnClose = Util::GetChildControl<eng::Button>(root, "BG/btnClose");
    btnPre = Util::GetChildControl<eng::Button>(root, "BG/btnPrevious");
    btnNext = Util::GetChildControl<eng::Button>(root, "BG/btnNext");
    if (eng::GameObject* area = root->Find("BG/etCtrl")) etCtrl = area->GetOrAddComponent<eng::EventTrigger>();
    viewList.clear();
    // Views are found by enum name, such as "UIObject3D_Cow", so scene objects must carry the same
    // names.
    for (const auto& [type, name] : EnumTraits<AnimalType>::members) {
        FarmBookShowView view;
        view.animalType = type;
        view.animalView = Util::GetChildControl<TavoUIObject3D>(root, "BG/Animals/UIObject3D_" + std::string(name));
        view.productView = Util::GetChildControl<TavoUIObject3D>(root, "BG/Products/UIObject3D_" + std::string(name));
        viewList.push_back(view);
    }
}

void FarmBookShowPanel::InitMsg() {
    Util::AddListener(btnPre, [this] {
        SoundMgr::Instance().PlaySound("click");
        // Pages here count from 0 to maxPage inclusive, unlike the book's pages, which start at 1.
        if (--curPage < 0) curPage = maxPage;
        ShowPage();
    }, false);
    Util::AddListener(btnNext, [this] {
        SoundMgr::Instance().PlaySound("click");
        if (++curPage > maxPage) curPage = 0;
        ShowPage();
    }, false);
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        if (bgTr) bgTr->SetActive(false);
        if (closeAction) closeAction();
    }, false);
    if (etCtrl) {
        // The ids are kept because ClearMsg needs them to remove these two listeners.
        downId_ = Util::AddListener(etCtrl, eng::PointerEventType::PointerDown,
                                    [this](eng::PointerEventData& d) { OnPointerDown(d); });
        dragId_ = Util::AddListener(etCtrl, eng::PointerEventType::Drag, [this](eng::PointerEventData& d) { OnDrag(d); });
    }
}

void FarmBookShowPanel::ClearMsg() {
    for (eng::Button* b : {btnPre, btnNext, btnClose}) Util::RemoveListener(b);
    if (etCtrl) {
        Util::RemoveListener(etCtrl, eng::PointerEventType::PointerDown, downId_);
        Util::RemoveListener(etCtrl, eng::PointerEventType::Drag, dragId_);
    }
}

void FarmBookShowPanel::Show(AnimalType type, int id) {
    curAnimalType = type;
    animalID = id;
    Refresh();
    // Fetched anew on each Show, so entries unlocked since the last preview are included.
    canUseList = FarmBookMgr::Instance().GetCanUseList();
    for (size_t i = 0; i < canUseList.size(); ++i) {
        // Both parts must match, since an id alone does not tell which animal it belongs to.
        if (canUseList[i]->group->type == type && canUseList[i]->AnimalID() == id) {
            curPage = static_cast<int>(i);
            break;
        }
    }
    // This is the last index, not a count: 5 entries give 4, and an empty list gives -1.
    maxPage = static_cast<int>(canUseList.size()) - 1;
    if (bgTr) bgTr->SetActive(true);
}

void FarmBookShowPanel::Refresh() {
    rotEuler = glm::vec3(0.0f);
    curView = nullptr;
    for (FarmBookShowView& view : viewList) {
        view.Show(curAnimalType, animalID);
        // This points into viewList, so adding or removing views would leave it invalid until the
        // next Refresh.
        if (view.animalType == curAnimalType) curView = &view;
    }
}

void FarmBookShowPanel::ShowPage() {
    // With an empty list the buttons still change curPage, and this check keeps it from being used
    // as an index.
    if (curPage < 0 || curPage >= static_cast<int>(canUseList.size())) return;
    FarmBookInfo* info = canUseList[static_cast<size_t>(curPage)];
    curAnimalType = info->group->type;
    animalID = info->AnimalID();
    Refresh();
}

void FarmBookShowPanel::OnPointerDown(eng::PointerEventData& data) { inputPos = data.position; }

void FarmBookShowPanel::OnDrag(eng::PointerEventData& data) {
    float dx = data.position.x - inputPos.x;
    // The stored position moves along with the pointer, so each event adds only the distance since
    // the last one.
    inputPos = data.position;
    float width = std::max(1.0f, eng::Canvas::ScreenSize().x);
    // Dividing by the width makes the turn independent of resolution: a drag across the whole
    // screen adds -750 * 0.5 = -375, whatever the width.
    rotEuler.y += -750.0f / width * dx * dragMul;
    // The product view does not turn with the animal.
    if (curView && curView->animalView) curView->animalView->RotTarget(rotEuler);
}
