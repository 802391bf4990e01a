/*
 * Offers a farm task for one animal type and runs the caller's start callback if the player
 * accepts. OpenWindow stores the type and callback in statics, OnPreOpen copies them into the
 * instance and fills in the texts, and InitMsg wires the two buttons. Only the start button runs
 * the callback; the close button just closes.
 */
#include "farm/windows/FarmTaskWindow.h"

#include "economy/scene/SceneWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"

void FarmTaskWindow::OpenWindow(AnimalType type, std::function<void()> start) {
    // The window is opened by name without arguments, so both values must be set before that call
    // for OnPreOpen to pick up.
    pendingType = type;
    pendingAction = std::move(start);
    WindowMgr::Instance().OpenWindow("FarmTaskWindow");
}

void FarmTaskWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtDesc = Util::GetChildControl<eng::Text>(root, "Root/BG/txtDesc");
    txtCount = Util::GetChildControl<eng::Text>(root, "Root/BG/Task/txtCount");
    txtTask = Util::GetChildControl<eng::Text>(root, "Root/BG/Task/txtTask");
    txtReward = Util::GetChildControl<eng::Text>(root, "Root/BG/txtReward");
    iconProduct = Util::GetChildControl<eng::Image>(root, "Root/BG/Task/txtCount/iconProduct");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    btnStart = Util::GetChildControl<eng::Button>(root, "Root/BG/btnStart");
}

void FarmTaskWindow::OnPreOpen() {
    curAnimalType = pendingType;
    action = pendingAction;
    SceneWidgets::SetPlain(txtCount, "x" + std::to_string(FarmMgr::GetMiniGameTarget(curAnimalType)));
    SceneWidgets::SetPlain(txtReward, "x" + std::to_string(FarmMgr::taskReward));
    struct Request {
        AnimalType type;
        const char *desc, *verb, *icon;
    };
    // Each animal type needs a row here. A type without one would leave the description, verb and
    // icon untouched, while the count and reward above are still updated.
    static const Request requests[] = {
        {AnimalType::Chicken, "Can you help me collect some eggs?", "Collect", "farmProduct_01"},
        {AnimalType::Cow, "Can you help me collect some milk?", "Collect", "farmProduct_02"},
        {AnimalType::Sheep, "Can you help me shave the sheep?", "Shaved", "farmProduct_03"}};
    for (const Request& r : requests) {
        if (r.type != curAnimalType) continue;
        Util::SetText(txtDesc, r.desc);
        Util::SetText(txtTask, r.verb);
        Util::SetSprite(iconProduct, r.icon, "UI");
    }
}

void FarmTaskWindow::InitMsg() {
    Util::AddListener(btnStart, [this] {
        SoundMgr::Instance().PlaySound("click");
        // The callback may be empty, and calling an empty std::function throws, hence the check.
        // It runs before the window closes.
        if (action) action();
        CloseWindow();
    }, true);
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
}

void FarmTaskWindow::ClearMsg() {
    Util::RemoveListener(btnStart);
    Util::RemoveListener(btnClose);
}
