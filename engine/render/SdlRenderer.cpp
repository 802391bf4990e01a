#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SdlLibrary.h"
#include "engine/render/Checker.h"
#include "engine/render/GlDriver.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/OpaqueMap.h"
#include "engine/render/SoftwareBlitter.h"
#include "engine/render/SoftwareRasterizer.h"

namespace eng {

// SDL frees a renderer's textures with it, so a texture that outlives its renderer lets go.
// A loaded image knows its size at once but decodes when it is first drawn, so runs that draw
// nothing never decode it.
class SdlTexture : public Texture {
public:
    using Decoder = std::function<DecodedImage()>;

    SdlTexture(SDL_Texture* texture, int w, int h, uint64_t id, std::shared_ptr<bool> alive, OpaqueMap opaque = {})
        : Texture(w, h), id_(id), alive_(std::move(alive)) {
        Adopt({texture, std::move(opaque)});
    }
    SdlTexture(int w, int h, uint64_t id, std::shared_ptr<bool> alive, Decoder decode)
        : Texture(w, h), id_(id), alive_(std::move(alive)), decode_(std::move(decode)) {}
    ~SdlTexture() override {
        if (*alive_ && texture_) Sdl().DestroyTexture(texture_);
    }
    // nullptr when a loaded image could not be decoded.
    SDL_Texture* get() const { return Ready().texture_; }
    bool Opaque(const SDL_Rect& r) const { return Ready().opaque_.Opaque(r); }
    bool SingleColour(uint32_t& rgba) const { return Ready().opaque_.SingleColour(rgba); }
    // Whether the software renderer's pixels of the texture can be read for a copy.
    bool readable() const { return Ready().readable_; }
    bool redLow() const { return Ready().format_ == SDL_PIXELFORMAT_ABGR8888; }
    uint64_t id() const { return id_; }

private:
    const SdlTexture& Ready() const {
        if (decode_) {
            Decoder decode = std::move(decode_);
            decode_ = nullptr;
            if (*alive_) Adopt(decode());
        }
        return *this;
    }
    void Adopt(DecodedImage decoded) const {
        texture_ = decoded.texture;
        opaque_ = std::move(decoded.opaque);
        if (!texture_) return;
        int access = 0;
        Sdl().QueryTexture(texture_, &format_, &access, nullptr, nullptr);
        readable_ = access == SDL_TEXTUREACCESS_STREAMING && SoftwareBlitter::Supports(format_);
        Sdl().SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }

    uint64_t id_;
    std::shared_ptr<bool> alive_;
    mutable Decoder decode_;
    mutable SDL_Texture* texture_ = nullptr;
    mutable OpaqueMap opaque_;
    mutable Uint32 format_ = 0;
    mutable bool readable_ = false;
};

namespace {

SDL_Texture* Native(const Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->get() : nullptr;
}

// The width and height in a PNG file's header, or nullopt when the file does not start as a PNG.
std::optional<glm::ivec2> PngSize(const std::string& file) {
    static constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || !std::equal(kStart, kStart + 16, head)) return std::nullopt;
    auto word = [&head](int at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
    };
    uint32_t w = word(16), h = word(20);
    constexpr uint32_t kMaxSide = 1u << 16;
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
}

glm::ivec2 SizeOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    Sdl().QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
}

// Whether two triangles (0 1 2, 0 2 3) make a rectangle with edges along the screen's axes.
bool SquareQuad(std::span<const SDL_Vertex> v, std::span<const int> indices) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), std::begin(kQuad), std::end(kQuad))) return false;
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    for (size_t i = 0; i < 4; ++i) {
        const SDL_FPoint& a = v[i].position;
        const SDL_FPoint& b = v[(i + 1) % 4].position;
        if (!same(a.x, b.x) && !same(a.y, b.y)) return false;
    }
    return true;
}

// SDL's software renderer draws a textured square quad as a copy of the texture, and mirrors it
// when the quad is turned by a quarter; as four triangles round its centre it keeps its turn.
void SplitAroundCentre(std::vector<SDL_Vertex>& v, std::vector<int>& indices) {
    SDL_Vertex centre{};
    float r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        centre.position.x += v[i].position.x / 4;
        centre.position.y += v[i].position.y / 4;
        centre.tex_coord.x += v[i].tex_coord.x / 4;
        centre.tex_coord.y += v[i].tex_coord.y / 4;
        r += v[i].color.r, g += v[i].color.g, b += v[i].color.b, a += v[i].color.a;
    }
    auto quarter = [](float sum) { return static_cast<Uint8>(std::lround(sum / 4)); };
    centre.color = {quarter(r), quarter(g), quarter(b), quarter(a)};
    v.push_back(centre);
    indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool pixelsPersist, SDL_Surface* offscreen)
    : pixelsPersist_(pixelsPersist),
      fonts_(std::make_unique<FontLibrary>()),
      text_(std::make_unique<TextRasterizer>(*fonts_)) {
    Start(renderer, offscreen);
}

SdlRenderer::SdlRenderer(glm::ivec2 offscreenSize)
    : pixelsPersist_(true),
      offscreenSize_(offscreenSize),
      fonts_(std::make_unique<FontLibrary>()),
      text_(std::make_unique<TextRasterizer>(*fonts_)) {}

void SdlRenderer::Start(SDL_Renderer* renderer, SDL_Surface* offscreen) {
    renderer_ = renderer;
    offscreen_ = offscreen;
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = Sdl().GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software_ && std::string(info.name).rfind("opengl", 0) == 0) WatchCpuGl();
}

// The offscreen screen is made, and SDL loaded, at the first call that draws or reads pixels.
bool SdlRenderer::Ready() {
    if (renderer_) return true;
    if (!offscreenSize_ || !*alive_) return false;
    glm::ivec2 size = *std::exchange(offscreenSize_, std::nullopt);
    std::string error;
    if (!SdlLibrary::Shared(error)) return false;
    ownScreen_ = SdlWindow::Offscreen(size);
    if (!ownScreen_) return false;
    Start(ownScreen_->renderer(), ownScreen_->surface());
    return true;
}

// A GL driver that rasterises on the CPU keeps every triangle of a frame binned, with a copy of
// the state of each draw (tens of kilobytes), until the frame is flushed; the frame handed over
// every kCpuGlBatch draws keeps that store small, for no more work.
void SdlRenderer::WatchCpuGl() {
    if (!GlDriver::RasterisesOnCpu(GlDriver::CurrentRenderer())) return;
    glFlush_ = reinterpret_cast<void (*)()>(Sdl().GL_GetProcAddress("glFlush"));
}

void SdlRenderer::HandOverBatch() {
    if (!glFlush_ || ++drawsSinceFlush_ < kCpuGlBatch) return;
    drawsSinceFlush_ = 0;
    if (Sdl().RenderFlush(renderer_) == 0) glFlush_();
}

SdlRenderer::~SdlRenderer() { Release(); }

void SdlRenderer::Release() {
    *alive_ = false;
    text_.reset();
    fonts_.reset();
    renderer_ = nullptr;
    offscreenSize_.reset();
    ownScreen_.reset();
}

glm::ivec2 SdlRenderer::OutputSize() const {
    if (!renderer_) return offscreenSize_.value_or(glm::ivec2(0, 0));
    int w = 0, h = 0;
    Sdl().GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!Ready()) return;
    Sdl().SetRenderTarget(renderer_, nullptr);
    Sdl().RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    pendingClear_ = SDL_Color{clear.R8(), clear.G8(), clear.B8(), clear.A8()};
}

// Before the frame's first drawing. SDL fills the software screen with stores that pass the
// cache by, so the drawing that follows reads every line of the frame back from memory; filled
// here, the frame stays in the cache for it.
void SdlRenderer::ApplyClear() {
    if (!pendingClear_) return;
    const SDL_Color c = *pendingClear_;
    pendingClear_.reset();
    if (!ClearScreen(c)) SdlClear(c);
}

void SdlRenderer::SdlClear(const SDL_Color& c) {
    Sdl().SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Sdl().RenderClear(renderer_);
}

// Every pixel of the software screen, as SDL's clear sets it (clip and viewport aside).
bool SdlRenderer::ClearScreen(const SDL_Color& c) {
    SDL_Surface* screen = SoftwareScreen();
    if (!screen || screen->format->BytesPerPixel != 4 || screen->pitch % 4 != 0) return false;
    if (Sdl().GetRenderTarget(renderer_)) return false;
    if (Sdl().RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(screen) && Sdl().LockSurface(screen) != 0) return false;
    const uint32_t value = Sdl().MapRGBA(screen->format, c.r, c.g, c.b, c.a);
    auto* row = static_cast<uint32_t*>(screen->pixels);
    for (int y = 0; y < screen->h; ++y, row += screen->pitch / 4) std::fill_n(row, screen->w, value);
    if (SDL_MUSTLOCK(screen)) Sdl().UnlockSurface(screen);
    return true;
}

bool SdlRenderer::CoversScreen(const SDL_FRect& rect) const {
    glm::ivec2 size = OutputSize();
    return !clipped_ && rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= static_cast<float>(size.x) &&
           rect.y + rect.h >= static_cast<float>(size.y);
}

// A frame with nothing drawn (the bare clear and present that frames are measured against)
// keeps SDL's own clear.
void SdlRenderer::Present() {
    if (!Ready()) return;
    if (pendingClear_) SdlClear(*std::exchange(pendingClear_, std::nullopt));
    if (!pendingShot_.empty()) {
        SavePixels(pendingShot_);
        pendingShot_.clear();
    }
    Sdl().RenderPresent(renderer_);
    blitter_.EndFrame();
}

void SdlRenderer::Fill(const SDL_FRect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (pendingClear_ && a == 255 && CoversScreen(rect)) {
        pendingClear_ = SDL_Color{r, g, b, a};  // it hides the frame's clear, so it clears instead
        return;
    }
    ApplyClear();
    // An opaque fill needs no blending, which the software renderer does far faster.
    bool opaque = a == 255;
    if (opaque) Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Sdl().SetRenderDrawColor(renderer_, r, g, b, a);
    Sdl().RenderFillRectF(renderer_, &rect);
    if (opaque) Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawTexture(const Texture* texture, const PixelRect& src, const PixelRect& dst, Color color) {
    if (!Ready()) return;
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (!texture) {
        Fill(d, color.R8(), color.G8(), color.B8(), color.A8());
        return;
    }
    const auto* sdlTexture = static_cast<const SdlTexture*>(texture);
    if (!sdlTexture->get()) return;  // an image that could not be decoded draws nothing
    uint32_t texel = 0;
    if (sdlTexture->SingleColour(texel) && static_cast<int>(d.w) >= 1 && static_cast<int>(d.h) >= 1) {
        // A one-colour image (a tinted white backdrop, a window's dimming mask) copies as the fill of
        // its tinted colour: the software renderer stretches a copy through a target-sized scratch surface.
        auto tint = [texel](int shift, uint8_t mod) { return static_cast<uint8_t>((texel >> shift & 0xFF) * mod / 255); };
        Fill(d, tint(0, color.R8()), tint(8, color.G8()), tint(16, color.B8()), tint(24, color.A8()));
        return;
    }
    ApplyClear();
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h)};
    bool opaque = color.A8() == 255 && sdlTexture->Opaque(s);
    SoftwareBlitter::Request request{s, d, color.R8(), color.G8(), color.B8(), color.A8(), !opaque};
    if (CopyOnScreen(*sdlTexture, request)) return;
    SDL_Texture* native = sdlTexture->get();
    Sdl().SetTextureColorMod(native, color.R8(), color.G8(), color.B8());
    Sdl().SetTextureAlphaMod(native, color.A8());
    if (opaque) Sdl().SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    Sdl().RenderCopyF(renderer_, native, &s, &d);
    HandOverBatch();
    if (opaque) Sdl().SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
}

// A copy onto the software renderer's screen, blitted here after SDL's queued drawing.
bool SdlRenderer::CopyOnScreen(const SdlTexture& texture, const SoftwareBlitter::Request& request) {
    if (!texture.readable()) return false;
    SDL_Surface* screen = SoftwareScreen();
    if (!screen || !SoftwareBlitter::Supports(*screen)) return false;
    std::optional<SDL_Rect> clip = ScreenClip();
    if (!clip) return false;
    if (clip->w <= 0 || clip->h <= 0) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (Sdl().RenderFlush(renderer_) != 0) return false;
    if (Sdl().LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(screen) && Sdl().LockSurface(screen) != 0) {
        Sdl().UnlockTexture(texture.get());
        return false;
    }
    SoftwareBlitter::Source source{static_cast<const uint32_t*>(pixels), pitch / 4, texture.width(), texture.height(),
                                   texture.redLow(), texture.id()};
    blitter_.Copy(*screen, *clip, source, request);
    if (SDL_MUSTLOCK(screen)) Sdl().UnlockSurface(screen);
    Sdl().UnlockTexture(texture.get());
    return true;
}

SDL_Surface* SdlRenderer::SoftwareScreen() const {
    if (!software_) return nullptr;
    if (offscreen_) return offscreen_;
    SDL_Window* window = Sdl().RenderGetWindow(renderer_);
    return window ? Sdl().GetWindowSurface(window) : nullptr;  // the surface SDL's software renderer draws to
}

std::optional<SDL_Rect> SdlRenderer::ScreenClip() const {
    if (Sdl().GetRenderTarget(renderer_)) return std::nullopt;
    float scaleX = 0, scaleY = 0;
    Sdl().RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect view{};
    Sdl().RenderGetViewport(renderer_, &view);
    if (scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0) return std::nullopt;
    SDL_Rect clip = view;
    if (Sdl().RenderIsClipEnabled(renderer_)) {
        SDL_Rect set{};
        Sdl().RenderGetClipRect(renderer_, &set);
        if (!Sdl().IntersectRect(&view, &set, &clip)) return SDL_Rect{0, 0, 0, 0};
    }
    return clip;
}

// SDL tests every pixel of each triangle's bounding box; the rasteriser fills row spans. It
// draws after SDL's queued drawing, on the screen only (a target texture's pixels are SDL's own).
bool SdlRenderer::FillOnScreen(std::span<const Vertex> vertices, bool blend) {
    SDL_Surface* screen = SoftwareScreen();
    if (!screen || !SoftwareRasterizer::Supports(*screen)) return false;
    std::optional<SDL_Rect> clip = ScreenClip();
    if (!clip) return false;
    if (clip->w <= 0 || clip->h <= 0) return true;
    if (Sdl().RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(screen) && Sdl().LockSurface(screen) != 0) return false;
    SoftwareRasterizer raster(*screen, *clip);
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) raster.Fill(vertices[i], vertices[i + 1], vertices[i + 2], blend);
    if (SDL_MUSTLOCK(screen)) Sdl().UnlockSurface(screen);
    return true;
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!Ready()) return;
    ApplyClear();
    bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.A8() == 255; });
    // Indexed triangles stay with SDL, which draws two sharing an edge of a rectangle as the rectangle.
    if (!texture && indices.empty() && FillOnScreen(vertices, !opaque)) return;
    scratch_.clear();
    for (const auto& v : vertices) {
        scratch_.push_back({{v.pos.x, v.pos.y}, {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()}, {v.uv.x, v.uv.y}});
    }
    SDL_Texture* native = Native(texture);
    if (texture && !native) return;  // an image that could not be decoded draws nothing
    if (native) {
        Sdl().SetTextureColorMod(native, 255, 255, 255);
        Sdl().SetTextureAlphaMod(native, 255);
    }
    if (native && software_ && SquareQuad(scratch_, indices)) {
        SplitAroundCentre(scratch_, quadIndices_);
        indices = quadIndices_;
    }
    // Untextured opaque triangles (the 3D pass) need no blending.
    opaque = opaque && !native;
    if (opaque) Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int failed = Sdl().RenderGeometry(renderer_, native, scratch_.data(), static_cast<int>(scratch_.size()),
                                    indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    if (opaque) Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    HandOverBatch();
    if (failed != 0 && !geometryRefused_) {
        // Once: a refusal usually repeats every frame.
        geometryRefused_ = true;
        Log::Error("DrawGeometry: SDL drew none of " + std::to_string(vertices.size()) +
                   " vertices: " + Sdl().GetError());
    }
}

void SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
    if (!Ready()) return;
    clipped_ = clip.has_value();
    if (!clip) {
        Sdl().RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip rectangle means "no clip" to SDL, so an empty area is kept one pixel off screen.
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w + 0.5f),
               static_cast<int>(clip->h + 0.5f)};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    Sdl().RenderSetClipRect(renderer_, &r);
}

std::shared_ptr<Texture> SdlRenderer::Wrap(SDL_Texture* texture, OpaqueMap opaque) {
    if (!texture) return nullptr;
    int w = 0, h = 0;
    Sdl().QueryTexture(texture, nullptr, nullptr, &w, &h);
    return std::make_shared<SdlTexture>(texture, w, h, ++textureCount_, alive_, std::move(opaque));
}

// On the software renderer a texture the blitter reads is streaming: SDL hands out its pixels.
int SdlRenderer::CopyAccess(Uint32 format) const {
    return software_ && SoftwareBlitter::Supports(format) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

SDL_Texture* SdlRenderer::Upload(SDL_Surface* surface) {
    Uint32 format = surface->format->format;
    if (CopyAccess(format) != SDL_TEXTUREACCESS_STREAMING) return Sdl().CreateTextureFromSurface(renderer_, surface);
    SDL_Texture* texture = Sdl().CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture && SDL_MUSTLOCK(surface) && Sdl().LockSurface(surface) != 0) {
        Sdl().DestroyTexture(texture);
        return Sdl().CreateTextureFromSurface(renderer_, surface);
    }
    if (texture) Sdl().UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    if (texture && SDL_MUSTLOCK(surface)) Sdl().UnlockSurface(surface);
    return texture;
}

// A PNG's size is in its header; other files, and PNGs whose header is unreadable, decode at once.
std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& file) {
    if (!*alive_) return nullptr;
    std::optional<glm::ivec2> size = PngSize(file);
    if (!size) {
        if (!Ready()) return nullptr;
        std::string error;
        auto decoded = Decode(file, error);
        return Wrap(decoded.texture, std::move(decoded.opaque));
    }
    return std::make_shared<SdlTexture>(size->x, size->y, ++textureCount_, alive_, [this, file, size = *size] {
        std::string error;
        auto decoded = Decode(file, error);
        if (!decoded.texture) {
            Log::Error("Image " + file + " cannot be decoded: " + error);
            return Checker(size);
        }
        if (SizeOf(decoded.texture) != size) {
            Log::Error("Image " + file + " is not the size its header gives");
            Sdl().DestroyTexture(decoded.texture);
            return Checker(size);
        }
        return decoded;
    });
}

// The magenta checker of a missing sprite, at the size an image's header gives, in place of an
// image that cannot be decoded. An image too large to stand in for draws nothing.
DecodedImage SdlRenderer::Checker(glm::ivec2 size) {
    constexpr int64_t kMaxPixels = 4096 * 4096;
    if (static_cast<int64_t>(size.x) * size.y > kMaxPixels) return {};
    std::vector<uint32_t> pixels = CheckerPixels(size.x, size.y);
    SurfacePtr checker(Sdl().CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!checker) return {};
    SDL_Texture* texture = Upload(checker.get());
    if (!texture) return {};
    return {texture, OpaqueMap(pixels.data(), size.x, size.y, size.x)};
}

DecodedImage SdlRenderer::Decode(const std::string& file, std::string& error) {
    const ImageLibrary* img = ImageLibrary::Shared(error);
    if (!img) return {};
    SurfacePtr loaded(img->Load(file.c_str()));
    SurfacePtr rgba(loaded ? Sdl().ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    SDL_Texture* texture = rgba ? Upload(rgba.get()) : nullptr;
    if (!texture) {
        error = Sdl().GetError();
        return {};
    }
    return {texture, OpaqueMap(static_cast<const uint32_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch / 4)};
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(int width, int height, const std::vector<uint32_t>& rgba) {
    if (!*alive_) return nullptr;
    if (!renderer_) {
        return Later(width, height,
                     [this, width, height, rgba] { return DecodedImage{MakeTexture(width, height, rgba), {}}; });
    }
    return Wrap(MakeTexture(width, height, rgba));
}

SDL_Texture* SdlRenderer::MakeTexture(int width, int height, const std::vector<uint32_t>& rgba) {
    if (!Ready()) return nullptr;
    SDL_Texture* t =
        Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, CopyAccess(SDL_PIXELFORMAT_RGBA32), width, height);
    if (t && rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Sdl().UpdateTexture(t, nullptr, rgba.data(), width * 4);
    }
    return t;
}

// Before the offscreen screen is made, a texture is made at its first use, which draws.
std::shared_ptr<Texture> SdlRenderer::Later(int width, int height, std::function<DecodedImage()> make) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_shared<SdlTexture>(width, height, ++textureCount_, alive_, std::move(make));
}

TextImage SdlRenderer::RenderText(const TextRequest& request) {
    if (!Ready()) return {};
    if (auto shown = texts_.Find(request)) return *shown;
    TextRasterizer::Result r = text_->Rasterize(request);
    TextImage image;
    image.lineCount = r.lineCount;
    image.lineHeight = r.lineHeight;
    if (r.surface) image.texture = Wrap(Upload(r.surface.get()));
    texts_.Keep(request, image);
    return image;
}

int SdlRenderer::TextWidth(const TextRequest& request) {
    if (!*alive_) return -1;
    if (auto shown = texts_.Find(request)) return shown->texture ? shown->texture->width() : -1;
    return text_->Width(request);
}

std::shared_ptr<Texture> SdlRenderer::CreateTarget(int width, int height) {
    if (!*alive_) return nullptr;
    if (!renderer_) {
        return Later(width, height, [this, width, height] { return DecodedImage{MakeTarget(width, height), {}}; });
    }
    return Wrap(MakeTarget(width, height));
}

SDL_Texture* SdlRenderer::MakeTarget(int width, int height) {
    if (!Ready()) return nullptr;
    return Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlRenderer::SetTarget(Texture* target) {
    if (!Ready()) return;
    ApplyClear();
    Sdl().SetRenderTarget(renderer_, Native(target));
}

void SdlRenderer::ClearTarget(Color color) {
    if (!Ready()) return;
    ApplyClear();
    Sdl().SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    Sdl().RenderClear(renderer_);
}

bool SdlRenderer::Screenshot(const std::string& file) {
    if (pixelsPersist_) return SavePixels(file);
    pendingShot_ = file;
    return true;
}

bool SdlRenderer::SavePixels(const std::string& file) {
    if (!Ready()) return false;
    ApplyClear();
    SDL_Texture* previous = Sdl().GetRenderTarget(renderer_);
    Sdl().SetRenderTarget(renderer_, nullptr);
    glm::ivec2 size = OutputSize();
    SurfacePtr shot(Sdl().CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    std::string error;
    const ImageLibrary* img = ImageLibrary::Shared(error);
    bool ok = img && shot &&
              Sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              img->SavePNG(shot.get(), file.c_str()) == 0;
    Sdl().SetRenderTarget(renderer_, previous);
    if (!ok) Log::Error("Screenshot " + file + " failed: " + (img ? Sdl().GetError() : error));
    return ok;
}

}  // namespace eng
