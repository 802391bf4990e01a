#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/Singleton.h"
#include "framework/flags/JsonInfo.h"

// The feature flags: stored values or built-in defaults, applied at start-up.
// Each flag lives as text under "DefaultValues.<name>_CurKey".
class JsonMgr : public Singleton<JsonMgr> {
public:
    static constexpr std::string_view JOIN_ABT_NAME_KEY = "JoinABTName";
    static constexpr std::string_view CUR_KEY = "CurKey";

    void Init(std::function<void()> cb);
    JsonInfo& GetJsonInfo() { return jsonInfo; }

    // Applies one value given as "DefaultValues.<name>" and stores it; a text that does not parse changes nothing.
    void CoverData(const std::string& key, const std::string& text);
    // The stored text of "DefaultValues.<name>", empty when absent.
    std::string GetValue(const std::string& key) const;

    // The flag document reader; nothing in the game starts it.
    void ReadyJson(const std::string& document);
    void ReadyJsonTimeOut(const std::string& document);
    void CheckJToken(const std::string& name, const nlohmann::json* token,
                     const std::function<void(const nlohmann::json&)>& action);
    void ABTGroup(const nlohmann::json& group, const std::string& groupPath);
    void RandomAB(const std::vector<std::string>& /*list*/) {}

    const std::string& JoinABTName() const { return m_abtName; }
    void SetJoinABTName(const std::string& name);

    static std::string StoreKey(const std::string& key);

    JsonInfo jsonInfo;
    std::function<void()> callback;
    bool IsJsonRead = false;

private:
    void InitData(const std::string& key, const std::string& defaultText);
    // Applies and stores; a document value must also pass the flag's range check.
    bool Apply(const std::string& key, const std::string& text, bool fromDocument);
    void CoverSection(const nlohmann::json& section);

    std::string m_abtName;
};
