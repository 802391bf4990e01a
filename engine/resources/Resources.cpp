/*
 * Turns resource paths into files under one root folder and keeps the text or parsed JSON read
 * from them. A load looks in its cache first, then resolves the path, reads the file whole and
 * stores the result under the path as it was asked for. Failures are not stored, so a missing file
 * is looked for again on the next call.
 */
#include "engine/resources/Resources.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

// substr cuts its count to what the text holds, so a text shorter than the prefix compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// In one read of its size: templates run to hundreds of kilobytes.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Opened at its end so that tellg gives the size, and in binary so that the size equals the
    // bytes read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Resources::DefaultRoot() {
#ifdef GAME_DATA_DIR
    return GAME_DATA_DIR;
#else
    return "data";
#endif
}

Resources& Resources::Of(Runtime& runtime) {
    if (auto* store = runtime.Get<Resources>()) return *store;
    return *runtime.Set(std::make_shared<Resources>());
}

Resources& Resources::Current() { return Of(Runtime::Current()); }

// Clearing the caches ends the texts behind pointers from LoadText; a tree from ShareJson lives on
// with whoever shares it.
void Resources::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    texts_.clear();
    jsons_.clear();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    // Only a whole segment counts: "ui/../x" splits into "ui", "..", "x" and is refused, while
    // "ui/a..b" passes.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> exts) {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path outside the data root: " + std::string(path));
        return std::nullopt;
    }
    std::error_code ec;
    // The first extension that names a regular file wins. With ec given, a failed check does not
    // throw and the next extension is tried.
    for (std::string_view ext : exts) {
        std::filesystem::path file = root_ / (std::string(path) + std::string(ext));
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    if (StartsWith(path, "refdata/")) return Find(path, {".txt"});
    if (StartsWith(path, "ui/") || StartsWith(path, "Prefab/")) return Find(path, {".json"});
    if (StartsWith(path, "Atlas/")) return Find(path, {".png"});
    if (StartsWith(path, "Sound/")) return Find(path, {".wav", ".ogg"});
    // Outside the known folders the bare path comes first, so it may carry its own extension.
    // Inside them one is added regardless: "refdata/a.txt" looks for "a.txt.txt".
    return Find(path, {"", ".txt", ".json", ".png", ".wav", ".ogg"});
}

const std::string* Resources::LoadText(std::string_view path) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second.get();
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto text = ReadFile(*file);
    if (!text) return nullptr;
    auto& slot = texts_[std::string(path)];
    slot = std::make_unique<std::string>(std::move(*text));
    return slot.get();
}

// The pointer outlasts the temporary because jsons_ holds the tree too.
const nlohmann::json* Resources::LoadJson(std::string_view path) { return ShareJson(path).get(); }

std::shared_ptr<const nlohmann::json> Resources::ShareJson(std::string_view path) {
    if (auto it = jsons_.find(path); it != jsons_.end()) return it->second;
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto text = ReadFile(*file);
    if (!text) return nullptr;
    auto doc = nlohmann::json::parse(WithoutJsonWhitespace(*text), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        Log::Error("Resources: malformed JSON in " + file->string());
        return nullptr;
    }
    auto& slot = jsons_[std::string(path)];
    slot = std::make_shared<const nlohmann::json>(std::move(doc));
    return slot;
}

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

}  // namespace eng
