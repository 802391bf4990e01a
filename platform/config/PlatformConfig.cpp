/*
 * Builds the product record by laying a JSON file over built-in defaults, and keeps one shared
 * copy for the run. Instance fills the slot on first use through Load and DefaultPath; Load itself
 * leaves the slot alone, so a record can also be read on its own. A reference from Instance points
 * into the slot and dangles once Reset replaces the record, so fetch it anew instead of keeping
 * it.
 */
#include "platform/config/PlatformConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"

namespace {

// Today's local date as the number yyyyMMdd.
int TodayCode() {
    // Without a runtime the clock counts as second 0, so the code comes out as 19700101, or
    // 19691231 where the local offset is negative.
    auto* runtime = eng::Runtime::TryCurrent();
    int64_t now = runtime ? runtime->wallClock().NowUnixSeconds() : 0;
    int64_t local = now + eng::WallClock::LocalOffsetSeconds(now);
    // Division truncates toward zero, so a negative remainder takes off one more day: -3600 gives
    // 0 - 1 = -1, the day before the epoch.
    int64_t days = local / 86400 - (local % 86400 < 0 ? 1 : 0);
    // Civil date from days since 1970-01-01.
    days += 719468;
    // Years are counted from 1 March, which puts the leap day last. Day 0 has become 719468: era
    // 4, doe 135080, yoe 369, doy 306, mp 10, hence day 1, month 1, year 369 + 1600 + 1 = 1970.
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t doe = days - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t day = doy - (153 * mp + 2) / 5 + 1;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return static_cast<int>(year * 10000 + month * 100 + day);
}

template <typename T>
void Read(const nlohmann::json& doc, const char* key, T& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    try {
        // A failed conversion throws before the assignment, so the field stays whole even when one
        // element of a list has the wrong type.
        field = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        eng::Log::Error(std::string("PlatformConfig: field ") + key + " has the wrong type; default kept");
    }
}

}  // namespace

// This initializer wins over the 0 in the class, so a file without VersionCode reports the day the
// record was built.
PlatformConfig::PlatformConfig() : VersionCode(TodayCode()) {}

std::unique_ptr<PlatformConfig>& PlatformConfig::Slot() {
    static std::unique_ptr<PlatformConfig> record;
    return record;
}

std::string PlatformConfig::DefaultPath() {
    // The run's data root (--data-dir), else the shipped data.
    if (eng::Runtime::TryCurrent()) return (eng::Resources::Current().root() / "platform/PlatformConfig.json").string();
    return std::string(GAME_DATA_DIR) + "/platform/PlatformConfig.json";
}

PlatformConfig& PlatformConfig::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PlatformConfig>(Load(DefaultPath()));
    return *slot;
}

void PlatformConfig::Reset(std::unique_ptr<PlatformConfig> record) { Slot() = std::move(record); }

PlatformConfig PlatformConfig::Load(const std::string& path) {
    PlatformConfig record;
    std::ifstream file(path);
    if (!file) {
        eng::Log::Error("PlatformConfig: cannot read " + path + "; defaults used");
        return record;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, malformed text yields a discarded value, which is not an object, so the
    // check below catches both cases.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        eng::Log::Error("PlatformConfig: " + path + " is not a JSON object; defaults used");
        return record;
    }
    Read(doc, "ProjectID", record.ProjectID);
    Read(doc, "ProjectName", record.ProjectName);
    Read(doc, "ProjectNameEn", record.ProjectNameEn);
    Read(doc, "VersionName", record.VersionName);
    Read(doc, "VersionCode", record.VersionCode);
    Read(doc, "OperatingCompany", record.OperatingCompany);
    Read(doc, "OperatingCompanyEmail", record.OperatingCompanyEmail);
    Read(doc, "OperatingCompanyAddr", record.OperatingCompanyAddr);
    Read(doc, "Author", record.Author);
    Read(doc, "AuthorNumber", record.AuthorNumber);
    Read(doc, "PackageName", record.PackageName);
    Read(doc, "RewardedId", record.RewardedId);
    Read(doc, "BannerId", record.BannerId);
    Read(doc, "InterstitialId", record.InterstitialId);
    Read(doc, "CustomId", record.CustomId);
    Read(doc, "AppId", record.AppId);
    Read(doc, "AppKey", record.AppKey);
    Read(doc, "AppSecret", record.AppSecret);
    Read(doc, "AdAppId", record.AdAppId);
    return record;
}
