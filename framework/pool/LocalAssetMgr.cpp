/*
 * Builds resource paths from short names and loads them through the current resource store. Each
 * loader logs an error on failure and hands the caller a null or empty result, so callers must
 * check it.
 */
#include "framework/pool/LocalAssetMgr.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {
eng::Resources& Store() { return eng::Resources::Current(); }
}  // namespace

// The callback runs before this returns, and also on failure, when it receives null.
void LocalAssetMgr::Load_RefData(std::string_view name, const std::function<void(const std::string*)>& callback) {
    std::string path = std::string(basic_refdata) + std::string(name);
    const std::string* text = Store().LoadText(path);
    if (!text) eng::Log::Error("Failed Load_RefData from " + path);
    if (callback) callback(text);
}

std::shared_ptr<const nlohmann::json> LocalAssetMgr::LoadJson(const std::string& path, std::string_view errorText) {
    auto tree = Store().ShareJson(path);
    if (!tree) eng::Log::Error(std::string(errorText) + path);
    return tree;
}

// Returns a plain pointer that does not keep the tree alive, so it is valid only while something
// else holds the tree. The name "LanguageWindow" loads "Win_LanguageWindow" below basic_ui.
const nlohmann::json* LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadJson(std::string(basic_ui) + "Win_" + std::string(name), "Failed UIPrb_Local from ").get();
}

const nlohmann::json* LocalAssetMgr::Load_Template(std::string_view name) { return Share_Template(name).get(); }

// Gives the caller shared ownership, for trees that must outlive the call; Load_Template returns
// the same tree without it.
std::shared_ptr<const nlohmann::json> LocalAssetMgr::Share_Template(std::string_view name) {
    return LoadJson("Prefab/" + std::string(name), "Failed Load_UIPrefab from ");
}

const nlohmann::json* LocalAssetMgr::Load_UITemplate(std::string_view name) {
    return LoadJson(std::string(basic_ui) + "Prefab/" + std::string(name), "Failed Load_UIPrefab from ").get();
}

// Finds the file without decoding it: pack "UI" and name "coin" resolve "Atlas/UI/coin".
std::optional<std::filesystem::path> LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) {
    std::string path = "Atlas/" + std::string(pack) + "/" + std::string(name);
    auto file = Store().Resolve(path);
    if (!file) eng::Log::Error("Load_UISprite: sprite = " + path + ", failed!");
    return file;
}

std::optional<std::filesystem::path> LocalAssetMgr::Load_Music(std::string_view name) {
    std::string path = std::string(basic_music) + std::string(name);
    auto file = Store().Resolve(path);
    if (!file) eng::Log::Error("Failed Load_Music from " + path);
    return file;
}

const nlohmann::json* LocalAssetMgr::Load_Asset(std::string_view path, std::string_view name) {
    std::string full = std::string(path) + "/" + std::string(name);
    const nlohmann::json* asset = Store().LoadJson(full);
    if (!asset) eng::Log::Error("Failed Load_Asset from " + std::string(path));
    return asset;
}
