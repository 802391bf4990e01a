#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "platform/config/PlatformConfig.h"

// Result of an ad request: 0 completed, 1 not completed (closed early, refused), 2 failed.
using AdResultCallback = std::function<void(int code, const std::string& msg)>;

struct AdPos {
    float x = 0, y = 0, z = 0;
};
struct AdSize {
    float width = 0, height = 0;
};

// The seam between the game and whatever shows ads on the device. Its own operations are the
// desktop stub: each logs a line and succeeds at once, synchronously, inside the call.
// A device adapter derives from it and overrides what it needs.
class AdapterBase {
public:
    virtual ~AdapterBase() = default;

    virtual PlatformConfig& config();
    virtual eng::Routine init();
    virtual std::string getCommonUrl();
    virtual std::string getConfigUrl();
    virtual std::string getPrivacyUrl();
    virtual std::string getLaunchOptions();

    virtual void showVideo(AdResultCallback cb);
    // done(true) once a banner is on screen, done(false) when it could not be shown.
    virtual void showBanner(std::function<void(bool)> done);
    virtual void hideBanner();
    virtual bool isBannerOpened();
    virtual void showInterstitialAd(AdResultCallback cb);
    virtual void showCustomAd(AdPos pos, AdSize size, AdResultCallback cb);

    virtual void share(std::function<void(bool)> cb, std::any param);
    virtual bool hadShareAbility();
    virtual void trackEvent(const std::string& key, std::any param);
    virtual void tryShortcutIndesktop(std::function<void(bool)> cb);
    virtual bool hadRecordAbility();
    virtual void startRecord();
    virtual void endRecord();
    virtual bool isRecording();
    virtual void shareRecordVideo(std::function<void(bool)> cb);

    virtual bool needPrivacyAgreement();
    virtual void vibrate(const std::string& type);
    virtual void triggerGC();
    // On the desktop this quits the application.
    virtual void exitGame();
    virtual void login(std::function<void()> cb);
    virtual void pause();
    virtual void resume();
    virtual void update();
    virtual void showKeyboard(const std::string& field);
    virtual void hideKeyboard();
    virtual void onApplicationQuit();

    AdResultCallback rewardedCallback;
    AdResultCallback interstitialCallback;
    AdResultCallback customCallback;
};
