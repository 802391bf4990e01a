/*
 * Collects the constants that tie the adapter to Java code it cannot check at compile time. The
 * bridge receives classes, methods and fields as plain text, so a misspelt name still compiles and
 * shows up only when the call is made. Class names go to New, CallStatic, GetStatic and Proxy,
 * member names to Call, CallStatic and GetStatic. The kMsg texts reach the caller's result
 * callback, while the kLog texts are for the log.
 */
#pragma once

// Every name the ad adapter passes to the phone's runtime: class paths, method names, fields,
// fixed arguments, and the adapter's log lines. Nothing else in the adapter spells them.
namespace android_ad {

// Library classes and interfaces.
inline constexpr const char* kUnionSdk = "com.vivo.unionsdk.open.VivoUnionSDK";
inline constexpr const char* kAdManager = "com.vivo.mobilead.manager.VivoAdManager";
// The dollar sign is how Java's runtime names a nested class: this is the Builder inside
// VAdConfig. With a dot in its place the class would not be found.
inline constexpr const char* kConfigBuilder = "com.vivo.mobilead.model.VAdConfig$Builder";
inline constexpr const char* kAdParamsBuilder = "com.vivo.mobilead.unified.base.AdParams$Builder";
inline constexpr const char* kRewardVideoAd = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAd";
inline constexpr const char* kBannerAd = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAd";
inline constexpr const char* kInterstitialAd = "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAd";
inline constexpr const char* kNativeExpressAd = "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAd";
// From here to kExitCallback the names are interfaces, except for none of the ad classes above:
// each is passed to Proxy together with the native object that receives its calls, and the two
// must match.
inline constexpr const char* kInitCallback = "com.vivo.mobilead.manager.VInitCallback";
inline constexpr const char* kRewardVideoListener = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
inline constexpr const char* kBannerListener = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener";
inline constexpr const char* kInterstitialListener =
    "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAdListener";
inline constexpr const char* kNativeExpressListener =
    "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAdListener";
inline constexpr const char* kExitCallback = "com.vivo.unionsdk.open.VivoExitCallback";
// An Android class nested in RelativeLayout, hence the dollar sign again; its rules are read from
// the outer class below.
inline constexpr const char* kLayoutParams = "android.widget.RelativeLayout$LayoutParams";
inline constexpr const char* kRelativeLayout = "android.widget.RelativeLayout";

// Methods and fields.
inline constexpr const char* kOnPrivacyAgreed = "onPrivacyAgreed";
inline constexpr const char* kGetInstance = "getInstance";
inline constexpr const char* kSetMediaId = "setMediaId";
inline constexpr const char* kSetDebug = "setDebug";
inline constexpr const char* kBuild = "build";
inline constexpr const char* kInit = "init";
inline constexpr const char* kSetWxAppid = "setWxAppid";
inline constexpr const char* kSetRefreshIntervalSeconds = "setRefreshIntervalSeconds";
// Starts the load of rewarded, banner and native ads; the interstitial has its own pair,
// kLoadVideoAd and kShowVideoAd.
inline constexpr const char* kLoadAd = "loadAd";
inline constexpr const char* kShowAd = "showAd";
// Called on ad objects and on the native ad's view alike.
inline constexpr const char* kDestroy = "destroy";
// An interstitial loaded with loadVideoAd is shown with showVideoAd, so the two change together.
inline constexpr const char* kLoadVideoAd = "loadVideoAd";
inline constexpr const char* kShowVideoAd = "showVideoAd";
inline constexpr const char* kAddRule = "addRule";
inline constexpr const char* kAddContentView = "addContentView";
// These three are static fields, not methods: LayoutParams reads their numbers through GetStatic.
inline constexpr const char* kAlignParentBottom = "ALIGN_PARENT_BOTTOM";
inline constexpr const char* kCenterHorizontal = "CENTER_HORIZONTAL";
inline constexpr const char* kCenterVertical = "CENTER_VERTICAL";
inline constexpr const char* kExit = "exit";
inline constexpr const char* kToString = "toString";

// Fixed arguments.
inline constexpr const char* kWxAppid = "传入自己的微信appid";
// In seconds; only banner parameters carry it.
inline constexpr int kBannerRefreshSeconds = 30;
// The values of Android's own MATCH_PARENT and WRAP_CONTENT, fixed in its public interface, so no
// field has to be read for them.
inline constexpr int kMatchParent = -1;
inline constexpr int kWrapContent = -2;

// Listener notifications (the init answer's success is spelled so in the library's interface).
inline constexpr const char* kInitSuccess = "suceess";
inline constexpr const char* kInitFailed = "failed";
inline constexpr const char* kOnAdReady = "onAdReady";
inline constexpr const char* kOnAdFailed = "onAdFailed";
inline constexpr const char* kOnAdClick = "onAdClick";
inline constexpr const char* kOnAdShow = "onAdShow";
inline constexpr const char* kOnAdClose = "onAdClose";
inline constexpr const char* kOnRewardVerify = "onRewardVerify";
inline constexpr const char* kOnExitConfirm = "onExitConfirm";
inline constexpr const char* kOnExitCancel = "onExitCancel";

// Addresses.
inline constexpr const char* kAreaBlockFile = "VIVO区域屏蔽.json";
// Ends in an open query parameter; getPrivacyUrl completes it with the ProjectID.
inline constexpr const char* kPrivacyPath = "/api/vivo_yszc.html?projectId=";

// Log lines and the texts of the results.
inline constexpr const char* kLogUnionReady = "VIVO VivoUnionSDK SDK初始化成功";
inline constexpr const char* kLogPrepareInit = "VIVO 准备初始化广告SDK";
inline constexpr const char* kLogPrepareConfig = "VIVO 准备生成广告SDK初始化参数";
inline constexpr const char* kLogWaitInit = "VIVO 等待广告SDK初始化";
inline constexpr const char* kLogInitTimeout = "VIVO 广告SDK初始化无应答，按失败继续";
inline constexpr const char* kLogInitSuccess = "VIVO 广告SDK初始化成功";
inline constexpr const char* kLogInitFailed = "广告SDK初始化失败 msg=";
inline constexpr const char* kLogTooManyLoads = "VIVO 创建激励视频广告 尝试次数过多,激励视频广告加载失败";
// The {0} has to stay: CreateRewardedAd replaces it with the attempt, counted from 1, and
// std::string::replace throws if the marker is not found.
inline constexpr const char* kLogLoadAttempt = "VIVO 创建激励视频广告 第{0}次加载";
inline constexpr const char* kLogRewardGranted = "VIVO 激励视频广告完成，发放奖励";
inline constexpr const char* kLogRewardCancelled = "VIVO 激励视频广告取消关闭，不发放奖励";
inline constexpr const char* kLogExit = "VIVO 退出游戏";
inline constexpr const char* kLogRewardPrefix = "VIVO 激励视频广告";
inline constexpr const char* kLogBannerPrefix = "VIVO 横幅广告";
inline constexpr const char* kLogInterstitialPrefix = "VIVO 插屏广告";
inline constexpr const char* kLogNativePrefix = "VIVO 原生广告";
inline constexpr const char* kNativeSuffix = "................";
inline constexpr const char* kMsgTooManyLoads = "尝试次数过多,激励视频广告加载失败";
// Sent with code 0, the only rewarded result that pays out; kMsgRewardCancelled goes with code 1.
inline constexpr const char* kMsgRewardDone = "视频观看完成,获得奖励";
inline constexpr const char* kMsgRewardCancelled = "观看完整视频才能获得奖励";
inline constexpr const char* kMsgInterstitialClosed = "插屏广告关闭";
inline constexpr const char* kMsgNativeClosed = "原生广告关闭";
// Sent with code 2 by the rewarded, interstitial and native requests; a banner without a placement
// answers false instead.
inline constexpr const char* kMsgNoPlacement = "没有广告位";

}  // namespace android_ad
