/*
 * Runs ad strategies, overlays and the privacy gate on top of a replaceable adapter. Start-up goes
 * through waitAgreement, which holds until agreement is stored and then runs initSDK: adapter,
 * remote config, strategy tables, and at last the running flag that lets Update count time. Scene,
 * click and timed triggers all end in showAd, which starts a RunStrategy routine that works
 * through a comma-separated list of ad names. Steps wait on a shared flag set by the ad's
 * callback. Log lines arrive through a subscription and reach the viewer from Update, by way of
 * logList and logDirty_.
 */
#include "platform/PlatformManager.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/PlatformHooks.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/save/LocalSave.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"
#include "platform/PlatformView.h"
#include "platform/PrivacyPolicy.h"
#include "platform/ScrollRectEx.h"
#include "platform/VideoBox.h"
#include "platform/remote/RemoteConfig.h"

using eng::Log;

namespace {

// Missing or 0 means not agreed; agreeAgreement stores 1.
constexpr const char* kAgreementKey = "agreeUserAgreement";

std::string Join(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return out;
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    // A blank text has to leave here: substr would throw on a start of npos.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, since an empty match is found at every
// position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "HH:mm:ss" of local time.
std::string ClockText(int64_t unixSeconds) {
    int64_t local = unixSeconds + eng::WallClock::LocalOffsetSeconds(unixSeconds);
    // The second modulo keeps times before 1970 in range: -3600 becomes 82800, which is 23:00:00.
    return eng::culture::FormatHms(((local % 86400) + 86400) % 86400);
}

}  // namespace

PlatformManager::PlatformManager() : adapter(std::make_unique<AdapterBase>()) {}

PlatformManager::~PlatformManager() {
    // Covers an instance destroyed without OnDestroy; after OnDestroy the id is 0 and nothing is
    // left to do.
    if (logSubscription_) Log::Unsubscribe(logSubscription_);
}

void PlatformManager::Awake() {
    // An instance that is not kept leaves before it can replace the hooks, create a canvas or
    // subscribe to the log.
    if (!KeepFirst()) return;
    gameObject()->DontDestroyOnLoad();
    // The framework's windows and buttons reach the ad points and vibration through these.
    auto& hooks = PlatformHooks::Instance();
    // The hooks look the instance up at call time and hold no pointer to this one.
    hooks.showAd = [](const std::string& scene) { PlatformManager::Instance().showAd(scene); };
    hooks.vibrateShort = [] { PlatformManager::Instance().vibrateShort(); };
    canvas_ = eng::GameObject::Create("Canvas", gameObject());
    eng::Runtime* runtime = &eng::Runtime::Current();
    // The callback may run on any thread that logs, so it uses the runtime captured here and
    // touches just the locked book and the atomic flag. The line is added before the flag is
    // raised, so a refresh that sees the flag also finds the line.
    logSubscription_ = Log::Subscribe([this, runtime](eng::LogLevel, const std::string& text) {
        logList.Add("[" + ClockText(runtime->wallClock().NowUnixSeconds()) + "]:" + text + "\n");
        logDirty_ = true;
    });
}

void PlatformManager::OnDestroy() {
    if (logSubscription_) Log::Unsubscribe(logSubscription_);
    logSubscription_ = 0;
}

int64_t PlatformManager::NowMs() const { return eng::Runtime::Current().wallClock().NowUnixMilliseconds(); }

// Empty pieces are dropped and blanks kept: "box,,customAd," gives "box" and "customAd".
// RunStrategy trims the entries later.
std::vector<std::string> PlatformManager::SplitStrategy(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) out.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// ---- scene ads

void PlatformManager::showAd(const std::string& scene, SuccessAction success, FailAction fail) {
    std::string strategy = RemoteConfig::Instance().getAdConfig<std::string>(scene, "");
    showAd(scene, SplitStrategy(strategy), std::move(success), std::move(fail));
}

void PlatformManager::showAd(const std::string& scene, const std::vector<std::string>& adList, SuccessAction success,
                             FailAction fail) {
    // An empty list is still run: no step can fail, so the success action is called.
    if (adList.empty()) Log::Info("广告场景:" + scene + ",没有配置广告策略");
    else Log::Info("广告场景:" + scene + ",策略:" + Join(adList));
    StartRoutine(RunStrategy(scene, adList, std::move(success), std::move(fail)), "showAd");
}

namespace {

// The callback and the wait share ownership of the flag, so it stays valid whichever of them
// finishes last.
eng::WaitUntil Until(std::shared_ptr<std::atomic<bool>> flag) {
    return eng::WaitUntil{[flag] { return flag->load(); }};
}

}  // namespace

// One routine per step: loop bodies of a routine keep no locals across a wait.
eng::Routine PlatformManager::RewardedStep(std::shared_ptr<StrategyOutcome> outcome) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    showVideo([outcome, done](int code, const std::string& msg) {
        // Keeps the highest code with its message: answers 1, 0, 2 leave 2, and a later success
        // does not clear an earlier failure.
        if (code > outcome->result) {
            outcome->errMsg = msg;
            outcome->result = code;
        }
        *done = true;
    });
    // Lasts at least 0.1 seconds even when showVideo answers at once, as it does for a refused
    // request. The wait after it has no time limit, so the step ends only when the callback comes.
    co_await eng::WaitSeconds{0.1f};
    co_await Until(done);
}

eng::Routine PlatformManager::BoxStep() {
    // Alternates between two boxes, 0, 1, 0 and so on; the counter is shared by all strategies, so
    // a new one continues where the last stopped.
    int b = currentBox % 2;
    currentBox += 1;
    auto done = std::make_shared<std::atomic<bool>>(false);
    BoxAt(b).BeginBox(b, [done] {
        Log::Info("宝箱结束");
        *done = true;
    });
    co_await eng::WaitSeconds{0.1f};
    co_await Until(done);
}

eng::Routine PlatformManager::CustomAdStep() {
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Goes straight to the adapter: the interval checked by the public showCustomAd does not apply
    // here and its timestamp stays untouched. The result code is dropped, so a failed ad ends the
    // step just like a shown one.
    adapter->showCustomAd({screenWidth / 2, screenHeight / 2, 0}, {screenWidth, screenHeight / 3},
                          [done](int, const std::string&) { *done = true; });
    co_await eng::WaitSeconds{0.1f};
    co_await Until(done);
}

eng::Routine PlatformManager::InterstitialStep() {
    auto done = std::make_shared<std::atomic<bool>>(false);
    adapter->showInterstitialAd([done](int, const std::string&) { *done = true; });
    co_await eng::WaitSeconds{0.1f};
    co_await Until(done);
}

// The list and actions are taken by value because the routine lives on after showAd has returned
// and its reference arguments may be gone. Entries run in order, and a name that matches no branch
// is passed over.
eng::Routine PlatformManager::RunStrategy(std::string, std::vector<std::string> adList, SuccessAction success,
                                          FailAction fail) {
    auto outcome = std::make_shared<StrategyOutcome>();
    for (size_t i = 0; i < adList.size(); ++i) {
        std::string entry = Trim(adList[i]);
        if (entry == "rewardedAd") {
            co_await RewardedStep(outcome);
        } else if (entry == "customAd" || entry == "interstitialAd") {
            // Neighbouring equal entries become one routine that shows them in turn. For
            // "customAd,customAd,rewardedAd" count reaches 2 and the loop goes on at the video.
            int count = 1;
            while (i + 1 < adList.size() && adList[i + 1] == entry) {
                ++count;
                ++i;
            }
            // Started without co_await, so the strategy moves on to its next entry while these ads
            // run.
            StartRoutine(entry == "customAd" ? RunCustomAds(count) : RunInterstitials(count));
        } else if (entry == "box") {
            co_await BoxStep();
        }
    }
    // Rewarded videos alone write the outcome, so boxes, custom ads and interstitials cannot make
    // a strategy fail. Exactly one of the two actions is called, if it was given.
    if (outcome->result != 0) {
        if (fail) fail(outcome->errMsg);
    } else if (success) {
        success();
    }
}

eng::Routine PlatformManager::RunCustomAds(int count) {
    // Each ad has to answer before the next is requested.
    for (int i = 0; i < count; ++i) co_await CustomAdStep();
}

eng::Routine PlatformManager::RunInterstitials(int count) {
    for (int i = 0; i < count; ++i) co_await InterstitialStep();
}

// Without a PlatformView service the object is created bare, and the logic built on it still
// works. The parent canvas comes from Awake, so overlays belong after it.
eng::GameObject* PlatformManager::CreateOverlay(const std::string& templateName) {
    auto* object = eng::GameObject::Create(templateName, canvas_);
    if (auto* view = eng::Runtime::Current().Get<PlatformView>()) view->Build(templateName, *object);
    return object;
}

VideoBox& PlatformManager::BoxAt(int index) {
    // Creates the boxes up to index on first use and keeps them, so an index stays bound to one
    // box. The orientation is read at creation; a later change of screen size does not rebuild a
    // box.
    while (static_cast<int>(boxList.size()) <= index) {
        // The window layer reports no landscape screen yet: the portrait box.
        bool portrait = screenHeight >= screenWidth;
        Log::Info(portrait ? "当前屏幕方向是竖屏" : "当前屏幕方向是横屏");
        auto* object = CreateOverlay(portrait ? "PortraitBox" : "LandscapeBox");
        boxList.push_back(object->AddComponent<VideoBox>());
    }
    return *boxList[index];
}

// ---- requests passed to the adapter

void PlatformManager::showVideo(AdResultCallback cb) {
    // The refusal is answered before showVideo returns, and it neither counts as a video nor
    // clears the flag of the one playing.
    if (videoInFlight_) {
        Log::Warning("a rewarded video is already playing; request refused");
        if (cb) cb(1, "激励视频播放中");
        return;
    }
    videoCount += 1;
    // Equality instead of "at least" keeps later videos from sending the event again: with the
    // default it goes out on the third accepted request.
    if (videoCount == RemoteConfig::Instance().getConfig<int>("TrackVideoCount", 3))
        StartRoutine(RemoteConfig::Instance().trackUCEvent(67), "trackUCEvent");
    // Raised before the adapter is called, so an adapter that answers at once still leaves the
    // flag down.
    videoInFlight_ = true;
    adapter->showVideo([this, cb = std::move(cb)](int code, const std::string& msg) {
        // Lowered before the caller's callback, which may then request the next video itself.
        videoInFlight_ = false;
        if (cb) cb(code, msg);
    });
}

void PlatformManager::showBanner(bool force, std::function<void(bool)> done) {
    // With force the adapter is asked whatever the banner state; otherwise a closed or disabled
    // banner is reported as false.
    if (isBannerOpened() || force) adapter->showBanner(std::move(done));
    else if (done) done(false);
}

bool PlatformManager::isBannerOpened() { return openBanner && adapter->isBannerOpened(); }

void PlatformManager::hideBanner() { adapter->hideBanner(); }

void PlatformManager::showInterstitialAd(AdResultCallback cb) { adapter->showInterstitialAd(std::move(cb)); }

void PlatformManager::showCustomAd(AdPos pos, AdSize size, AdResultCallback cb) {
    int64_t now = NowMs();
    // Whole seconds, rounded down: with an interval of 1, a request after 999 ms counts as 0 and
    // is told to wait 1 second, while one after 1000 ms passes. The timestamp starts at 0, so the
    // first request passes with any ordinary interval.
    int64_t elapsed = (now - customAdLastTime) / 1000;
    if (elapsed >= customAdInterval) {
        // Stamped on the request, whatever the adapter answers, so a failed ad uses up the
        // interval too.
        customAdLastTime = now;
        adapter->showCustomAd(pos, size, std::move(cb));
    } else if (cb) {
        cb(1, "广告冷却中,剩余冷却时间:" + std::to_string(customAdInterval - elapsed) + "秒");
    }
}

void PlatformManager::addClickTimes() {
    clickTimes += 1;
    Log::Info("点击次数:" + std::to_string(clickTimes));
    // Every matching entry fires: with periods 3 and 5, click 15 starts both strategies. The test
    // for 0 guards the modulo against a division by zero.
    for (const auto& [n, strategy] : clickDict) {
        if (n != 0 && clickTimes % n == 0)
            showAd(std::to_string(n) + "次点击广告", SplitStrategy(strategy));
    }
}

void PlatformManager::Update() {
    // Comes before the running check, so an open log viewer keeps up while ads are paused.
    RefreshLogList();
    if (!running) return;
    double t0 = time;
    time += eng::Runtime::Current().clock().deltaTime();
    for (const auto& [k, strategy] : intervalDict) {
        if (k == 0) continue;
        // The remainder drops when a multiple of the period is crossed: with period 30, a step
        // from 29.99 to 30.01 compares 29.99 with 0.01 and fires. A step from 45.00 to 45.02
        // compares 15.00 with 15.02 and does not.
        if (std::fmod(t0, static_cast<double>(k)) > std::fmod(time, static_cast<double>(k)))
            showAd(std::to_string(k) + "秒间隔广告", SplitStrategy(strategy));
    }
    adapter->update();
}

void PlatformManager::pause() {
    // Also freezes the time counter, so the timed ads resume from where they stood.
    running = false;
    adapter->pause();
}

void PlatformManager::resume() {
    running = true;
    adapter->resume();
}

void PlatformManager::vibrateShort() {
    int64_t now = NowMs();
    // Dropped calls do not move the timestamp: after a vibration at 0 ms, a call at 60 ms is
    // ignored and one at 120 ms vibrates.
    if (now - _nearestVibrateTimestampMillisecond <= 100) return;
    _nearestVibrateTimestampMillisecond = now;
    adapter->vibrate("light");
}

void PlatformManager::showTip(const std::string& msg) {
    auto* tip = CreateOverlay("ADTip");
    if (auto* view = eng::Runtime::Current().Get<PlatformView>()) view->SetText(*tip, msg);
    Log::Info("ADTip:" + msg);
    // Each tip has its own object and its own timer, so tips shown in quick succession overlap.
    StartRoutine(RemoveAfter(tip, 3.0f));
}

eng::Routine PlatformManager::RemoveAfter(eng::GameObject* object, float seconds) {
    co_await eng::WaitSeconds{seconds};
    eng::GameObject::Destroy(object);
}

void PlatformManager::openLogView() {
    // Built once and then just hidden by its close button, so reopening shows the same list again.
    if (!logGo) {
        logGo = CreateOverlay("Log");
        SetUpLogList();
    }
    logGo->SetActive(true);
}

void PlatformManager::SetUpLogList() {
    eng::GameObject* list = logGo->Find("Root/Scroll");
    // A log overlay without a look has no scroll node; logScroll then stays null and
    // RefreshLogList does nothing.
    if (!list) return;
    logScroll = list->GetOrAddComponent<ScrollRectEx>();
    if (const nlohmann::json* cell = UITemplate::Load("ui/Prefab/LogCell")) logScroll->CellTemplate = *cell;
    logScroll->CellSize = {690, 64};
    logScroll->Spacing = {0, 4};
    logScroll->Setup();
    logScroll->ItemSetter = [this](CustomScrollRectIndex* cell) {
        auto* label = cell->gameObject()->GetComponentInChildren<eng::Text>();
        if (!label) return;
        // Cell 0 is the oldest kept line. An index past the end gives an empty text, so a stale
        // cell is harmless.
        std::string line = logList.At(static_cast<size_t>(cell->Index()));
        while (!line.empty() && line.back() == '\n') line.pop_back();  // one line a cell
        label->SetText(line);
    };
    if (auto* close = Util::GetChildControl<eng::Button>(logGo, "Root/btnClose"))
        close->onClick.AddListener([this] { logGo->SetActive(false); });
    logScroll->SetTotal(static_cast<int>(logList.Count()));
    logScroll->ScrollToEnd();
}

void PlatformManager::RefreshLogList() {
    // The exchange stands last so the flag is consumed only while the viewer is visible; lines
    // logged while it is hidden are picked up after it reopens. It also precedes the count, so a
    // line arriving in between raises the flag again for the next frame.
    if (!logScroll || !logGo->activeSelf() || !logDirty_.exchange(false)) return;
    int count = static_cast<int>(logList.Count());
    if (count != logScroll->Total()) logScroll->SetTotal(count);
    else logScroll->Refresh();  // the ring is full: every line moved up by one
}

// ---- start-up

void PlatformManager::ReadPairs(const nlohmann::json& list, const char* name,
                                std::vector<std::pair<int, std::string>>& out) {
    // Reads entries of the form [period, strategy], where the period is a number or a numeric
    // text. The first entry for a period wins: after [30, "box"], the entry ["30", "customAd"] is
    // logged and skipped. One bad entry does not stop the rest.
    if (!list.is_array()) {
        Log::Error(std::string("ad strategy: ") + name + " is not a list");
        return;
    }
    for (const auto& item : list) {
        // The size is tested before item[1] is touched, because indexing a const array past its
        // end is undefined.
        bool pair = item.is_array() && item.size() == 2 && item[1].is_string();
        int period = 0;
        if (pair && item[0].is_number_integer()) period = item[0].get<int>();
        else if (pair && item[0].is_string() && eng::culture::ParseInt(item[0].get<std::string>()))
            period = *eng::culture::ParseInt(item[0].get<std::string>());
        else pair = false;
        bool repeated = false;
        for (const auto& existing : out) repeated = repeated || existing.first == period;
        if (!pair || repeated) {
            Log::Error(std::string("ad strategy: skipped ") + name + " entry " + item.dump());
            continue;
        }
        out.emplace_back(period, item[1].get<std::string>());
    }
}

void PlatformManager::ReadTables() {
    auto& remote = RemoteConfig::Instance();
    // The current value serves as the default, so a config without this key leaves the interval as
    // it was.
    customAdInterval = remote.getAdConfig<int>("CustomAdInterval", customAdInterval);
    openBanner = remote.getAdConfig<bool>("OpenBanner", false);
    ReadPairs(remote.getAdConfig<nlohmann::json>("Interval", nlohmann::json::array()), "Interval", intervalDict);
    ReadPairs(remote.getAdConfig<nlohmann::json>("Click", nlohmann::json::array()), "Click", clickDict);
}

eng::Routine PlatformManager::initSDK() {
    // The order matters: the remote config is loaded through the initialised adapter, the tables
    // are read from that config, and running is set last so that Update does not count timed ads
    // before their table is filled.
    co_await adapter->init();
    co_await RemoteConfig::Instance().initConfig(*adapter);
    ReadTables();
    running = true;
    adapter->resume();
    StartRoutine(ShowHomeLater(), "home");
}

eng::Routine PlatformManager::ShowHomeLater() {
    co_await eng::WaitSeconds{3.0f};
    showAd("home");
}

// ---- privacy gate

bool PlatformManager::needPrivacyAgreement() { return adapter->needPrivacyAgreement(); }

bool PlatformManager::HasAgreement() const { return LocalSave::GetInt(kAgreementKey, 0) != 0; }

// Where no agreement is needed it is stored at once, which is what lets waitAgreement finish
// there. Otherwise a dialog opens unless agreement is already stored.
void PlatformManager::showFirstStartTip() {
    if (!needPrivacyAgreement()) {
        Log::Info("不需要隐私协议");
        agreeAgreement();
        return;
    }
    if (LocalSave::GetInt(kAgreementKey, 0) == 1) {
        Log::Info("已经同意隐私协议");
        return;
    }
    Log::Info("显示隐私协议");
    firstStartTip_ = CreateOverlay("FirstStartTip")->AddComponent<PrivacyPolicy>();
}

eng::GameObject* PlatformManager::FirstStartTip() const {
    // A reference alone is not enough: a dialog whose object is marked destroyed counts as closed,
    // so waitAgreement may open another.
    auto* tip = firstStartTip_.get();
    return tip && !tip->gameObject()->destroyed() ? tip->gameObject() : nullptr;
}

eng::Routine PlatformManager::waitAgreement() {
    // Skipped entirely when agreement was stored in an earlier run. Once quitting is requested, as
    // may follow a refusal, no new dialog is opened.
    while (!HasAgreement()) {
        // A dialog closed or declined without agreement comes back, so start-up never waits for nothing.
        if (!FirstStartTip() && !eng::Runtime::Current().quitRequested()) showFirstStartTip();
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{0.5f};
    co_await initSDK();
}

void PlatformManager::agreeAgreement() { LocalSave::SetInt(kAgreementKey, 1); }

void PlatformManager::ShowPrivacyPolicy() {
    std::string url = adapter->getPrivacyUrl();
    if (url.empty()) {
        Log::Info("no privacy page on this platform");
        return;
    }
    eng::OpenUrl(url);
}

// The agreement in the player's language, "platform/UserAgreement_<column>.txt", else the English one.
const std::string* PlatformManager::LoadUserAgreement() {
    auto& resources = eng::Resources::Current();
    std::string column = RefLanguage::ColumnName(SettingsMgr::Instance().PlayerLanguage());
    // The column name "Key" stands for no translation and goes straight to the fallback. A column
    // X whose file cannot be loaded falls back the same way.
    if (column != "Key") {
        if (const std::string* text = resources.LoadText("platform/UserAgreement_" + column + ".txt")) return text;
    }
    const std::string* text = resources.LoadText("platform/UserAgreement.txt");
    if (!text) Log::Error("cannot read the user agreement platform/UserAgreement.txt");
    // Null when the fallback is missing as well; ShowUserAgreement then shows an empty text.
    return text;
}

void PlatformManager::ShowUserAgreement() {
    const std::string* text = LoadUserAgreement();
    const auto& config = adapter->config();
    // The closing brace is part of each placeholder, so "{OperatingCompany}" does not match the
    // start of "{OperatingCompanyEmail}" and the order of the three replacements is free.
    std::string filled = ReplaceAll(text ? *text : std::string(), "{OperatingCompany}", config.OperatingCompany);
    filled = ReplaceAll(filled, "{OperatingCompanyEmail}", config.OperatingCompanyEmail);
    filled = ReplaceAll(filled, "{OperatingCompanyAddr}", config.OperatingCompanyAddr);
    auto* object = CreateOverlay("UserAgreement");
    // Supplies the handlers that the page's buttons look up when clicked; without it they would do
    // nothing.
    object->AddComponent<PrivacyPolicy>();
    if (auto* view = eng::Runtime::Current().Get<PlatformView>()) view->SetText(*object, filled);
    // Kept here so the text can be read even when no view draws it.
    userAgreementText = filled;
}

bool PlatformManager::AgreePrivacy() {
    // This check also guarantees that the reference below is not null. False tells the caller that
    // no dialog was open to press.
    if (!FirstStartTip()) return false;
    auto* tip = firstStartTip_.get();
    tip->OnClickAgree();
    return true;
}

bool PlatformManager::DeclinePrivacy() {
    if (!FirstStartTip()) return false;
    auto* tip = firstStartTip_.get();
    tip->OnClickDisagree();
    return true;
}

bool PlatformManager::ClosePrivacy() {
    if (!FirstStartTip()) return false;
    auto* tip = firstStartTip_.get();
    tip->OnClickClose();
    return true;
}

void PlatformManager::exitGame() { adapter->exitGame(); }

void PlatformManager::OnApplicationQuit() {
    Log::Info("Application is quitting");
    adapter->onApplicationQuit();
}
