#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace eng {

// A rectangle in output pixels, origin top-left, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    glm::vec2 pos;  // output pixels
    Color color;
    glm::vec2 uv;
};

// One run of one colour in a text to rasterise.
struct TextRun {
    std::string text;
    Color color;
};

enum class TextAlign { Left, Center, Right };

// What a text texture shows. maxWidth <= 0: no wrapping.
struct TextRequest {
    std::vector<TextRun> runs;
    int pixelSize = 24;
    int maxWidth = 0;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;
};

struct TextImage {
    std::shared_ptr<Texture> texture;  // nullptr for an empty text
    int lineCount = 0;
    int lineHeight = 0;
};

// The drawing surface of a run. Coordinates are output pixels, origin top-left.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual glm::ivec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // Shows the frame (and writes a screenshot that waits for it).
    virtual void Present() = 0;

    // src in texture pixels; a null texture fills the rectangle with the colour.
    virtual void DrawTexture(const Texture* texture, const PixelRect& src, const PixelRect& dst, Color color) = 0;
    // Triangles; uv in [0, 1] of the texture; a null texture draws vertex colours only.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    // Drawing outside the rectangle is cut off; nullopt draws everywhere.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;

    // nullptr when the file is missing or unreadable.
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& file) = 0;
    // RGBA8 pixels, row by row.
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, const std::vector<uint32_t>& rgba) = 0;
    virtual TextImage RenderText(const TextRequest& request) = 0;
    // The width in pixels of the image RenderText makes for the request, without the image when
    // the renderer can; -1 when it makes none (an empty text, no font).
    virtual int TextWidth(const TextRequest& request) {
        TextImage image = RenderText(request);
        return image.texture ? image.texture->width() : -1;
    }

    // A texture that can be drawn into; SetTarget(nullptr) draws to the output again.
    virtual std::shared_ptr<Texture> CreateTarget(int width, int height) = 0;
    virtual void SetTarget(Texture* target) = 0;
    // Sets every pixel of the current target (or the output) to the colour, alpha included.
    virtual void ClearTarget(Color color) = 0;

    // Writes the frame as PNG: at once when the frame is readable, else at the next Present.
    // False when the file cannot be written.
    virtual bool Screenshot(const std::string& file) = 0;
};

}  // namespace eng
