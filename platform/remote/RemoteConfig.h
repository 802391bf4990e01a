#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"

class AdapterBase;

// The ad strategy: a built-in template, replaced at start-up by the fetched document, and the
// mode chosen from it by version and launch parameters. Also the attribution web calls.
class RemoteConfig : public Singleton<RemoteConfig> {
public:
    RemoteConfig();

    // Service addresses (settings; scheme included). ConfigUrl ends in "/".
    std::string ConfigUrl = "https://config.example.invalid/adconfig/";
    std::string PublisherUrl = "http://publisher.example.invalid";
    std::string AttributionUrl = "https://attribution.example.invalid";

    template <typename T>
    T getConfig(const std::string& key, T defaultValue) const {
        return Convert(config, key, std::move(defaultValue));
    }
    template <typename T>
    T getAdConfig(const std::string& key, T defaultValue) const {
        return Convert(adConf, key, std::move(defaultValue));
    }

    eng::Routine initConfig(AdapterBase& adapter);
    eng::Routine requestADConfig(AdapterBase& adapter);
    eng::Routine trackUCEvent(int type);
    eng::Routine requestCommonConfig(AdapterBase& adapter);
    eng::Routine getCurArea();

    static int CompareVersion(const std::string& version1, const std::string& version2);
    static bool GetVersion(const std::string& version, int& major, int& minor, int& patch);

    std::string ConfigStr() const { return config.dump(); }
    // Reads launch options text; keeps its "query" member when that is an object.
    void ReadLaunchOptions(const std::string& text);
    // Picks the mode of the current document by version and launch query.
    void ChooseMode();

    static const char* Template();

    nlohmann::json commonConf;  // null until fetched
    nlohmann::json config;
    nlohmann::json adConf;
    nlohmann::json query;  // null when the launch query is not an object
    nlohmann::json areaConfig;

private:
    template <typename T>
    static T Convert(const nlohmann::json& doc, const std::string& key, T defaultValue);
    static bool ConvertValue(const nlohmann::json& value, int& out);
    static bool ConvertValue(const nlohmann::json& value, bool& out);
    static bool ConvertValue(const nlohmann::json& value, std::string& out);
    static bool ConvertValue(const nlohmann::json& value, nlohmann::json& out);
};

template <typename T>
T RemoteConfig::Convert(const nlohmann::json& doc, const std::string& key, T defaultValue) {
    if (!doc.is_object()) return defaultValue;
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return defaultValue;
    T out{};
    if (ConvertValue(*it, out)) return out;
    return defaultValue;
}
