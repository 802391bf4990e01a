/*
 * Answers the platform calls without a device, so that game flows depending on ads, sharing or
 * banners can run to their end on the desktop. Most operations log or do nothing, and the result
 * callbacks are checked for being empty before they are called. The address methods do real work,
 * joining the remote configuration's base address with the project's record.
 */
#include "platform/adapter/AdapterBase.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"
#include "platform/remote/RemoteConfig.h"

using eng::Log;

PlatformConfig& AdapterBase::config() { return PlatformConfig::Instance(); }

// co_return makes this a coroutine, so callers can await it like a device start that takes time.
eng::Routine AdapterBase::init() {
    Log::Info("编辑器环境 SDK 初始化");
    co_return;
}

std::string AdapterBase::getCommonUrl() {
    return RemoteConfig::Instance().ConfigUrl + eng::PercentEncode("通用区域屏蔽.json");
}

// Uses ProjectName as the folder when ProjectNameEn is empty. The parts are encoded one by one and
// the slash is added afterwards, so it stays a separator.
std::string AdapterBase::getConfigUrl() {
    const auto& record = config();
    const std::string& folder = record.ProjectNameEn.empty() ? record.ProjectName : record.ProjectNameEn;
    return RemoteConfig::Instance().ConfigUrl + eng::PercentEncode(folder) + "/" + eng::PercentEncode(record.PackageName) +
           ".json";
}

std::string AdapterBase::getPrivacyUrl() { return ""; }

std::string AdapterBase::getLaunchOptions() { return "{'key':'value'}"; }

void AdapterBase::showVideo(AdResultCallback cb) {
    Log::Info("编辑器环境只打印log,显示video");
    // Code 0 takes the caller's reward path before showVideo returns, so the caller's state must
    // be ready before the call.
    if (cb) cb(0, "编辑器环境只打印log直接给奖励");
}

void AdapterBase::showBanner(std::function<void(bool)> done) {
    Log::Info("显示banner");
    if (done) done(true);
}

void AdapterBase::hideBanner() { Log::Info("隐藏baner"); }

bool AdapterBase::isBannerOpened() { return true; }

void AdapterBase::showInterstitialAd(AdResultCallback cb) {
    Log::Info("编辑器环境只打印log,显示Interstitial");
    if (cb) cb(0, "编辑器环境只打印log直接回调");
}

void AdapterBase::showCustomAd(AdPos, AdSize, AdResultCallback cb) {
    Log::Info("编辑器环境只打印log,显示Custom");
    if (cb) cb(0, "编辑器环境只打印log直接回调");
}

void AdapterBase::share(std::function<void(bool)> cb, std::any) {
    Log::Info("开始拉起分享了");
    if (cb) cb(true);
}

bool AdapterBase::hadShareAbility() { return true; }

void AdapterBase::trackEvent(const std::string&, std::any) { Log::Info("发起了事件追踪"); }

void AdapterBase::tryShortcutIndesktop(std::function<void(bool)> cb) {
    if (cb) cb(true);
    Log::Info("尝试添加图标到桌面");
}

// Reports no recording ability, which matches the empty start and end below.
bool AdapterBase::hadRecordAbility() { return false; }
void AdapterBase::startRecord() {}
void AdapterBase::endRecord() {}
bool AdapterBase::isRecording() { return false; }

void AdapterBase::shareRecordVideo(std::function<void(bool)> cb) {
    if (cb) cb(true);
}

bool AdapterBase::needPrivacyAgreement() { return true; }
void AdapterBase::vibrate(const std::string&) {}
void AdapterBase::triggerGC() { Log::Info("触发了gc"); }

void AdapterBase::exitGame() {
    Log::Info("exit game");
    // Without a current runtime there is nothing to quit, and only the line is logged.
    if (auto* runtime = eng::Runtime::TryCurrent()) runtime->RequestQuit();
}

void AdapterBase::login(std::function<void()>) {}
void AdapterBase::pause() {}
void AdapterBase::resume() {}
void AdapterBase::update() {}
void AdapterBase::showKeyboard(const std::string&) {}
void AdapterBase::hideKeyboard() {}
void AdapterBase::onApplicationQuit() {}
