/*
 * Finds a live texture by a byte string built from the request. Keep stores a weak entry,
 * replacing an expired one under the same key, and sweeps dead entries once the map reaches
 * pruneAt_.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

template <typename T>
void Append(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

std::string TextCache::KeyOf(const TextRequest& request) {
    std::string key;
    Append(key, request.pixelSize);
    Append(key, request.maxWidth);
    Append(key, request.align);
    Append(key, request.lineSpacing);
    for (const TextRun& run : request.runs) {
        Append(key, run.color);
        // The length marks where each run ends: "ab" + "c" and "a" + "bc" in one colour get
        // different keys.
        Append(key, run.text.size());
        key += run.text;
    }
    return key;
}

std::optional<TextImage> TextCache::Find(const TextRequest& request) {
    auto it = entries_.find(KeyOf(request));
    if (it == entries_.end()) return std::nullopt;
    auto texture = it->second.texture.lock();
    if (!texture) return std::nullopt;
    return TextImage{std::move(texture), it->second.lineCount, it->second.lineHeight};
}

void TextCache::Keep(const TextRequest& request, const TextImage& image) {
    if (!image.texture) return;
    entries_[KeyOf(request)] = {image.texture, image.lineCount, image.lineHeight};
    if (entries_.size() >= pruneAt_) DropExpired();
}

void TextCache::DropExpired() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.texture.expired(); });
    // Doubling spaces the sweeps out: 100 survivors put the next one at 200 entries, and few
    // survivors at 64.
    pruneAt_ = std::max<size_t>(64, entries_.size() * 2);
}

}  // namespace eng
