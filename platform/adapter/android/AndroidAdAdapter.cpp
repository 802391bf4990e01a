/*
 * Drives the phone's ad library through bridge calls that name Java classes and methods by string.
 * A request takes its parameters from AdParams, wraps a listener in a proxy and starts a load; the
 * listener's handlers then show the ad or pass a result to the caller. The result codes are 0 for
 * done, 1 for a rewarded video closed early and 2 for a failure. init registers the media id and
 * starts the first rewarded preload, so it comes before the show calls. Rewarded state changes are
 * posted through OnMain and view work through OnUi, and both drop their work once the adapter is
 * gone.
 */
#include "platform/adapter/android/AndroidAdAdapter.h"

#include "engine/core/Log.h"
#include "platform/adapter/android/AdListeners.h"
#include "platform/adapter/android/AndroidAdNames.h"
#include "platform/remote/RemoteConfig.h"

using namespace android_ad;
using eng::Log;

AndroidAdAdapter::AndroidAdAdapter(std::shared_ptr<AdBridge> bridge) : bridge_(std::move(bridge)) {}

// Posted actions capture this, so the flag is cleared before the members go; an action still
// queued then finds it false or expired and does nothing.
AndroidAdAdapter::~AndroidAdAdapter() { *alive_ = false; }

void AndroidAdAdapter::OnMain(std::function<void()> action) {
    // Copied to a local so that the lambda holds the weak pointer itself. Reading alive_ inside
    // the lambda would go through this, which may be gone by then.
    std::weak_ptr<bool> alive = alive_;
    bridge_->RunOnMainThread([alive, action = std::move(action)] {
        if (auto live = alive.lock(); live && *live) action();
    });
}

// The same guard as OnMain, on the UI thread, where Android requires views to be created and
// changed.
void AndroidAdAdapter::OnUi(BridgeObject activity, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    bridge_->RunOnUiThread(activity, [alive, action = std::move(action)] {
        if (auto live = alive.lock(); live && *live) action();
    });
}

// An empty callback is allowed here; calling an empty std::function would throw.
void AndroidAdAdapter::Report(const AdResultCallback& cb, int code, const std::string& msg) const {
    if (cb) cb(code, msg);
}

// No separator is added, so ConfigUrl itself has to end in a form the file name can follow.
std::string AndroidAdAdapter::getCommonUrl() { return RemoteConfig::Instance().ConfigUrl + kAreaBlockFile; }

std::string AndroidAdAdapter::getPrivacyUrl() {
    return RemoteConfig::Instance().PublisherUrl + kPrivacyPath + config().ProjectID;
}

// ---- initialisation

eng::Routine AndroidAdAdapter::init() {
    // Shared with the callback's lambdas, so an answer that comes after the wait was given up
    // still finds a live counter. It is atomic because the answer need not arrive on the thread
    // that runs this routine.
    auto pending = std::make_shared<std::atomic<int>>(1);
    bridge_->CallStatic(kUnionSdk, kOnPrivacyAgreed, {bridge_->ApplicationContext()});
    Log::Info(kLogUnionReady);
    BridgeValue manager = bridge_->CallStatic(kAdManager, kGetInstance, {});
    // A value that holds no object becomes an empty handle; std::get alone would throw.
    vivoAdManager = std::holds_alternative<BridgeObject>(manager) ? std::get<BridgeObject>(manager) : BridgeObject{};
    Log::Info(kLogPrepareInit);
    Log::Info(kLogPrepareConfig);
    BridgeObject builder = bridge_->New(kConfigBuilder, {});
    bridge_->Call(builder, kSetMediaId, {config().AdAppId});
    bridge_->Call(builder, kSetDebug, {true});
    BridgeValue adConfig = bridge_->Call(builder, kBuild, {});
    auto callback = std::make_shared<AdInitCallback>(*bridge_);
    // Success and failure both take the counter from 1 to 0, so start-up goes on either way.
    callback->OnSuccess = [pending] { pending->fetch_sub(1); };
    callback->OnFailure = [pending](const std::string&) { pending->fetch_sub(1); };
    bridge_->Call(vivoAdManager, kInit, {bridge_->Application(), adConfig, bridge_->Proxy(kInitCallback, callback)});
    float waited = 0;
    // Polls every half second. 60 waits of 0.5 add up to exactly 30, and the next pass logs the
    // warning and leaves the loop.
    while (pending->load() >= 1) {
        if (waited >= kInitTimeout) {
            Log::Warning(kLogInitTimeout);
            break;
        }
        Log::Info(kLogWaitInit);
        co_await eng::WaitSeconds{0.5f};
        waited += 0.5f;
    }
    // Each CreateRewardedAd call uses up one attempt, so the count is cleared before the preload.
    _rewardedAdRetryCnt = 0;
    CreateRewardedAd(false);
}

// Walks through the list in turn: with two ids A and B, counters 0, 1 and 2 give A, B and A. Each
// kind of ad has its own counter, and it advances per request, so a retry after a failed load uses
// the next placement. The test for an empty list also keeps the modulo from dividing by zero;
// callers must check for the empty handle.
BridgeObject AndroidAdAdapter::AdParams(const std::vector<std::string>& ids, int& counter, bool banner) {
    if (ids.empty()) {
        Log::Error("no ad placement id configured; no ad requested");
        return {};
    }
    const std::string& id = ids[static_cast<size_t>(counter) % ids.size()];
    counter += 1;
    BridgeObject builder = bridge_->New(kAdParamsBuilder, {id});
    bridge_->Call(builder, kSetWxAppid, {std::string(kWxAppid)});
    if (banner) bridge_->Call(builder, kSetRefreshIntervalSeconds, {static_cast<int64_t>(kBannerRefreshSeconds)});
    BridgeValue params = bridge_->Call(builder, kBuild, {});
    return std::holds_alternative<BridgeObject>(params) ? std::get<BridgeObject>(params) : BridgeObject{};
}

// ---- rewarded video (main thread)

void AndroidAdAdapter::CreateRewardedAd(bool autoPlay) {
    // One rewarded ad is held at a time. The old one is destroyed in the library before its handle
    // is released, and the ready flag falls with it so that showVideo does not play a destroyed
    // ad.
    if (_rewardedAd) {
        bridge_->Call(_rewardedAd, kDestroy, {});
        bridge_->Release(_rewardedAd);
        _rewardedAd = {};
    }
    _isRewardedAdReady = false;
    // k is the number of loads since the last reset: 0, 1 and 2 go ahead, 3 gives up. Giving up
    // leaves both _rewardedAd and load_ empty, which lets the next showVideo start afresh.
    int k = _rewardedAdRetryCnt;
    _rewardedAdRetryCnt = k + 1;
    if (k >= kMaxRewardedLoads) {
        Log::Error(kLogTooManyLoads);
        load_.reset();
        Report(rewardedCallback, 2, kMsgTooManyLoads);
        return;
    }
    std::string attempt = kLogLoadAttempt;
    attempt.replace(attempt.find("{0}"), 3, std::to_string(k + 1));
    Log::Info(attempt);
    // The record is the identity of this load. The ready and failure handlers compare it with
    // load_ and ignore an answer from an ad that has been replaced. autoPlay lives in it, and not
    // in a captured copy, so that showVideo can still switch it on during the load.
    auto record = std::make_shared<LoadRecord>();
    record->autoPlay = autoPlay;
    load_ = record;
    BridgeObject params = AdParams(config().RewardedId, rewardedAdIndex);
    if (!params) {
        load_.reset();
        Report(rewardedCallback, 2, kMsgNoPlacement);
        return;
    }
    auto listener = std::make_shared<RewardVideoListener>(*bridge_);
    listener->OnAdReady = [this, record] {
        OnMain([this, record] {
            if (record != load_) return;
            _isRewardedAdReady = true;
            if (record->autoPlay) bridge_->Call(_rewardedAd, kShowAd, {bridge_->CurrentActivity()});
        });
    };
    // Only noted here; the result is reported at close, when the video has left the screen.
    listener->OnReward = [this, record] { OnMain([record] { record->isEnded = true; }); };
    // The retry inherits autoPlay, so a waiting request still plays if a later load succeeds.
    listener->OnAdFailed = [this, record](const std::string& text) {
        OnMain([this, record, text] {
            if (record != load_) return;
            Report(rewardedCallback, 2, text);
            CreateRewardedAd(record->autoPlay);
        });
    };
    listener->OnAdClose = [this, record] {
        OnMain([this, record] {
            // isEnded separates a video watched through, code 0, from one closed early, code 1.
            // Either way the next video is preloaded with a fresh set of attempts.
            if (record->isEnded) {
                Log::Info(kLogRewardGranted);
                Report(rewardedCallback, 0, kMsgRewardDone);
            } else {
                Log::Info(kLogRewardCancelled);
                Report(rewardedCallback, 1, kMsgRewardCancelled);
            }
            _rewardedAdRetryCnt = 0;
            CreateRewardedAd(false);
        });
    };
    _rewardedAd = bridge_->New(kRewardVideoAd,
                               {bridge_->ApplicationContext(), params, bridge_->Proxy(kRewardVideoListener, listener)});
    bridge_->Call(_rewardedAd, kLoadAd, {});
}

// A ready ad plays at once, and without an ad a load starts that plays when ready. The new
// callback replaces the previous one, and the cleared count gives this request its own attempts.
void AndroidAdAdapter::showVideo(AdResultCallback cb) {
    rewardedCallback = std::move(cb);
    _rewardedAdRetryCnt = 0;
    if (_isRewardedAdReady) {
        bridge_->Call(_rewardedAd, kShowAd, {bridge_->CurrentActivity()});
    } else if (!_rewardedAd) {
        CreateRewardedAd(true);
    } else if (load_) {
        // A load is under way: this request plays it as soon as it is ready.
        load_->autoPlay = true;
    }
}

// ---- banner (UI thread)

BridgeObject AndroidAdAdapter::LayoutParams(std::initializer_list<const char*> rules) {
    // Full width, own height. Each rule is the name of a static RelativeLayout field, whose number
    // is read at run time and passed to addRule.
    BridgeObject params = bridge_->New(kLayoutParams, {static_cast<int64_t>(kMatchParent), static_cast<int64_t>(kWrapContent)});
    for (const char* rule : rules) bridge_->Call(params, kAddRule, {bridge_->GetStatic(kRelativeLayout, rule)});
    return params;
}

// Removal and creation are both queued for the UI thread, in this order; the new handle would
// otherwise be the one that hideBanner destroys.
void AndroidAdAdapter::showBanner(std::function<void(bool)> done) {
    hideBanner();
    BridgeObject params = AdParams(config().BannerId, bannerAdIndex, true);
    if (!params) {
        if (done) done(false);
        return;
    }
    BridgeObject activity = bridge_->CurrentActivity();
    auto listener = std::make_shared<BannerListener>(*bridge_);
    listener->OnAdReady = [this, activity, done](BridgeObject view) {
        OnUi(activity, [this, activity, view, done] {
            bridge_->Call(activity, kAddContentView, {view, LayoutParams({kAlignParentBottom})});
            // done belongs to the engine's side, so it goes back to the main thread after the view
            // is attached.
            if (done) OnMain([done] { done(true); });
        });
    };
    BridgeObject proxy = bridge_->Proxy(kBannerListener, listener);
    OnUi(activity, [this, activity, params, proxy] {
        _bannerAd = bridge_->New(kBannerAd, {activity, params, proxy});
        bridge_->Call(_bannerAd, kLoadAd, {});
    });
}

void AndroidAdAdapter::hideBanner() {
    // The handle is tested inside the posted action because it is also written on the UI thread.
    // With no banner up this does nothing, which showBanner relies on.
    OnUi(bridge_->CurrentActivity(), [this] {
        if (!_bannerAd) return;
        bridge_->Call(_bannerAd, kDestroy, {});
        bridge_->Release(_bannerAd);
        _bannerAd = {};
    });
}

// ---- interstitial

void AndroidAdAdapter::showInterstitialAd(AdResultCallback cb) {
    interstitialCallback = std::move(cb);
    BridgeObject params = AdParams(config().InterstitialId, interstitialAdIndex);
    if (!params) {
        Report(interstitialCallback, 2, kMsgNoPlacement);
        return;
    }
    // The previous interstitial is done with: its handle goes.
    if (_interstitialAd) bridge_->Release(_interstitialAd);
    BridgeObject activity = bridge_->CurrentActivity();
    auto listener = std::make_shared<InterstitialListener>(*bridge_);
    // Nothing is preloaded for this kind: the ad is shown as soon as its load is ready, on the
    // activity that was current at the request.
    listener->OnAdReady = [this, activity] { bridge_->Call(_interstitialAd, kShowVideoAd, {activity}); };
    listener->OnAdFailed = [this](const std::string& text) { Report(interstitialCallback, 2, text); };
    listener->OnAdClose = [this] { Report(interstitialCallback, 0, kMsgInterstitialClosed); };
    _interstitialAd = bridge_->New(kInterstitialAd, {activity, params, bridge_->Proxy(kInterstitialListener, listener)});
    bridge_->Call(_interstitialAd, kLoadVideoAd, {});
}

// ---- native express ad

void AndroidAdAdapter::showCustomAd(AdPos, AdSize, AdResultCallback cb) {
    BridgeObject activity = bridge_->CurrentActivity();
    // The view of the previous request goes first, even if no placement is found for the new one.
    OnUi(activity, [this] {
        if (!_nativeView) return;
        bridge_->Call(_nativeView, kDestroy, {});
        _nativeView = {};
    });
    BridgeObject params = AdParams(config().CustomId, customAdIndex);
    if (!params) {
        Report(cb, 2, kMsgNoPlacement);
        return;
    }
    if (_nativeAd) bridge_->Release(_nativeAd);
    auto listener = std::make_shared<NativeViewListener>(*bridge_);
    listener->OnAdReady = [this, activity](BridgeObject view) {
        OnUi(activity, [this, activity, view] {
            _nativeView = view;
            bridge_->Call(activity, kAddContentView, {view, LayoutParams({kCenterHorizontal, kCenterVertical})});
        });
    };
    // cb travels inside the handlers, not in a member, so a second request cannot redirect the
    // result of the first.
    listener->OnAdFailed = [this, cb](const std::string& text) { Report(cb, 2, text); };
    // The close hands over its own view, which need not be the current one if another request has
    // come since.
    listener->OnAdClose = [this, activity, cb](BridgeObject view) {
        OnUi(activity, [this, view] {
            bridge_->Call(view, kDestroy, {});
            // A destroyed view is not destroyed again by the next request.
            if (_nativeView == view) _nativeView = {};
        });
        Report(cb, 0, kMsgNativeClosed);
    };
    _nativeAd = bridge_->New(kNativeExpressAd, {activity, params, bridge_->Proxy(kNativeExpressListener, listener)});
    bridge_->Call(_nativeAd, kLoadAd, {});
}

// ---- exit

void AndroidAdAdapter::exitGame() {
    // No handler is attached here; the answer to the exit request goes to ExitCallback itself.
    auto callback = std::make_shared<ExitCallback>(*bridge_);
    bridge_->CallStatic(kUnionSdk, kExit, {bridge_->CurrentActivity(), bridge_->Proxy(kExitCallback, callback)});
}
