#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing and records what it was asked to draw; textures only have sizes.
// Text is measured as half the pixel size per character, one line per pixel size.
class NullRenderer : public Renderer {
public:
    struct Call {
        const Texture* texture;
        PixelRect dst;
        Color color;
        int vertexCount;  // 0 for DrawTexture
    };

    explicit NullRenderer(glm::ivec2 size = {750, 1334}) : size_(size) {}

    void SetOutputSize(glm::ivec2 size) { size_ = size; }
    const std::vector<Call>& calls() const { return calls_; }
    int frames() const { return frames_; }

    glm::ivec2 OutputSize() const override { return size_; }
    void BeginFrame(Color clear) override;
    void Present() override { ++frames_; }
    void DrawTexture(const Texture* texture, const PixelRect& src, const PixelRect& dst, Color color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void SetClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
    std::shared_ptr<Texture> LoadTexture(const std::string& file) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, const std::vector<uint32_t>& rgba) override;
    TextImage RenderText(const TextRequest& request) override;
    std::shared_ptr<Texture> CreateTarget(int width, int height) override;
    void SetTarget(Texture*) override {}
    void ClearTarget(Color) override {}
    bool Screenshot(const std::string& file) override;

private:
    glm::ivec2 size_;
    std::vector<Call> calls_;
    std::optional<PixelRect> clip_;
    int frames_ = 0;
};

}  // namespace eng
