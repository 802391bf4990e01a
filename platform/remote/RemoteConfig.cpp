/*
 * Decides which ad strategy the game runs with and reports ad events for players who came with a
 * tracking id. The constructor loads a built-in strategy; initConfig then reads the launch query
 * and fetches the remote document, which replaces the built-in one if it is usable. ChooseMode
 * picks one section of the result into adConf. The common config is a separate fetch and has to
 * arrive before getCurArea, which takes its address from there. The network steps are routines
 * that wait for a request and log its failure, leaving earlier data in place.
 */
#include "platform/remote/RemoteConfig.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"
#include "platform/adapter/AdapterBase.h"
#include "platform/config/PlatformConfig.h"

using eng::Log;
using nlohmann::json;

namespace {

std::shared_ptr<eng::HttpPending> Fetch(const std::string& url, bool plainText) {
    std::vector<std::string> headers;
    if (plainText) headers.push_back("Content-Type: text/plain");
    return eng::HttpClient::Of(eng::Runtime::Current()).Get(url, std::move(headers));
}

eng::WaitUntil Done(const std::shared_ptr<eng::HttpPending>& pending) {
    // The lambda holds its own shared pointer, so the request outlives the wait. The result is to
    // be read only after this wait has ended.
    return eng::WaitUntil{[pending] { return pending->done(); }};
}

}  // namespace

const char* RemoteConfig::Template() {
    // Strings are in single quotes, which standard JSON does not allow, so this text goes through
    // eng::ParseJson and not json::parse. Keys starting with "!!" are notes to whoever edits the
    // document; the lookups here name none of them.
    return R"({
'!!广告回传配置':'看了多少次广告进行UC回传',
'TrackVideoCount':'3',
'!!达标玩家回传数量':'每几个玩家进行一次UC回传',
'TrackPlayerCount':'4',
'!!配置策略':'看到这么多配置别慌,一般买量的包才会有下面这么多配置.',
'!!配置说明':'客户端优先判断审核版本号,然后判断测试版本号,最后判断最大线上版本号.',
'!!审核版本号':'配置的审核版本号,当版本号和这个匹配时,读取ADMode_Check',
'Check_version':'',
'ADMode_Check':{},
'!!测试版本号':'配置的测试版本号,当版本号和这个匹配时,读取ADMode_Test',
'Test_version':'',
'ADMode_Test':{},
'!!配置限制最大版本号':'线上版本开关,用于限制ADMode和ADModeMaiLiang读取的最大版本,超过这个版本的不会启用这两个字段,会直接读取ADMode_Normal',
'Max_version':'99.99.99',
'!!自然量玩家策略':'如果启动参数没有内容,则会使用该字段配置',
'ADMode':'ADMode_Demo',
'!!买量玩家策略':'客户端会通过启动参数判断玩家是否来源于买量,如果启动参数中包含mailiang,则会使用该字段配置',
'ADModeMaiLiang':'ADMode_Demo',
'ADMode_Normal':{},
'ADMode_Demo':{
  '!!配置说明':'这是一份配置模板,以下所有配置你可以修改value不可以修改key,value为数组可以按照对应模板进行增加或删除.',
  '!!配置格式:':'这是一份示例配置,通过逗号分隔会按照顺序展示广告:customAd,rewardedAd',
  'home':'customAd,rewardedAd,启动进入游戏广告',
  'interstitial':'customAd,原项目自带原生广告',
  'func_open':'customAd,界面开启广告',
  'func_close':'customAd,界面关闭广告',
  '!!定时广告':'多少秒执行对应广告',
  'Interval':[[30,'customAd,30秒定时广告'],[60,'customAd,60秒定时广告']],
  '!!点击次数广告':'收集或升级多少次执行对应策略',
  'Click':[[5,'customAd,点击5次广告'],[6,'customAd,点击6次广告']]
}
})";
}

RemoteConfig::RemoteConfig() : config(json::object()), adConf(json::object()), query(json::object()) {
    std::string error;
    if (auto doc = eng::ParseJson(Template(), &error)) config = std::move(*doc);
    else Log::Error("built-in ad strategy does not parse: " + error);
}

// The overloads write to out only on success, so a caller's default survives a refused value.
bool RemoteConfig::ConvertValue(const json& value, int& out) {
    if (value.is_number_integer()) {
        out = value.get<int>();
        return true;
    }
    if (value.is_number_float()) {
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        out = static_cast<int>(std::lround(value.get<double>()));
        return true;
    }
    if (value.is_boolean()) {
        out = value.get<bool>() ? 1 : 0;
        return true;
    }
    if (value.is_string()) {
        if (auto n = eng::culture::ParseInt(value.get<std::string>())) {
            out = *n;
            return true;
        }
    }
    Log::Error("ad strategy value is not a whole number: " + value.dump());
    return false;
}

bool RemoteConfig::ConvertValue(const json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_number()) {
        // Any number but zero is true, so 0.5 counts as true.
        out = value.get<double>() != 0;
        return true;
    }
    if (value.is_string()) {
        if (auto b = eng::culture::ParseBool(value.get<std::string>())) {
            out = *b;
            return true;
        }
    }
    Log::Error("ad strategy value is not a truth value: " + value.dump());
    return false;
}

bool RemoteConfig::ConvertValue(const json& value, std::string& out) {
    if (value.is_string()) out = value.get<std::string>();
    else if (value.is_boolean()) out = value.get<bool>() ? "True" : "False";
    else if (value.is_number()) out = value.dump();
    else {
        Log::Error("ad strategy value is not a text: " + value.dump());
        return false;
    }
    return true;
}

// Lets whole sections be read through the same call as plain values; it cannot fail.
bool RemoteConfig::ConvertValue(const json& value, json& out) {
    out = value;
    return true;
}

void RemoteConfig::ReadLaunchOptions(const std::string& text) {
    std::string error;
    auto options = eng::ParseJson(text, &error);
    Log::Info("LaunchOptions string:" + text);
    if (!options || !options->is_object()) {
        Log::Error("launch options are not a JSON object; no launch query");
        return;
    }
    auto it = options->find("query");
    if (it == options->end()) return;
    // A query that is not an object becomes null, which is why readers test is_object first. When
    // the key is missing, query stays as it was, an empty object from the constructor.
    query = it->is_object() ? *it : json();
    Log::Info("启动参数query:" + query.dump());
}

eng::Routine RemoteConfig::initConfig(AdapterBase& adapter) {
    Log::Error("当前游戏版本号:" + PlatformConfig::Instance().VersionName);
    // The launch query must be read before the request, because ChooseMode looks for "mailiang" in
    // it.
    ReadLaunchOptions(adapter.getLaunchOptions());
    co_await requestADConfig(adapter);
}

// The order sets the priority: check version, test version, paid traffic, everyone else. With game
// version 1.0.1 and Check_version "1.0.1", ADMode_Check wins even if the query has "mailiang". The
// last two cases take the section's name from the document, so ADMode holding "ADMode_Demo" leads
// to a second lookup under that name.
void RemoteConfig::ChooseMode() {
    const std::string& version = PlatformConfig::Instance().VersionName;
    std::string mode;
    if (CompareVersion(getConfig<std::string>("Check_version", ""), version) == 0) mode = "ADMode_Check";
    else if (CompareVersion(getConfig<std::string>("Test_version", ""), version) == 0) mode = "ADMode_Test";
    else if (query.is_object() && query.contains("mailiang")) mode = getConfig<std::string>("ADModeMaiLiang", "");
    else mode = getConfig<std::string>("ADMode", "");
    json chosen = getConfig<json>(mode, json::object());
    // A section that is missing or not an object ends as an empty object, so adConf can be
    // searched by key without a type check.
    adConf = chosen.is_object() ? chosen : json::object();
}

eng::Routine RemoteConfig::requestADConfig(AdapterBase& adapter) {
    auto pending = Fetch(adapter.getConfigUrl(), true);
    co_await Done(pending);
    const auto& result = *pending->result;
    if (!result.ok) {
        Log::Error("conf Error:" + result.error + "; using the strategy ADMode_Normal");
        // A failed request skips ChooseMode and takes this section directly; in the built-in
        // strategy it is empty. An answer that does not parse is handled differently: the current
        // config stays and ChooseMode runs on it.
        json normal = getConfig<json>("ADMode_Normal", json::object());
        adConf = normal.is_object() ? normal : json::object();
        co_return;
    }
    std::string error;
    auto doc = eng::ParseJson(eng::StripHashComments(result.body), &error);
    if (doc && doc->is_object()) config = std::move(*doc);
    else Log::Error("conf Error:" + (doc ? std::string("the document is not an object") : error) +
                    "; using the built-in strategy");
    ChooseMode();
}

// Asks the publisher's server for a count and calls the attribution address only when that count
// falls on the configured step. A missing tracking id, a failed request or an unreadable count
// ends the routine without a callback.
eng::Routine RemoteConfig::trackUCEvent(int type) {
    if (!query.is_object() || !query.contains("uctrackid")) {
        Log::Error("当前用户来源不是UC");
        co_return;
    }
    auto counter = Fetch(PublisherUrl + "/api/launchEventUctrackCount", false);
    co_await Done(counter);
    if (!counter->result->ok) {
        Log::Error("请求失败：" + counter->result->error);
        co_return;
    }
    Log::Info("响应内容:" + counter->result->body);
    auto body = eng::ParseJson(counter->result->body);
    if (!body || !body->is_object() || !body->contains("uctrack_count")) co_return;
    int n = 0;
    if (!ConvertValue((*body)["uctrack_count"], n)) co_return;
    int m = getAdConfig<int>("TrackPlayerCount", 4);
    // Zero is handled apart, since n % 0 is undefined. With m = 4, counts 0, 4 and 8 are due and 5
    // is not.
    bool due = m == 0 ? n == 0 : n % m == 0;
    if (!due) co_return;

    std::string id;
    // The id may arrive as a number or a text; both become text, which is then percent-encoded for
    // the URL.
    bool idOk = ConvertValue(query["uctrackid"], id);
    if (!idOk) co_return;
    int64_t now = eng::Runtime::Current().wallClock().NowUnixMilliseconds();
    std::string url = AttributionUrl + "/callback/appapi?uctrackid=" + eng::PercentEncode(id) +
                      "&type=" + std::to_string(type) + "&event_time=" + std::to_string(now);
    Log::Info("trackUCEvent url:" + url);
    auto callback = Fetch(url, false);
    co_await Done(callback);
    if (callback->result->ok) Log::Info("响应内容:" + callback->result->body);
    else Log::Error("请求失败：" + callback->result->error);
}

eng::Routine RemoteConfig::requestCommonConfig(AdapterBase& adapter) {
    auto pending = Fetch(adapter.getCommonUrl(), true);
    co_await Done(pending);
    if (!pending->result->ok) {
        Log::Error("commonConf Error:" + pending->result->error);
        co_return;
    }
    std::string error;
    auto doc = eng::ParseJson(eng::StripHashComments(pending->result->body), &error);
    // Any JSON type is accepted here, so getCurArea checks for an object itself.
    if (doc) commonConf = std::move(*doc);
    else Log::Error("commonConf Error:" + error);
}

eng::Routine RemoteConfig::getCurArea() {
    // The key is tested before indexing because operator[] on a non-const json object would insert
    // a null for a missing key.
    if (!commonConf.is_object() || !commonConf.contains("searchAddress") || !commonConf["searchAddress"].is_string())
        co_return;
    auto pending = Fetch(commonConf["searchAddress"].get<std::string>(), true);
    co_await Done(pending);
    if (!pending->result->ok) {
        Log::Error("areaConfig Error:" + pending->result->error);
        co_return;
    }
    std::string error;
    auto doc = eng::ParseJson(eng::StripHashComments(pending->result->body), &error);
    if (doc) areaConfig = std::move(*doc);
    else Log::Error("areaConfig Error:" + error);
}

bool RemoteConfig::GetVersion(const std::string& version, int& major, int& minor, int& patch) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = version.find('.', start);
        // The last piece is pushed before the loop ends, so parts has at least one element and
        // parts[0] exists even without a dot.
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    major = minor = patch = 0;
    auto first = eng::culture::ParseInt(parts[0]);
    if (!first) return false;
    major = *first;
    if (parts.size() == 1) return true;
    auto second = eng::culture::ParseInt(parts[1]);
    if (!second) return false;
    minor = *second;
    if (parts.size() == 2) return true;
    auto third = eng::culture::ParseInt(parts[2]);
    if (!third) return false;
    patch = *third;
    return true;
}

int RemoteConfig::CompareVersion(const std::string& version1, const std::string& version2) {
    int a[3], b[3];
    // -1 means "older" but also "not readable", so an unreadable version never equals another;
    // ChooseMode relies on this by testing for 0.
    if (!GetVersion(version1, a[0], a[1], a[2]) || !GetVersion(version2, b[0], b[1], b[2])) return -1;
    for (int i = 0; i < 3; ++i) {
        // Parts compare as numbers from the left, so 1.10.0 is newer than 1.9.9.
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}
