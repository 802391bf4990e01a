/*
 * Turns resource paths into shared sprites and remembers both hits and misses for the store's
 * lifetime, so a file added after a miss is not noticed. Load tries the kept sprites, then the
 * recorded misses, and only then has LoadFile check the path, load the PNG and read the optional
 * border. LoadOrPlaceholder falls back to one placeholder sprite per missing path, built around a
 * shared checker texture.
 */
#include "engine/render/SpriteStore.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Checker.h"

namespace eng {

namespace {

// Judges the path's text by whole components: "a/../b" is refused although it would end up inside,
// while "a..b" passes.
bool SafeRelative(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

void ReadBorder(const std::filesystem::path& file, Sprite& sprite) {
    std::ifstream in(file);
    if (!in) return;
    // With exceptions off, malformed JSON comes back as a discarded value, which is no object, so
    // it reaches the error below instead of throwing.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    auto border = doc.is_object() ? doc.find("border") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || border == doc.end() || !border->is_array() || border->size() != 4) {
        Log::Error("Sprite border " + file.string() + " is not {\"border\": [left, bottom, right, top]}");
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if ((*border)[i].is_number()) sprite.border[i] = (*border)[i].get<float>();
    }
}

}  // namespace

SpriteStore::SpriteStore(Renderer& renderer, std::string dataDir) : renderer_(renderer), dataDir_(std::move(dataDir)) {}

std::shared_ptr<Sprite> SpriteStore::Load(const std::string& path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    if (missing_.count(path)) return nullptr;
    auto sprite = LoadFile(path);
    if (!sprite) {
        missing_.insert(path);
        return nullptr;
    }
    loaded_[path] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> SpriteStore::LoadFile(const std::string& path) {
    if (!SafeRelative(path)) {
        Log::Error("Sprite path \"" + path + "\" is not inside the data folder");
        return nullptr;
    }
    std::filesystem::path base = std::filesystem::path(dataDir_) / path;
    std::filesystem::path png = base;
    // Appending keeps dots in the name: "coin.v2" becomes "coin.v2.png", where replace_extension
    // would give "coin.png".
    png += ".png";
    auto texture = renderer_.LoadTexture(png.string());
    if (!texture) {
        Log::Error("Sprite missing: " + path + " (" + png.string() + ")");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->texture = texture;
    std::filesystem::path side = base;
    side += ".json";
    std::error_code ec;
    // The error_code overload makes a failed lookup count as no border file instead of throwing.
    if (std::filesystem::exists(side, ec)) ReadBorder(side, *sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteStore::LoadOrPlaceholder(const std::string& path) {
    if (auto sprite = Load(path)) return sprite;
    auto& slot = placeholders_[path];
    if (!slot) {
        // A copy, so setting the path below touches no other placeholder.
        slot = std::make_shared<Sprite>(*Placeholder());
        slot->path = path;
    }
    return slot;
}

std::shared_ptr<Sprite> SpriteStore::Placeholder() {
    if (!checker_) {
        constexpr int kSize = 32;
        std::vector<uint32_t> pixels = CheckerPixels(kSize, kSize);
        checker_ = renderer_.CreateTexture(kSize, kSize, pixels);
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = checker_;
    sprite->placeholder = true;
    return sprite;
}

}  // namespace eng
