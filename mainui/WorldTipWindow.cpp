/*
 * Shows a one-time greeting for the current world, naming its animal and the product it sells.
 * OpenWindow fills the icon and text before it asks WindowMgr to show the window, and the OK
 * button closes it.
 */
#include "mainui/WorldTipWindow.h"

#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefWorld.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"

void WorldTipWindow::OpenWindow() {
    WorldMgr& worlds = WorldMgr::Instance();
    WorldInfo* world = worlds.GetInfo(worlds.CurWorldID());
    if (!world || !world->showWorldTip) return;
    // Cleared before the later checks, so a missing map or window uses up the greeting as well.
    world->showWorldTip = false;
    if (!JsonMgr::Instance().jsonInfo.new_world_tip_enable || !world->refWorld) return;
    const RefMap* map = RefMap::GetRef(world->refWorld->StartFactory);
    if (!map) return;
    WorldTipWindow* window = Instance();
    if (!window) return;
    Util::SetSprite(window->imgIcon, world->refWorld->IconStr, "UI");
    // Any animal other than cow or sheep counts as an egg layer.
    const char* product = map->AnimalType == AnimalType::Cow ? "milk" : map->AnimalType == AnimalType::Sheep ? "wool" : "egg";
    std::string word = RefLanguage::GetValue(product);
    // The word opens the second sentence.
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    // {0} takes the animal and {1} the product. For a cow map these are the translations of the
    // animal's name and of "milk", the latter with its first ASCII letter raised.
    Util::SetText(window->txtDesc, "You just unlocked the {0} farm. {1} can sell for money.",
                  {RefLanguage::GetValue(EnumName(map->AnimalType)), word});
    WindowMgr::Instance().OpenWindow("WorldTipWindow");
}

void WorldTipWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnOK = c.Get<eng::Button>("Root/NewWorld/BG/btnOK");
    imgIcon = c.Get<eng::Image>("Root/NewWorld/icon/icon");
    txtDesc = c.Get<eng::Text>("Root/NewWorld/BG/txtTip");
}

void WorldTipWindow::InitMsg() {
    Util::AddListener(btnOK, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
}

void WorldTipWindow::ClearMsg() { Util::RemoveListener(btnOK); }
