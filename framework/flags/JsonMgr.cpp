/*
 * Turns text into typed flag values. A static table ties each flag name to a JsonInfo member and a
 * default text, and Apply is the one gate that parses, checks and stores. Init sends stored or
 * default texts through it; a JSON document takes the same way through CoverSection, first its
 * default values and then the joined test group, so the group's values win. Accepted texts go to
 * LocalSave, where the next Init finds them. Init comes before ReadyJson, which needs the test
 * name and callback it sets.
 */
#include "framework/flags/JsonMgr.h"

#include <cmath>
#include <variant>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/save/LocalSave.h"

namespace {

constexpr std::string_view kPrefix = "DefaultValues.";

// The kind of member pointer also decides how the text is parsed. The default is kept as text so
// that it takes the same path as a stored value.
struct Flag {
    const char* name;
    std::variant<bool JsonInfo::*, float JsonInfo::*> field;
    const char* defaultText;
};

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"AB_test_users", &JsonInfo::AB_test_users, "100"},
        {"farm_build_enable", &JsonInfo::farm_build_enable, "true"},
        {"tip_enable", &JsonInfo::tip_enable, "true"},
        {"check_internet", &JsonInfo::check_internet, "false"},
        {"new_balance", &JsonInfo::new_balance, "true"},
        {"extra_upgrade_enable", &JsonInfo::extra_upgrade_enable, "true"},
        {"achievement_enable", &JsonInfo::achievement_enable, "true"},
        {"floor_prestige_enable", &JsonInfo::floor_prestige_enable, "true"},
        {"floor_card_enable", &JsonInfo::floor_card_enable, "true"},
        {"new_prestige_enable", &JsonInfo::new_prestige_enable, "false"},
        {"prestige_limit", &JsonInfo::prestige_limit, "true"},
        {"reborn_enable", &JsonInfo::reborn_enable, "false"},
        {"manager_card_enable", &JsonInfo::manager_card_enable, "false"},
        {"interad_cd_enable", &JsonInfo::interad_cd_enable, "false"},
        {"floor2_new_cost_enable", &JsonInfo::floor2_new_cost_enable, "false"},
        {"new_world_tip_enable", &JsonInfo::new_world_tip_enable, "true"},
        {"features_limit_enable", &JsonInfo::features_limit_enable, "true"},
        {"new_map_enable", &JsonInfo::new_map_enable, "true"},
        {"floor_unlock_cost_mul", &JsonInfo::floor_unlock_cost_mul, "1"},
        {"ad_reward_mul", &JsonInfo::ad_reward_mul, "0.666"},
        {"farm_animal_building_enable", &JsonInfo::farm_animal_building_enable, "true"},
        {"limit_notads_enable", &JsonInfo::limit_notads_enable, "true"},
        {"new_farm_enable", &JsonInfo::new_farm_enable, "true"},
        {"notads_push_enable", &JsonInfo::notads_push_enable, "true"},
        {"limit_reward_count_enable", &JsonInfo::limit_reward_count_enable, "true"},
        {"farm_book_enable", &JsonInfo::farm_book_enable, "true"},
    };
    return flags;
}

const Flag* FindFlag(std::string_view name) {
    for (const auto& flag : Flags()) {
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

// Document values are taken only within sane limits: the percentage 0..100, multipliers finite and above 0.
bool InRange(std::string_view name, float value) {
    // Infinity would pass the "above 0" test below, so it is ruled out here.
    if (!std::isfinite(value)) return false;
    if (name == "AB_test_users") return value >= 0 && value <= 100;
    return value > 0;
}

// The text a document value contributes: strings as they are, booleans as True/False, numbers in decimal.
std::string TokenText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Asked before is_number(), which is true for integers too; 100 thus becomes "100" without
    // passing through a double.
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return eng::culture::FormatDouble(value.get<double>());
    // Null, arrays and objects become their JSON text, which changes a flag only if it parses as
    // that flag's type.
    return value.dump();
}

}  // namespace

std::string JsonMgr::StoreKey(const std::string& key) { return key + "_" + std::string(CUR_KEY); }

void JsonMgr::Init(std::function<void()> cb) {
    eng::Log::Info(" JsonMgr Init......");
    callback = std::move(cb);
    IsJsonRead = false;
    m_abtName = LocalSave::GetString(JOIN_ABT_NAME_KEY, "");
    // Applying a default also stores it, so after the first run the stored text is used and a
    // later change to the default text does not reach that save.
    for (const auto& flag : Flags()) InitData(std::string(kPrefix) + flag.name, flag.defaultText);
}

void JsonMgr::InitData(const std::string& key, const std::string& defaultText) {
    CoverData(key, LocalSave::GetString(StoreKey(key), defaultText));
}

// Memory and store change together, so the next Init finds the same test name.
void JsonMgr::SetJoinABTName(const std::string& name) {
    m_abtName = name;
    LocalSave::SetString(JOIN_ABT_NAME_KEY, name);
}

std::string JsonMgr::GetValue(const std::string& key) const { return LocalSave::GetString(StoreKey(key), ""); }

void JsonMgr::CoverData(const std::string& key, const std::string& text) { Apply(key, text, false); }

// Returns true only when the field was set and the text stored. Each rejection comes before both
// writes, so a bad text leaves the flag and its saved value as they were.
bool JsonMgr::Apply(const std::string& key, const std::string& text, bool fromDocument) {
    if (text.empty()) return false;
    // rfind with position 0 tests for a leading prefix: "DefaultValues.tip_enable" becomes
    // "tip_enable", and a bare name passes unchanged.
    std::string name = key.rfind(kPrefix, 0) == 0 ? key.substr(kPrefix.size()) : key;
    // Left out before the lookup, so it is not logged as an unknown key.
    if (name == "panel_size") return false;
    const Flag* flag = FindFlag(name);
    if (!flag) {
        eng::Log::Error("Can't find key: " + name);
        return false;
    }
    if (auto* boolField = std::get_if<bool JsonInfo::*>(&flag->field)) {
        auto value = eng::culture::ParseBool(text);
        if (!value) return false;
        jsonInfo.*(*boolField) = *value;
    } else {
        // The variant has two alternatives, so a field that is not bool must be float and std::get
        // cannot throw.
        auto floatField = std::get<float JsonInfo::*>(flag->field);
        auto value = eng::culture::ParseFloat(text, /*allowThousands=*/false);
        if (!value) return false;
        // Document values alone are checked: 0 is refused for ad_reward_mul but accepted for
        // AB_test_users.
        if (fromDocument && !InRange(name, *value)) {
            eng::Log::Error("Cover fail key:" + name + ", type:float, value:" + text);
            return false;
        }
        jsonInfo.*floatField = *value;
    }
    // Stored under the key as passed, prefix included, which is the spelling Init looks up.
    LocalSave::SetString(StoreKey(key), text);
    return true;
}

void JsonMgr::CheckJToken(const std::string& name, const nlohmann::json* token,
                          const std::function<void(const nlohmann::json&)>& action) {
    if (token) {
        action(*token);
    } else {
        eng::Log::Error("JSON:Not found value---" + name);
    }
}

// Entries are applied one by one, so a rejected one does not stop the rest.
void JsonMgr::CoverSection(const nlohmann::json& section) {
    if (!section.is_object()) return;
    for (const auto& [name, value] : section.items()) Apply(std::string(kPrefix) + name, TokenText(value), true);
}

void JsonMgr::ReadyJson(const std::string& document) {
    eng::Log::Info("【JsonMgr】Read");
    auto doc = nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a parse error yields a discarded value, which is not an object and ends
    // here too.
    if (!doc.is_object()) {
        eng::Log::Error("JSON:Not found value---DefaultValues");
        return;
    }
    auto defaults = doc.find("DefaultValues");
    // Applied before the draw below, so an AB_test_users value from this document already counts
    // in it.
    CheckJToken("DefaultValues", defaults != doc.end() ? &*defaults : nullptr,
                [this](const nlohmann::json& section) { CoverSection(section); });
    // The text "Null" marks a player who lost the draw. It is saved, so the draw is not repeated
    // on later runs.
    if (m_abtName == "Null") return;
    if (m_abtName.empty()) {
        int r = eng::Runtime::Current().random().Range(0, 100);
        // With 30, a draw of 29 passes (30 >= 30) and 30 does not. Written as a negated
        // comparison, it also turns away a NaN.
        if (!(jsonInfo.AB_test_users >= static_cast<float>(r + 1))) {
            SetJoinABTName("Null");
            eng::Log::Info("can't Join");
            return;
        }
    }
    auto tests = doc.find("ABtests");
    if (tests == doc.end()) tests = doc.find("ABTests");
    if (tests == doc.end() || !tests->is_object()) {
        eng::Log::Warning("JSON:Not Found---ABtests");
        return;
    }
    // The spelling found in the document becomes part of the name, so a stored test name matches
    // only with the same spelling, such as "ABtests.groupA".
    std::string testsPath = tests.key();
    for (const auto& [group, properties] : tests->items()) {
        if (testsPath + "." + group == m_abtName) {
            ABTGroup(properties, testsPath + "." + group);
            if (callback) callback();
            return;
        }
    }
    if (callback) callback();
}

// A group has the form of the default section and passes the same parsing, range check and
// storing, so its values also outlast the run.
void JsonMgr::ABTGroup(const nlohmann::json& group, const std::string& /*groupPath*/) { CoverSection(group); }

void JsonMgr::ReadyJsonTimeOut(const std::string& document) {
    eng::Log::Info("【JsonMgr】OutTime");
    auto doc = nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false);
    // contains() goes before the index, because operator[] on a non-const object would insert a
    // null member for a missing key.
    if (!doc.is_object() || !doc.contains("DefaultValues") || !doc["DefaultValues"].is_object()) return;
    for (const auto& [name, value] : doc["DefaultValues"].items()) {
        if (name == "ios_fs" || name == "ios_rv") Apply(std::string(kPrefix) + name, TokenText(value), true);
    }
}
