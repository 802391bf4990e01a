#pragma once
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Runtime;

// The game's shipped resources, by path inside the data root:
//   "refdata/floor" -> refdata/floor.txt, "ui/Win_X" and "Prefab/..." -> .json,
//   "Atlas/pack/name" -> .png, "Sound/x" -> .wav or .ogg.
// Paths come from table cells, so only relative paths inside the root are resolved:
// "..", absolute paths and backslashes are refused with an error line.
class Resources {
public:
    explicit Resources(std::filesystem::path root = DefaultRoot());

    // The runtime's store, made with the default root on first use.
    static Resources& Of(Runtime& runtime);
    static Resources& Current();
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root);

    // Text of a resource; nullptr when missing. The text stays valid while the store lives.
    const std::string* LoadText(std::string_view path);
    // Parsed JSON of a resource; nullptr when missing or malformed (with an error line).
    const nlohmann::json* LoadJson(std::string_view path);
    // The same tree, shared: it outlives a new root or the store itself.
    std::shared_ptr<const nlohmann::json> ShareJson(std::string_view path);
    bool Exists(std::string_view path);
    // The file a resource path names, trying the extensions its folder uses.
    std::optional<std::filesystem::path> Resolve(std::string_view path);

    static bool IsSafePath(std::string_view path);

private:
    std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> exts);

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<std::string>, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> jsons_;
};

}  // namespace eng
