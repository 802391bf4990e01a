#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/adapter/AdapterBase.h"
#include "platform/adapter/android/AdBridge.h"

// The adapter of the Android build: the phone's ad library driven through the bridge. The
// rewarded video is preloaded, reloaded after each close and retried at most three loads in a
// row; its notifications are applied on the engine's main thread, view work runs on the UI thread.
class AndroidAdAdapter : public AdapterBase {
public:
    static constexpr int kMaxRewardedLoads = 3;
    // The library is expected to answer its initialisation; without an answer the start-up goes
    // on after this long, as after a failed initialisation.
    static constexpr float kInitTimeout = 30;

    explicit AndroidAdAdapter(std::shared_ptr<AdBridge> bridge);
    ~AndroidAdAdapter() override;

    eng::Routine init() override;
    std::string getCommonUrl() override;
    std::string getPrivacyUrl() override;
    void showVideo(AdResultCallback cb) override;
    void showBanner(std::function<void(bool)> done) override;
    void hideBanner() override;
    void showInterstitialAd(AdResultCallback cb) override;
    void showCustomAd(AdPos pos, AdSize size, AdResultCallback cb) override;
    void exitGame() override;

    // State, for the front and the tests.
    bool rewardedAdReady() const { return _isRewardedAdReady; }
    bool hasRewardedAd() const { return static_cast<bool>(_rewardedAd); }
    int rewardedAdRetryCnt() const { return _rewardedAdRetryCnt; }
    BridgeObject nativeView() const { return _nativeView; }
    BridgeObject bannerAd() const { return _bannerAd; }

private:
    struct LoadRecord {
        bool autoPlay = false;
        bool isEnded = false;
    };

    void CreateRewardedAd(bool autoPlay);
    void Report(const AdResultCallback& cb, int code, const std::string& msg) const;
    // The built parameters of the next placement of a kind; none (logged) for an empty list.
    BridgeObject AdParams(const std::vector<std::string>& ids, int& counter, bool banner = false);
    BridgeObject LayoutParams(std::initializer_list<const char*> rules);
    // Runs on the main thread later, while this adapter still lives.
    void OnMain(std::function<void()> action);
    void OnUi(BridgeObject activity, std::function<void()> action);

    std::shared_ptr<AdBridge> bridge_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    BridgeObject vivoAdManager;
    BridgeObject _rewardedAd;
    int _rewardedAdRetryCnt = 0;
    bool _isRewardedAdReady = false;
    std::shared_ptr<LoadRecord> load_;
    BridgeObject _bannerAd;
    BridgeObject _interstitialAd;
    BridgeObject _nativeAd;
    int rewardedAdIndex = 0;
    int bannerAdIndex = 0;
    int interstitialAdIndex = 0;
    int customAdIndex = 0;
    BridgeObject _nativeView;
};
