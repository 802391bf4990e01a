#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace eng {

// Rasterised texts shared by request (runs with their colours, size, width, alignment and
// line spacing; one font per renderer): labels showing the same text draw one texture.
// Holds them weakly, so a text no label shows any more is freed with its last user.
class TextCache {
public:
    // The live image made for an equal request, or nothing.
    std::optional<TextImage> Find(const TextRequest& request);
    void Keep(const TextRequest& request, const TextImage& image);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        int lineCount = 0;
        int lineHeight = 0;
    };
    static std::string KeyOf(const TextRequest& request);
    void DropExpired();

    std::unordered_map<std::string, Entry> entries_;
    size_t pruneAt_ = 64;
};

}  // namespace eng
