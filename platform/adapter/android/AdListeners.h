#pragma once
#include <functional>
#include <string>

#include "platform/adapter/android/AdBridge.h"

// The listener proxies of the ad library: each logs the notification it receives and calls the
// action the adapter set for it. They may be called on the library's threads.
class AdListener : public BridgeListener {
public:
    explicit AdListener(AdBridge& bridge) : bridge_(bridge) {}

protected:
    // An error object as text (its toString), or the text itself.
    std::string Text(const BridgeArgs& args, size_t i) const;
    static BridgeObject View(const BridgeArgs& args, size_t i);
    static void Log(const std::string& line);

private:
    AdBridge& bridge_;
};

// The answer to the library's initialisation.
class AdInitCallback : public AdListener {
public:
    using AdListener::AdListener;
    void OnCall(const std::string& method, const BridgeArgs& args) override;
    std::function<void()> OnSuccess = [] {};
    std::function<void(const std::string&)> OnFailure = [](const std::string&) {};
};

class RewardVideoListener : public AdListener {
public:
    using AdListener::AdListener;
    void OnCall(const std::string& method, const BridgeArgs& args) override;
    std::function<void()> OnAdReady = [] {};
    std::function<void(const std::string&)> OnAdFailed = [](const std::string&) {};
    std::function<void()> OnAdClose = [] {};
    std::function<void()> OnReward = [] {};
};

class BannerListener : public AdListener {
public:
    using AdListener::AdListener;
    void OnCall(const std::string& method, const BridgeArgs& args) override;
    std::function<void(BridgeObject)> OnAdReady = [](BridgeObject) {};
};

class InterstitialListener : public AdListener {
public:
    using AdListener::AdListener;
    void OnCall(const std::string& method, const BridgeArgs& args) override;
    std::function<void()> OnAdReady = [] {};
    std::function<void(const std::string&)> OnAdFailed = [](const std::string&) {};
    std::function<void()> OnAdClose = [] {};
};

class NativeViewListener : public AdListener {
public:
    using AdListener::AdListener;
    void OnCall(const std::string& method, const BridgeArgs& args) override;
    std::function<void(BridgeObject)> OnAdReady = [](BridgeObject) {};
    std::function<void(const std::string&)> OnAdFailed = [](const std::string&) {};
    std::function<void(BridgeObject)> OnAdClose = [](BridgeObject) {};
};

// The exit dialog's answer: confirming quits the application.
class ExitCallback : public AdListener {
public:
    explicit ExitCallback(AdBridge& bridge) : AdListener(bridge), quitBridge_(bridge) {}
    void OnCall(const std::string& method, const BridgeArgs& args) override;

private:
    AdBridge& quitBridge_;
};
