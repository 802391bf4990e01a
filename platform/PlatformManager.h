#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "framework/core/SceneSingleton.h"
#include "platform/LogBook.h"
#include "platform/adapter/AdapterBase.h"

class VideoBox;
class ScrollRectEx;
class PrivacyPolicy;

// The platform front: the one way from the game to the platform adapter. Schedules the ads no
// player asked for (scene, timed and click ads) from the remote strategy, hands out rewarded
// videos, throttles vibration, hosts the toast, the log viewer and the privacy gate.
class PlatformManager : public SceneSingleton<PlatformManager> {
public:
    using SuccessAction = std::function<void()>;
    using FailAction = std::function<void(const std::string&)>;

    PlatformManager();
    ~PlatformManager() override;

    // Plugs in the device adapter; call before the start-up routine (the desktop stub otherwise).
    void SetAdapter(std::unique_ptr<AdapterBase> next) { adapter = std::move(next); }
    AdapterBase& GetAdapter() { return *adapter; }

    void showAd(const std::string& scene, SuccessAction success = {}, FailAction fail = {});
    void showAd(const std::string& scene, const std::vector<std::string>& adList, SuccessAction success = {},
                FailAction fail = {});
    // One rewarded video in flight at a time: a request while one runs is answered with code 1.
    void showVideo(AdResultCallback cb);
    bool videoInFlight() const { return videoInFlight_; }
    void showBanner(bool force, std::function<void(bool)> done = {});
    bool isBannerOpened();
    void hideBanner();
    void showInterstitialAd(AdResultCallback cb);
    void showCustomAd(AdPos pos, AdSize size, AdResultCallback cb);
    void addClickTimes();
    void pause();
    void resume();
    void vibrateShort();
    void showTip(const std::string& msg);
    void openLogView();

    eng::Routine initSDK();

    // Privacy gate.
    void showFirstStartTip();
    eng::Routine waitAgreement();
    void ShowPrivacyPolicy();
    void ShowUserAgreement();
    void agreeAgreement();
    bool needPrivacyAgreement();
    bool HasAgreement() const;
    // The open first-start dialog, if any.
    eng::GameObject* FirstStartTip() const;
    // Script and test hooks: press the first-start dialog's buttons.
    bool AgreePrivacy();
    bool DeclinePrivacy();
    bool ClosePrivacy();

    void exitGame();
    // Called by the application loop when it quits.
    void OnApplicationQuit();

    eng::GameObject* canvas() const { return canvas_; }
    const LogBook& logBook() const { return logList; }
    eng::GameObject* logView() const { return logGo; }
    ScrollRectEx* logScrollView() const { return logScroll; }
    int boxCount() const { return static_cast<int>(boxList.size()); }
    VideoBox* box(int index) const { return boxList.at(index); }

    // Strategy tables read by the start-up routine.
    int customAdInterval = 1;
    bool openBanner = false;
    bool running = false;
    // Seconds of play counted by the timed ads; a double, so frame steps still count after weeks.
    double time = 0;
    std::vector<std::pair<int, std::string>> intervalDict;
    int clickTimes = 0;
    std::vector<std::pair<int, std::string>> clickDict;
    int currentBox = 0;
    int videoCount = 0;

    // Screen size in pixels for ad placement (the reference size until the window layer sets it).
    float screenWidth = 750;
    float screenHeight = 1350;

    // The user agreement's text, placeholders filled (what its label shows).
    std::string userAgreementText;

    static std::vector<std::string> SplitStrategy(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static const std::string* LoadUserAgreement();
    void SetUpLogList();
    void RefreshLogList();
    eng::Routine RunStrategy(std::string scene, std::vector<std::string> adList, SuccessAction success,
                             FailAction fail);
    struct StrategyOutcome {
        int result = 0;
        std::string errMsg;
    };
    eng::Routine RewardedStep(std::shared_ptr<StrategyOutcome> outcome);
    eng::Routine BoxStep();
    eng::Routine CustomAdStep();
    eng::Routine InterstitialStep();
    eng::Routine RunCustomAds(int count);
    eng::Routine RunInterstitials(int count);
    eng::Routine ShowHomeLater();
    eng::Routine RemoveAfter(eng::GameObject* object, float seconds);
    void ReadTables();
    static void ReadPairs(const nlohmann::json& list, const char* name, std::vector<std::pair<int, std::string>>& out);
    VideoBox& BoxAt(int index);
    eng::GameObject* CreateOverlay(const std::string& templateName);
    int64_t NowMs() const;

    std::unique_ptr<AdapterBase> adapter;
    eng::GameObject* canvas_ = nullptr;
    int64_t _nearestVibrateTimestampMillisecond = 0;
    int64_t customAdLastTime = 0;
    std::vector<VideoBox*> boxList;
    eng::GameObject* logGo = nullptr;
    ScrollRectEx* logScroll = nullptr;
    // A line arrived since the list last showed the book (set from any thread).
    std::atomic<bool> logDirty_{false};
    LogBook logList;
    int logSubscription_ = 0;
    bool videoInFlight_ = false;
    eng::Ref<PrivacyPolicy> firstStartTip_;
};
