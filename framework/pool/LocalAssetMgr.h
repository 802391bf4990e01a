#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/Singleton.h"

// The game's resource folders over the engine's resource store; every miss logs its full path.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    static constexpr std::string_view basic_ui = "ui/";
    static constexpr std::string_view basic_refdata = "refdata/";
    static constexpr std::string_view basic_music = "Sound/";

    // Calls back at once, with the table text or with nullptr when it is missing.
    void Load_RefData(std::string_view name, const std::function<void(const std::string*)>& callback);
    const nlohmann::json* Load_UI(std::string_view name);
    const nlohmann::json* Load_Template(std::string_view name);
    std::shared_ptr<const nlohmann::json> Share_Template(std::string_view name);
    const nlohmann::json* Load_UITemplate(std::string_view name);
    std::optional<std::filesystem::path> Load_UISprite(std::string_view pack, std::string_view name);
    std::optional<std::filesystem::path> Load_Music(std::string_view name);
    const nlohmann::json* Load_Asset(std::string_view path, std::string_view name);

private:
    std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path, std::string_view errorText);
};
