/*
 * Puts the 3D pass behind the ordinary Renderer interface, so code that draws through it needs to
 * know nothing of cameras or meshes. The layer keeps no drawing state: clip, target and textures
 * are those of the wrapped renderer, to which the pass also draws directly when both are set up by
 * Render3D::Install.
 */
#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace eng {

// A declaration is enough here, as the header only holds a weak_ptr; the pass is used in the
// source file.
class Render3D;

// The screen renderer with the 3D pass under everything else: each BeginFrame clears,
// then the screen cameras draw. Every other call goes straight to the screen.
class Render3DLayer : public Renderer {
public:
    Render3DLayer(std::shared_ptr<Renderer> screen, std::weak_ptr<Render3D> pass)
        : screen_(std::move(screen)), pass_(std::move(pass)) {}

    glm::ivec2 OutputSize() const override { return screen_->OutputSize(); }
    void BeginFrame(Color clear) override;
    void Present() override { screen_->Present(); }
    void DrawTexture(const Texture* texture, const PixelRect& src, const PixelRect& dst, Color color) override {
        screen_->DrawTexture(texture, src, dst, color);
    }
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
        screen_->DrawGeometry(texture, vertices, indices);
    }
    void SetClip(const std::optional<PixelRect>& clip) override { screen_->SetClip(clip); }
    std::shared_ptr<Texture> LoadTexture(const std::string& file) override { return screen_->LoadTexture(file); }
    std::shared_ptr<Texture> CreateTexture(int width, int height, const std::vector<uint32_t>& rgba) override {
        return screen_->CreateTexture(width, height, rgba);
    }
    TextImage RenderText(const TextRequest& request) override { return screen_->RenderText(request); }
    int TextWidth(const TextRequest& request) override { return screen_->TextWidth(request); }
    std::shared_ptr<Texture> CreateTarget(int width, int height) override { return screen_->CreateTarget(width, height); }
    // The pass sets its camera targets on this same screen, so both change one current target.
    void SetTarget(Texture* target) override { screen_->SetTarget(target); }
    void ClearTarget(Color color) override { screen_->ClearTarget(color); }
    bool Screenshot(const std::string& file) override { return screen_->Screenshot(file); }

private:
    std::shared_ptr<Renderer> screen_;
    // Once the pass is gone, lock() yields null and BeginFrame only clears.
    std::weak_ptr<Render3D> pass_;
};

}  // namespace eng
