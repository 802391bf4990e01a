/*
 * Draws one cell of the book page and opens the preview when an unlocked entry is tapped. The
 * panel reuses its cells for every page: SetData swaps the entry, while the listener stays and
 * reads whichever entry is current.
 */
#include "farm/book/FarmBookView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "farm/FarmBookGroup.h"
#include "farm/FarmBookInfo.h"
#include "farm/book/FarmBookPanel.h"
#include "farm/windows/FarmWindow.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUIObject3D.h"

FarmBookView::FarmBookView(FarmBookPanel* panel, eng::GameObject* root) : go(root), bookPanel(panel) {
    lockTr = root->Find("lock");
    button = Util::GetChildControl<eng::Button>(root, "bg");
    for (AnimalType type : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep}) {
        uiObjDic[type] = Util::GetChildControl<TavoUIObject3D>(root, "UIObject3D_" + EnumName(type));
    }
}

// A cell that has not been given an entry counts as locked.
bool FarmBookView::IsUnlocked() const { return bookInfo && bookInfo->State() == FarmBookState::Unlock; }

void FarmBookView::SetData(FarmBookInfo* info) {
    bookInfo = info;
    go->SetActive(true);
    Refresh();
}

void FarmBookView::Refresh() {
    bool unlocked = IsUnlocked();
    if (lockTr) lockTr->SetActive(!unlocked);
    for (auto& [type, view] : uiObjDic) {
        if (!view) continue;
        // Being shown implies unlocked, which implies an entry, so bookInfo can be read below
        // without its own null check.
        bool shown = unlocked && type == bookPanel->curAnimal;
        view->gameObject()->SetActive(shown);
        if (shown) view->SetModel(EnumName(type), EnumName(type) + "_" + std::to_string(bookInfo->AnimalID()));
    }
}

void FarmBookView::Bind() {
    Util::AddListener(button, [this] {
        // During a page turn the cell may be about to receive another entry, so taps are ignored.
        if (!IsUnlocked() || bookPanel->inMove) return;
        if (FarmWindow* window = FarmWindow::Instance()) window->ShowAnimal(bookInfo->group->type, bookInfo->AnimalID());
    }, false);
}

void FarmBookView::Unbind() { Util::RemoveListener(button); }
