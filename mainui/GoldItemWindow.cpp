/*
 * Offers a golden product for sale and pays its reward when the player accepts. OpenWindow copies
 * the sale onto the shared instance, OnPreOpen turns it into texts and a picture, and OnSellClick
 * pays the stored amount. The tip is released from OnPreClose and not from the sale, so it does
 * not matter which way the window came to close.
 */
#include "mainui/GoldItemWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/scene/FactoryCtrl.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowControls.h"
#include "platform/PlatformManager.h"

namespace {
// The manager-offer challenge target of a sold golden product, by its value.
constexpr int kTipChallengeGetGoldProduct = 1;

// The title is shown as it stands, while the word is looked up in RefLanguage and put into the
// description.
struct GoldName {
    std::string title;
    std::string word;  // a localisation key, or empty
};

GoldName NameOf(int factoryID) {
    const RefMap* map = RefMap::GetRef(factoryID);
    // A factory without a RefMap entry is treated as a chicken factory and sells a "GOLDEN EGG".
    AnimalType type = map ? map->AnimalType : AnimalType::Chicken;
    switch (type) {
        case AnimalType::Chicken:
        case AnimalType::Duck: return {"GOLDEN EGG", "egg"};
        case AnimalType::Cow: return {"GOLDEN MILK", "milk"};
        case AnimalType::Sheep: return {"GOLDEN WOOL", "wool"};
        default: {
            // Other animals are named by what they produce, so one that gives milk gets "GOLD
            // MILK". A product that is neither milk nor wool counts as an egg.
            ProductViewType product = FactoryCtrl::GetProductViewType(type);
            const char* upper = product == ProductViewType::Milk ? "MILK" : product == ProductViewType::Wool ? "WOOL" : "EGG";
            return {std::string("GOLD ") + upper, ""};
        }
    }
}
}  // namespace

void GoldItemWindow::OpenWindow(double reward, int factoryID, const std::string& icon, std::function<void()> releaseTip) {
    if (!releaseTip) {
        eng::Log::Error("tipGiftInfo cant be null");
        return;
    }
    GoldItemWindow* window = Instance();
    if (!window) {
        // With no window there will be no OnPreClose to free the tip, so it is freed at once.
        releaseTip();
        return;
    }
    window->reward = reward;
    window->factoryID = factoryID;
    window->icon = icon;
    window->releaseTip = std::move(releaseTip);
    WindowMgr::Instance().OpenWindow("GoldItemWindow");
}

void GoldItemWindow::InitCtrl() {
    WindowControls c(gameObject());
    btnSell = c.Get<eng::Button>("Root/btnOK");
    txtTitle = c.Get<eng::Text>("Root/title/txtTitle");
    txtDesc = c.Get<eng::Text>("Root/txtTip");
    txtCount = c.Get<eng::Text>("Root/txtCount");
    imgIcon = c.Get<eng::Image>("Root/iconGold");
}

void GoldItemWindow::OnPreOpen() {
    GoldName name = NameOf(factoryID);
    Util::SetText(txtTitle, name.title);
    std::string word = name.word.empty() ? std::string() : RefLanguage::GetValue(name.word);
    Util::SetText(txtDesc, "Great, we got a golden {0}. You can get a lot of money by selling it!", {word});
    ToolMgr::SetSprite(imgIcon, icon, "UI");
    if (txtCount) txtCount->SetText(AcNumMgr::ACNum(reward, false, 3));
}

void GoldItemWindow::InitMsg() { Util::AddListener(btnSell, [this] { OnSellClick(); }, true); }

void GoldItemWindow::ClearMsg() { Util::RemoveListener(btnSell); }

void GoldItemWindow::OnSellClick() {
    SoundMgr::Instance().PlaySound("cost");
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, transform().position(), 10});
    // The coins are booked before CloseWindow, so the sale is paid by the time the tip is
    // released.
    CurrencyMgr::Instance().AddCoin(reward);
    CloseWindow();
    // Both challenges count products sold, so they advance by one whatever the reward was.
    Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::GetGoldProduct, 1.0});
    Send::SendMsg(SendType::AddTipManagerChallenge, {kTipChallengeGetGoldProduct, 1.0});
}

void GoldItemWindow::OnPreClose() {
    // The callback is taken out and the member cleared before the call. If the callback opens the
    // window for another product, the new releaseTip is not wiped afterwards, and a repeated
    // OnPreClose finds nothing to run.
    std::function<void()> release = std::move(releaseTip);
    releaseTip = nullptr;
    if (release) release();
}

void GoldItemWindow::OnClose() { PlatformManager::Instance().showAd("sellEgg"); }
