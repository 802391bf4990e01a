/*
 * Runs what the season window's pages share: the title button, the time text and being shown or
 * hidden. Init must come first, as it stores the page type and finds the controls that the other
 * methods use; a title click then asks SeasonWindow to change page, and Show activates the page
 * whose type matches.
 */
#include "live/season/BaseSeasonPanel.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "live/season/SeasonMgr.h"
#include "live/season/SeasonWindow.h"

void BaseSeasonPanel::Init(SeasonPageType type, eng::Button* _btnTitle) {
    pageType = type;
    btnTitle = _btnTitle;
    btnTipTr = btnTitle ? btnTitle->gameObject()->Find("Tip") : nullptr;
    txtTime = Util::GetChildControl<eng::Text>(gameObject(), "BG/timeEnd");
}

// RefreshTip is virtual, so a derived page draws its own red dot here.
void BaseSeasonPanel::OnPreOpen() {
    curTime = 0;
    RefreshTime();
    RefreshTip();
}

void BaseSeasonPanel::InitMsg() {
    Util::AddListener(btnTitle, [this] {
        SoundMgr::Instance().PlaySound("click");
        if (SeasonWindow* window = SeasonWindow::Instance()) window->ChangePageType(pageType, false);
    });
}

void BaseSeasonPanel::ClearMsg() { Util::RemoveListener(btnTitle); }

void BaseSeasonPanel::Show(SeasonPageType type) {
    bool shown = type == pageType;
    if (btnTitle)
        if (auto* image = btnTitle->gameObject()->GetComponent<eng::Image>())
            image->color = ToolMgr::HexToColor(shown ? "#E0EBF1" : "#A9B1B9");
    gameObject()->SetActive(shown);
}

void BaseSeasonPanel::RefreshTime() {
    Util::SetText(txtTime, "Time left to end: {0}", {SeasonMgr::Instance().GetSeasonTime()});
}

void BaseSeasonPanel::Update() {
    curTime += static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (curTime < refreshTime) return;
    // The excess over refreshTime is dropped, so redraws may drift slightly behind full seconds.
    curTime = 0;
    RefreshTime();
}
