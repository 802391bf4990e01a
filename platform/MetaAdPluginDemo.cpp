/*
 * Wires a panel of buttons to the ad, privacy and log calls of PlatformManager, so each can be
 * triggered by hand. Start runs StartPanel as a routine, which binds the buttons first and then
 * waits on the privacy gate. The handlers keep no state of their own; ShowAd alone reads the label
 * found at start.
 */
#include "platform/MetaAdPluginDemo.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Runtime.h"
#include "framework/startup/CoDelegator.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "platform/PlatformManager.h"

void MetaAdPluginDemo::Start() { CoDelegator::StartRoutine(StartPanel(), "MetaAdPluginDemo.Start"); }

eng::Routine MetaAdPluginDemo::StartPanel() {
    // The desktop never dims its screen, so keeping it awake needs nothing here.
    eng::Log::Info("--start--");
    eng::GameObject* root = gameObject();
    InputType = Util::GetChildControl<eng::Text>(root, "Layout/Ad/InputField");
    // A path with no button is skipped, so a panel may carry just some of the buttons.
    auto bind = [root, this](const char* path, void (MetaAdPluginDemo::*handler)()) {
        if (auto* button = Util::GetChildControl<eng::Button>(root, path)) button->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    bind("Layout/ShowPrivacy", &MetaAdPluginDemo::ShowPrivacy);
    bind("Layout/ShowCustomAdButton", &MetaAdPluginDemo::ShowCustomAd);
    bind("Layout/ShowVideoAdButton", &MetaAdPluginDemo::ShowVideoAd);
    bind("Layout/ShowInterstitialAdButton", &MetaAdPluginDemo::ShowInterstitialAd);
    bind("Layout/ShowBannerAdButton", &MetaAdPluginDemo::ShowBannerAd);
    bind("Layout/Ad/ShowAdButton", &MetaAdPluginDemo::ShowAd);
    bind("Layout/ClickAd", &MetaAdPluginDemo::ClickAd);
    bind("Layout/OpenLog", &MetaAdPluginDemo::OpenLog);
    PlatformManager& front = PlatformManager::Instance();
    front.showFirstStartTip();
    // This wait also covers initSDK, which waitAgreement runs once the agreement is stored.
    co_await front.waitAgreement();
}

void MetaAdPluginDemo::ShowPrivacy() {
    // With the stored 1 left in place, showFirstStartTip would return early and show no dialog.
    eng::Runtime::Current().store().DeleteKey("agreeUserAgreement");
    PlatformManager::Instance().showFirstStartTip();
}

void MetaAdPluginDemo::ShowCustomAd() {
    PlatformManager& front = PlatformManager::Instance();
    // Whole pixels: a 750 x 1350 screen gives the centre (375, 675) and a size of 750 x 450.
    int w = static_cast<int>(front.screenWidth), h = static_cast<int>(front.screenHeight);
    front.showCustomAd({static_cast<float>(w / 2), static_cast<float>(h / 2), 0},
                       {static_cast<float>(w), static_cast<float>(h / 3)}, nullptr);
}

void MetaAdPluginDemo::ShowVideoAd() {
    PlatformManager::Instance().showVideo([](int code, const std::string& msg) {
        eng::Log::Info("code:" + std::to_string(code) + ", msg:" + msg);
        PlatformManager::Instance().showTip(code == 0 ? "视频广告播放成功" : "视频广告播放失败");
    });
}

void MetaAdPluginDemo::ShowInterstitialAd() { PlatformManager::Instance().showInterstitialAd(nullptr); }

void MetaAdPluginDemo::ShowBannerAd() { PlatformManager::Instance().showBanner(true); }

void MetaAdPluginDemo::ShowAd() {
    std::string typed = InputType ? InputType->text() : "";
    std::vector<std::string> list = ToolMgr::GetStringList(typed, ",");
    // Dropping blanks leaves an untouched label with an empty list, which showAd logs as a scene
    // without a strategy.
    std::erase_if(list, [](const std::string& piece) { return piece.empty(); });
    PlatformManager::Instance().showAd("inputAd", list);
}

void MetaAdPluginDemo::ClickAd() { PlatformManager::Instance().addClickTimes(); }

void MetaAdPluginDemo::OpenLog() { PlatformManager::Instance().openLogView(); }
