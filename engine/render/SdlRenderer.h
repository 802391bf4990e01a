#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/OpaqueMap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareBlitter.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

class SdlTexture;

// An image decoded for a texture, with its opaque map; texture is nullptr when it could not be.
struct DecodedImage {
    SDL_Texture* texture = nullptr;
    OpaqueMap opaque;
};

// The SDL2 renderer over an SDL_Renderer that someone else owns (SdlWindow), or over an
// offscreen one of its own, made when first drawn with (a run that never draws never loads SDL).
// pixelsPersist: the output keeps its pixels after Present (a software surface), so a
// screenshot can be read at any time; otherwise it is taken at the next Present.
// Release (called by the owner before the SDL renderer goes) turns every call into a no-op,
// so services and textures that outlive the window stay harmless.
// On SDL's software renderer, untextured triangles drawn to the screen are filled by a
// SoftwareRasterizer straight into the screen's pixels (offscreen: the given surface), and
// texture copies to the screen are blitted there by a SoftwareBlitter.
// A geometry call that SDL refuses is logged once, with SDL's error.
// On OpenGL that rasterises on the CPU, the frame goes to the driver in batches of draws.
// A frame's clear waits for the first drawing, and an opaque fill of the whole screen
// (a camera's background) takes its place; on the software screen it is filled here.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, bool pixelsPersist, SDL_Surface* offscreen = nullptr);
    // Offscreen: a software renderer on a memory surface of that size, made (with SDL loaded) at
    // the first call that draws or reads pixels; until then textures are made at their first use.
    explicit SdlRenderer(glm::ivec2 offscreenSize);
    ~SdlRenderer() override;
    void Release();

    // Makes the offscreen screen if it is not made yet.
    SDL_Renderer* sdl() {
        Ready();
        return renderer_;
    }

    glm::ivec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void Present() override;
    void DrawTexture(const Texture* texture, const PixelRect& src, const PixelRect& dst, Color color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    std::shared_ptr<Texture> LoadTexture(const std::string& file) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, const std::vector<uint32_t>& rgba) override;
    TextImage RenderText(const TextRequest& request) override;
    int TextWidth(const TextRequest& request) override;
    std::shared_ptr<Texture> CreateTarget(int width, int height) override;
    void SetTarget(Texture* target) override;
    void ClearTarget(Color color) override;
    bool Screenshot(const std::string& file) override;

private:
    void Start(SDL_Renderer* renderer, SDL_Surface* offscreen);
    // Whether there is an SDL renderer to draw with; makes the offscreen one when it is due.
    bool Ready();
    bool SavePixels(const std::string& file);
    void Fill(const SDL_FRect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void ApplyClear();
    void SdlClear(const SDL_Color& c);
    bool ClearScreen(const SDL_Color& c);
    bool CoversScreen(const SDL_FRect& rect) const;
    SDL_Surface* SoftwareScreen() const;
    // The clip of drawing straight into the screen's pixels (empty: nothing shows), or nullopt
    // when SDL draws elsewhere or transforms the drawing.
    std::optional<SDL_Rect> ScreenClip() const;
    bool FillOnScreen(std::span<const Vertex> vertices, bool blend);
    bool CopyOnScreen(const SdlTexture& texture, const SoftwareBlitter::Request& request);
    int CopyAccess(Uint32 format) const;
    SDL_Texture* Upload(SDL_Surface* surface);
    DecodedImage Decode(const std::string& file, std::string& error);
    DecodedImage Checker(glm::ivec2 size);
    SDL_Texture* MakeTexture(int width, int height, const std::vector<uint32_t>& rgba);
    SDL_Texture* MakeTarget(int width, int height);
    std::shared_ptr<Texture> Later(int width, int height, std::function<DecodedImage()> make);
    std::shared_ptr<Texture> Wrap(SDL_Texture* texture, OpaqueMap opaque = {});
    void WatchCpuGl();
    void HandOverBatch();

    SDL_Renderer* renderer_ = nullptr;
    bool pixelsPersist_;
    SDL_Surface* offscreen_ = nullptr;
    std::optional<glm::ivec2> offscreenSize_;  // until the offscreen screen is made
    std::unique_ptr<SdlWindow> ownScreen_;
    bool software_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string pendingShot_;
    std::optional<SDL_Color> pendingClear_;
    bool clipped_ = false;
    bool geometryRefused_ = false;  // logged once
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRasterizer> text_;
    TextCache texts_;
    SoftwareBlitter blitter_;
    uint64_t textureCount_ = 0;  // made so far: a texture's id
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> quadIndices_;
    static constexpr int kCpuGlBatch = 32;
    void (*glFlush_)() = nullptr;  // set on a CPU GL driver
    int drawsSinceFlush_ = 0;
};

}  // namespace eng
