/*
 * Stands in for a real renderer without making pixels: draws become entries in calls_, which
 * BeginFrame empties, and textures carry just a width and height. LoadTexture still decodes the
 * image to learn its size, while RenderText works its size out by arithmetic and needs no font.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SdlLibrary.h"
#include "engine/render/ImageLibrary.h"

namespace eng {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// é counts once.
int CodepointCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void NullRenderer::BeginFrame(Color) { calls_.clear(); }

void NullRenderer::DrawTexture(const Texture* texture, const PixelRect&, const PixelRect& dst, Color color) {
    calls_.push_back({texture, dst, color, 0});
}

// Records the bounding box of the given vertices, whether or not an index refers to them, with the
// first vertex's colour standing for the whole call. An empty span records nothing, as there is no
// first vertex to start the box from.
void NullRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>) {
    if (vertices.empty()) return;
    glm::vec2 lo = vertices[0].pos, hi = vertices[0].pos;
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
    }
    calls_.push_back({texture, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, vertices[0].color,
                      static_cast<int>(vertices.size())});
}

std::shared_ptr<Texture> NullRenderer::LoadTexture(const std::string& file) {
    std::string error;
    const ImageLibrary* img = ImageLibrary::Shared(error);
    SDL_Surface* surface = img ? img->Load(file.c_str()) : nullptr;
    if (!surface) return nullptr;
    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    Sdl().FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> NullRenderer::CreateTexture(int width, int height, const std::vector<uint32_t>&) {
    return std::make_shared<Texture>(width, height);
}

TextImage NullRenderer::RenderText(const TextRequest& request) {
    std::string all;
    for (const auto& run : request.runs) all += run.text;
    if (all.empty()) return {};
    int charWidth = std::max(1, request.pixelSize / 2);
    int lines = 0, widest = 0, current = 0;
    auto endLine = [&] {
        widest = std::max(widest, current);
        current = 0;
        ++lines;
    };
    size_t start = 0;
    // The comparison includes the end, so a final newline opens one more, empty line: "a\n" has
    // size 2, start becomes 2, and two lines are counted.
    while (start <= all.size()) {
        size_t nl = all.find('\n', start);
        std::string line = all.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        int width = CodepointCount(line) * charWidth;
        if (request.maxWidth > 0) {
            // Wraps by width alone, not at words: at pixel size 20 a character is 10 wide, so 25
            // characters under a maxWidth of 100 give lines of 100, 100 and 50.
            while (width > request.maxWidth) {
                current = request.maxWidth;
                endLine();
                width -= request.maxWidth;
            }
        }
        current = width;
        endLine();
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Cut to a whole number before it is multiplied by the lines: size 25 at spacing 1.25 gives
    // 31, and three lines are 93 high.
    int lineHeight = static_cast<int>(request.pixelSize * request.lineSpacing);
    return {std::make_shared<Texture>(std::max(1, widest), std::max(1, lines * lineHeight)), lines, lineHeight};
}

std::shared_ptr<Texture> NullRenderer::CreateTarget(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

bool NullRenderer::Screenshot(const std::string& file) {
    Log::Error("Screenshot " + file + ": the null renderer keeps no pixels");
    return false;
}

}  // namespace eng
