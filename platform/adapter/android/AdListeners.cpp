/*
 * Turns method names arriving from the ad library into calls of the actions set on each listener.
 * OnCall compares the name with the constants of android_ad, takes an error text or a view from
 * the arguments where needed, logs, and then runs the action. Nothing here changes threads, so an
 * action runs on the thread of the call and has to hand engine work over itself.
 */
#include "platform/adapter/android/AdListeners.h"

#include "engine/core/Log.h"
#include "platform/adapter/android/AndroidAdNames.h"

using namespace android_ad;

// Text is returned as it is, and an object is asked for its string over the bridge. A missing
// argument or another kind of value gives an empty string.
std::string AdListener::Text(const BridgeArgs& args, size_t i) const {
    if (i >= args.size()) return "";
    if (const auto* text = std::get_if<std::string>(&args[i])) return *text;
    if (const auto* object = std::get_if<BridgeObject>(&args[i])) {
        BridgeValue value = bridge_.Call(*object, kToString, {});
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
    }
    return "";
}

// Gives the empty handle, id 0, when the argument is missing or not an object.
BridgeObject AdListener::View(const BridgeArgs& args, size_t i) {
    if (i >= args.size()) return {};
    const auto* object = std::get_if<BridgeObject>(&args[i]);
    return object ? *object : BridgeObject{};
}

void AdListener::Log(const std::string& line) { eng::Log::Info(line); }

void AdInitCallback::OnCall(const std::string& method, const BridgeArgs& args) {
    if (method == kInitSuccess) {
        Log(kLogInitSuccess);
        OnSuccess();
    } else if (method == kInitFailed) {
        std::string text = Text(args, 0);
        Log(kLogInitFailed + text);
        OnFailure(text);
    }
}

void RewardVideoListener::OnCall(const std::string& method, const BridgeArgs& args) {
    std::string prefix = kLogRewardPrefix;
    // Failure is handled first because its log line carries the error text; the other names share
    // the plain line below.
    if (method == kOnAdFailed) {
        std::string text = Text(args, 0);
        Log(prefix + method + ": " + text);
        OnAdFailed(text);
        return;
    }
    Log(prefix + method);
    // The reward and the close arrive as separate calls, so neither action may assume the other
    // has run.
    if (method == kOnAdReady) OnAdReady();
    else if (method == kOnAdClose) OnAdClose();
    else if (method == kOnRewardVerify) OnReward();
}

void BannerListener::OnCall(const std::string& method, const BridgeArgs& args) {
    std::string prefix = kLogBannerPrefix;
    // A banner failure is only logged, as this listener has no action for it.
    if (method == kOnAdFailed) {
        Log(prefix + method + ":" + Text(args, 0));
        return;
    }
    Log(prefix + method);
    if (method == kOnAdReady) OnAdReady(View(args, 0));
}

void InterstitialListener::OnCall(const std::string& method, const BridgeArgs& args) {
    std::string prefix = kLogInterstitialPrefix;
    if (method == kOnAdFailed) {
        std::string text = Text(args, 0);
        Log(prefix + method + ": " + text);
        OnAdFailed(text);
        return;
    }
    Log(prefix + method);
    if (method == kOnAdReady) OnAdReady();
    else if (method == kOnAdClose) OnAdClose();
}

void NativeViewListener::OnCall(const std::string& method, const BridgeArgs& args) {
    std::string line = std::string(kLogNativePrefix) + method + kNativeSuffix;
    if (method == kOnAdFailed) {
        std::string text = Text(args, 0);
        Log(line + text);
        OnAdFailed(text);
        return;
    }
    Log(line);
    // Ready and close both pass the view on, so the adapter can tell which one is meant.
    if (method == kOnAdReady) OnAdReady(View(args, 0));
    else if (method == kOnAdClose) OnAdClose(View(args, 0));
}

void ExitCallback::OnCall(const std::string& method, const BridgeArgs&) {
    // Other answers of the dialog are ignored without a log line.
    if (method != kOnExitConfirm) return;
    Log(kLogExit);
    quitBridge_.QuitApplication();
}
