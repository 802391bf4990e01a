#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using glm::vec2;

struct Rgb {
    int r, g, b;
};

class SoftwareRenderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
        fs::create_directories(dir / "Atlas" / "UI");
        WriteGreenSprite(dir / "Atlas" / "UI" / "green.png");
        platform = eng::SdlPlatform::Create(true);
        ASSERT_NE(platform, nullptr);
        ui = eng::UISystem::Install(*runtime, platform->renderer(), dir.string());
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
    }
    void TearDown() override {
        runtime.reset();
        platform.reset();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    static void WriteGreenSprite(const fs::path& file) { WriteSprite(file, 8, 0, 255, 0); }
    // A square one-colour sprite.
    static void WriteSprite(const fs::path& file, int size, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }
    eng::Image* Panel(vec2 size, vec2 pos, eng::Color color) {
        auto* o = eng::GameObject::Create("panel", canvas);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        auto* img = o->AddComponent<eng::Image>();
        img->color = color;
        return img;
    }
    // Draws a frame and reads its screenshot back as ARGB8888; nullptr when it failed.
    SDL_Surface* Shot(const std::string& name) {
        Frames(1);
        return ShotOfDrawn(name);
    }
    // The screenshot of what was drawn so far, as ARGB8888; nullptr when it failed.
    SDL_Surface* ShotOfDrawn(const std::string& name) {
        fs::path file = dir / name;
        if (!platform->renderer()->Screenshot(file.string())) return nullptr;
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (!raw) return nullptr;
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return shot;
    }
    // Reads the screenshot back; pixel coordinates from the top-left.
    Rgb At(SDL_Surface* s, int x, int y) {
        Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return {r, g, b};
    }
    int Count(SDL_Surface* s, int x0, int y0, int x1, int y1, bool (*match)(Rgb)) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += match(At(s, x, y)) ? 1 : 0;
        }
        return n;
    }

    fs::path dir;
    std::unique_ptr<eng::SdlPlatform> platform;
    eng::UISystem* ui = nullptr;
    eng::GameObject* canvas = nullptr;
};

bool Red(Rgb c) { return c.r > 200 && c.g < 50 && c.b < 50; }
bool Blue(Rgb c) { return c.b > 200 && c.r < 50 && c.g < 50; }
bool Green(Rgb c) { return c.g > 200 && c.r < 50 && c.b < 50; }
bool Magenta(Rgb c) { return c.r > 200 && c.b > 200 && c.g < 50; }
bool Light(Rgb c) { return c.r > 128 && c.g > 128 && c.b > 128; }

TEST_F(SoftwareRenderTest, AScreenRendersOffscreenToAPngWithItsShapesInPlace) {
    Panel({750, 667}, {0, 333.5f}, {1, 0, 0, 1});    // top half red
    Panel({750, 667}, {0, -333.5f}, {0, 0, 1, 1});   // bottom half blue
    Panel({200, 200}, {0, 0}, eng::Color::White())->SetSprite(ui->sprites().Load("Atlas/UI/green"));
    Panel({100, 100}, {-250, 400}, eng::Color::White())->SetSprite(ui->sprites().LoadOrPlaceholder("Atlas/UI/none"));
    auto* timer = Panel({200, 200}, {200, -400}, {0, 1, 0, 1});
    timer->type = eng::Image::Type::Filled;
    timer->fillMethod = eng::Image::FillMethod::Radial360;
    timer->SetFillAmount(0.25f);  // clockwise from the bottom: the lower-left quarter
    auto* label = eng::GameObject::Create("label", canvas);
    label->AddComponent<eng::RectTransform>()->sizeDelta = {700, 80};
    label->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, -200});
    auto* text = label->AddComponent<eng::Text>();
    text->fontSize = 48;
    text->SetText("Hello <color=#ffffff>WORLD</color>");

    SDL_Surface* shot = Shot("shot.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 750);
    EXPECT_EQ(shot->h, 1334);

    EXPECT_GT(Count(shot, 300, 50, 450, 150, Red), 14000);
    EXPECT_GT(Count(shot, 300, 1200, 450, 1300, Blue), 14000);
    EXPECT_GT(Count(shot, 300, 592, 450, 742, Green), 22000);      // the sprite
    EXPECT_GT(Count(shot, 75, 217, 175, 317, Magenta), 4000);      // the placeholder checker
    EXPECT_GT(Count(shot, 480, 1082, 570, 1160, Green), 6000);     // the filled quarter ...
    EXPECT_EQ(Count(shot, 585, 972, 665, 1050, Green), 0);         // ... and not the opposite one
    int ink = Count(shot, 25, 827, 725, 907, Light);
    if (eng::FontLibrary().empty()) {
        EXPECT_EQ(ink, 0);
    } else {
        EXPECT_GT(ink, 500);  // the label's letters on the blue
    }
    SDL_FreeSurface(shot);
}

// Radial fills of a sprite, each checked on the quarter its sweep covers and the one it leaves.
TEST_F(SoftwareRenderTest, RadialFillsOfASpriteSweepFromTheirOriginInTheirDirection) {
    struct Case {
        int origin;  // 0 bottom, 1 right, 2 top, 3 left
        bool clockwise;
        float amount;
        vec2 filled, empty;  // quarter centres as signs on screen (x right, y down)
    };
    const Case cases[] = {
        {0, true, 0.25f, {-1, 1}, {1, -1}},   {0, false, 0.25f, {1, 1}, {-1, -1}},
        {2, true, 0.25f, {1, -1}, {-1, 1}},   {1, true, 0.5f, {1, 1}, {1, -1}},
        {3, true, 0.75f, {1, -1}, {-1, 1}},   {3, false, 0.5f, {-1, 1}, {-1, -1}},
    };
    auto sprite = ui->sprites().Load("Atlas/UI/green");
    std::vector<glm::ivec2> centres;
    for (size_t i = 0; i < std::size(cases); ++i) {
        vec2 at{-225.0f + 150 * static_cast<float>(i % 4), 450.0f - 250 * static_cast<float>(i / 4)};
        auto* image = Panel({120, 120}, at, eng::Color::White());
        image->SetSprite(sprite);
        image->type = eng::Image::Type::Filled;
        image->fillMethod = eng::Image::FillMethod::Radial360;
        image->fillOrigin = cases[i].origin;
        image->fillClockwise = cases[i].clockwise;
        image->SetFillAmount(cases[i].amount);
        centres.push_back({375 + static_cast<int>(at.x), 667 - static_cast<int>(at.y)});
    }
    Frames(1);
    fs::path file = dir / "radial.png";
    ASSERT_TRUE(platform->renderer()->Screenshot(file.string()));
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    auto quarter = [&](glm::ivec2 c, vec2 sign) {
        int x = c.x + (sign.x > 0 ? 5 : -55), y = c.y + (sign.y > 0 ? 5 : -55);
        return Count(shot, x, y, x + 50, y + 50, Green);
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(quarter(centres[i], cases[i].filled), 2500);
        EXPECT_EQ(quarter(centres[i], cases[i].empty), 0);
    }
    SDL_FreeSurface(shot);
}

// A sprite turned by a multiple of a quarter keeps its face: its top-left (green) and bottom-left
// (red) quarters land where the turn puts them, never mirrored (the labels of a wheel at rest).
TEST_F(SoftwareRenderTest, QuarterTurnedSpritesAreTurnedNotMirrored) {
    SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(halves, nullptr, SDL_MapRGBA(halves->format, 0, 0, 255, 255));
    SDL_Rect left{0, 0, 4, 8};
    SDL_FillRect(halves, &left, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
    SDL_Rect corner{0, 0, 4, 4};  // the top-left quarter is green, so a flip in either axis shows
    SDL_FillRect(halves, &corner, SDL_MapRGBA(halves->format, 0, 255, 0, 255));
    IMG_SavePNG(halves, (dir / "Atlas" / "UI" / "halves.png").string().c_str());
    SDL_FreeSurface(halves);
    struct Case {
        float degrees;  // counter-clockwise, as the interface turns
        vec2 red, green;  // where the left quarters land, as signs on screen (x right, y down)
    };
    const Case cases[] = {
        {0, {-1, 1}, {-1, -1}},  {90, {1, 1}, {-1, 1}},   {180, {1, -1}, {1, 1}},
        {-90, {-1, -1}, {1, -1}}, {270, {-1, -1}, {1, -1}}, {-270, {1, 1}, {-1, 1}},
    };
    auto sprite = ui->sprites().Load("Atlas/UI/halves");
    std::vector<glm::ivec2> centres;
    for (size_t i = 0; i < std::size(cases); ++i) {
        vec2 at{-225.0f + 150 * static_cast<float>(i % 4), 450.0f - 250 * static_cast<float>(i / 4)};
        auto* image = Panel({120, 120}, at, eng::Color::White());
        image->SetSprite(sprite);
        image->gameObject()->transform().SetLocalEulerAngles({0, 0, cases[i].degrees});
        centres.push_back({375 + static_cast<int>(at.x), 667 - static_cast<int>(at.y)});
    }
    SDL_Surface* shot = Shot("turned.png");
    ASSERT_NE(shot, nullptr);
    auto probe = [&](glm::ivec2 c, vec2 sign, bool (*match)(Rgb)) {
        int x = c.x + static_cast<int>(sign.x * 30) - 10, y = c.y + static_cast<int>(sign.y * 30) - 10;
        return Count(shot, x, y, x + 20, y + 20, match);
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("turned by " + std::to_string(cases[i].degrees));
        EXPECT_EQ(probe(centres[i], cases[i].green, Green), 400);
        EXPECT_EQ(probe(centres[i], cases[i].red, Red), 400);
    }
    SDL_FreeSurface(shot);
}

// A sliced sprite whose borders meet (a progress track as tall as its two caps) stretched
// taller or wider than the sprite fills its middle from the seam, leaving no band of what is behind.
TEST_F(SoftwareRenderTest, SlicedSpritesWhoseBordersMeetFillTheirMiddle) {
    WriteSprite(dir / "Atlas" / "UI" / "capsule.png", 8, 255, 0, 0);
    std::ofstream(dir / "Atlas" / "UI" / "capsule.json") << R"({"border": [4, 4, 4, 4]})";
    Panel({750, 1334}, {0, 0}, {0, 0, 1, 1});
    auto* track = Panel({400, 60}, {0, 0}, eng::Color::White());
    track->SetSprite(ui->sprites().Load("Atlas/UI/capsule"));
    track->type = eng::Image::Type::Sliced;
    SDL_Surface* shot = Shot("sliced.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(Count(shot, 185, 647, 565, 687, Red), 380 * 40);
    EXPECT_EQ(Count(shot, 185, 647, 565, 687, Blue), 0);
    SDL_FreeSurface(shot);
}

// A window's dimming mask: a white sprite stretched past the screen and tinted dims what is
// under it by its alpha, everywhere on screen.
TEST_F(SoftwareRenderTest, AStretchedWhiteSpriteDimsByItsTint) {
    WriteSprite(dir / "Atlas" / "UI" / "white.png", 4, 255, 255, 255);
    Panel({750, 1334}, {0, 0}, {1, 0, 0, 1});
    Panel({2250, 4002}, {0, 0}, {0, 0.5f, 0, 0.6f})->SetSprite(ui->sprites().Load("Atlas/UI/white"));
    SDL_Surface* shot = Shot("dim.png");
    ASSERT_NE(shot, nullptr);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{375, 667}, std::pair{749, 1333}}) {
        Rgb c = At(shot, x, y);
        EXPECT_NEAR(c.r, 102, 2) << x << "," << y;  // red at 40 %
        EXPECT_NEAR(c.g, 77, 2) << x << "," << y;   // with the tint's half green at 60 %
        EXPECT_EQ(c.b, 0);
    }
    SDL_FreeSurface(shot);
}

TEST_F(SoftwareRenderTest, MasksClipAndRenderTargetsShowThroughRawImages) {
    auto* view = Panel({200, 200}, {0, 0}, {0, 0, 1, 1});
    view->gameObject()->AddComponent<eng::RectMask2D>();
    auto* inner = eng::GameObject::Create("inner", view->gameObject());
    inner->AddComponent<eng::RectTransform>()->sizeDelta = {600, 100};  // sticks out on both sides
    inner->AddComponent<eng::Image>()->color = {1, 0, 0, 1};

    auto& renderer = *platform->renderer();
    auto target = renderer.CreateTarget(16, 16);
    ASSERT_TRUE(target);
    renderer.SetTarget(target.get());
    renderer.DrawTexture(nullptr, {}, {0, 0, 16, 16}, {0, 1, 0, 1});
    renderer.SetTarget(nullptr);
    auto* rawObject = eng::GameObject::Create("raw", canvas);
    rawObject->AddComponent<eng::RectTransform>()->sizeDelta = {100, 100};
    rawObject->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, 400});
    rawObject->AddComponent<eng::RawImage>()->texture = target;

    Frames(1);
    fs::path file = dir / "clip.png";
    ASSERT_TRUE(renderer.Screenshot(file.string()));
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    EXPECT_GT(Count(shot, 280, 620, 470, 710, Red), 15000);  // inside the view
    EXPECT_EQ(Count(shot, 0, 600, 270, 730, Red), 0);        // cut off outside it
    EXPECT_EQ(Count(shot, 480, 600, 750, 730, Red), 0);
    EXPECT_GT(Count(shot, 330, 220, 420, 310, Green), 7000);  // the render target's content
    SDL_FreeSurface(shot);
}

// A stretched copy of a one-colour image is drawn as a fill: it must cover the same pixels
// with the same tinted colour as the copy would, and nothing where the copy draws nothing.
TEST_F(SoftwareRenderTest, OneColourImagesCopyAsTheirTintedColour) {
    auto& renderer = *platform->renderer();
    auto green = renderer.LoadTexture((dir / "Atlas" / "UI" / "green.png").string());
    ASSERT_TRUE(green);
    struct Case {
        eng::PixelRect dst;
        eng::Color tint;
        Rgb expected;
        int covered;  // pixels of the expected colour
    } cases[] = {
        {{10.7f, 20.3f, 30.9f, 12.8f}, eng::Color::White(), {0, 255, 0}, 30 * 12},
        {{100, 100, 50, 40}, eng::Color::Rgba8(128, 64, 255), {0, 64, 0}, 50 * 40},
        {{200, 200, 40.f, 0.6f}, eng::Color::White(), {0, 255, 0}, 0},  // thinner than a pixel
        {{300, 300, 20, 20}, eng::Color::White().WithAlpha(128 / 255.f), {0, 128, 0}, 20 * 20},  // blended over black
    };
    renderer.BeginFrame(eng::Color::Black());
    for (auto& c : cases) renderer.DrawTexture(green.get(), {0, 0, 8, 8}, c.dst, c.tint);
    fs::path file = dir / "fill.png";
    ASSERT_TRUE(renderer.Screenshot(file.string()));
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    for (auto& c : cases) {
        int x0 = static_cast<int>(c.dst.x), y0 = static_cast<int>(c.dst.y), covered = 0;
        for (int y = y0 - 2; y < y0 + static_cast<int>(c.dst.h) + 3; ++y)
            for (int x = x0 - 2; x < x0 + static_cast<int>(c.dst.w) + 3; ++x) {
                Rgb p = At(shot, x, y);
                covered += p.r == c.expected.r && p.g == c.expected.g && p.b == c.expected.b;
            }
        EXPECT_EQ(covered, c.covered) << c.dst.x << "," << c.dst.y;
    }
    SDL_FreeSurface(shot);
}

// An image decodes when first drawn: one whose header reads but whose pixels do not keeps its
// size, shows the missing sprite's magenta checker, and says so once.
TEST_F(SoftwareRenderTest, AnImageThatCannotBeDecodedShowsTheCheckerAndSaysSoOnce) {
    fs::path file = dir / "Atlas" / "UI" / "cut.png";
    WriteSprite(file, 16, 255, 0, 0);
    fs::resize_file(file, 40);  // the header and the start of the pixels
    auto& renderer = *platform->renderer();
    eng::LogCapture log;
    auto cut = renderer.LoadTexture(file.string());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width(), 16);
    EXPECT_EQ(cut->height(), 16);
    EXPECT_EQ(log.ErrorCount(), 0);
    renderer.BeginFrame(eng::Color::Black());
    renderer.DrawTexture(cut.get(), {0, 0, 16, 16}, {0, 0, 64, 64}, eng::Color::White());
    const eng::Vertex quad[] = {{{0, 0}, eng::Color::White(), {0, 0}}, {{64, 0}, eng::Color::White(), {1, 0}},
                                {{0, 64}, eng::Color::White(), {0, 1}}};
    renderer.DrawGeometry(cut.get(), quad, {});
    SDL_Surface* shot = ShotOfDrawn("cut_shot.png");
    ASSERT_NE(shot, nullptr);
    // Drawn at four times its size: 32-pixel magenta and black cells, never the image's red.
    auto magenta = [&](int x, int y) {
        Rgb p = At(shot, x, y);
        return p.r == 255 && p.g == 0 && p.b == 255;
    };
    EXPECT_TRUE(magenta(10, 10));
    EXPECT_TRUE(magenta(40, 40));
    EXPECT_FALSE(magenta(56, 16));
    EXPECT_FALSE(magenta(16, 56));
    EXPECT_EQ(Count(shot, 0, 0, 64, 64, [](Rgb c) { return c.r == 255 && c.g == 0 && c.b == 0; }), 0);
    SDL_FreeSurface(shot);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("cut.png"));
}

// Equal texts share one texture while a user holds it; a changed colour or size is its own.
TEST_F(SoftwareRenderTest, EqualTextsShareATextureWhileShown) {
    if (eng::FontLibrary().faceCount() == 0) GTEST_SKIP() << "no fonts";
    eng::SdlRenderer& renderer = *platform->renderer();
    auto request = [](eng::Color color, int size) {
        eng::TextRequest r;
        r.runs = {{"Upgrade", color}};
        r.pixelSize = size;
        return r;
    };
    eng::TextImage a = renderer.RenderText(request(eng::Color::White(), 24));
    ASSERT_TRUE(a.texture);
    EXPECT_EQ(renderer.RenderText(request(eng::Color::White(), 24)).texture, a.texture);
    EXPECT_NE(renderer.RenderText(request(eng::Color::Black(), 24)).texture, a.texture);
    EXPECT_NE(renderer.RenderText(request(eng::Color::White(), 30)).texture, a.texture);
    const int width = a.texture->width(), lines = a.lineCount;
    a = {};  // the last user lets go: the next request rasterises again
    eng::TextImage again = renderer.RenderText(request(eng::Color::White(), 24));
    ASSERT_TRUE(again.texture);
    EXPECT_EQ(again.texture->width(), width);
    EXPECT_EQ(again.lineCount, lines);
}

// The measured width is the width of the texture the same request rasterises, in every script
// and when lines wrap or break; an empty text has none.
TEST_F(SoftwareRenderTest, TextWidthIsTheRenderedWidth) {
    if (eng::FontLibrary().faceCount() == 0) GTEST_SKIP() << "no fonts";
    eng::SdlRenderer& renderer = *platform->renderer();
    struct Case {
        std::string text;
        int size, maxWidth;
    };
    const Case cases[] = {
        {"Upgrade", 24, 0},          {"Floor 12  x2.5", 31, 0},
        {"升级工厂", 24, 0},          {"Level 5 升级 ok", 19, 0},
        {"ยกระดับโรงงาน", 24, 0},    {"Nâng cấp nhà máy", 22, 0},
        {"one\ntwo three", 24, 0},   {"a long caption that wraps", 24, 120},
        {"鸡蛋工厂的第一层楼", 28, 90},
    };
    for (const Case& c : cases) {
        eng::TextRequest request;
        request.runs = {{c.text, eng::Color::White()}};
        request.pixelSize = c.size;
        request.maxWidth = c.maxWidth;
        int measured = renderer.TextWidth(request);  // before the texture exists
        eng::TextImage image = renderer.RenderText(request);
        ASSERT_TRUE(image.texture) << c.text;
        EXPECT_EQ(measured, image.texture->width()) << c.text;
        EXPECT_EQ(renderer.TextWidth(request), measured) << c.text;  // while it is shown
    }
    eng::TextRequest empty;
    empty.runs = {{"", eng::Color::White()}};
    EXPECT_EQ(renderer.TextWidth(empty), -1);
}

TEST(SdlPlatformTest, EventsReachTheInputAndTheHandlers) {
    // The dummy driver's windows need no display and load no GL driver.
    const char* previous = getenv("SDL_VIDEODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    eng::Runtime runtime;
    eng::Input* input = eng::Input::Install(runtime);
    auto platform = eng::SdlPlatform::Create(false);
    if (!platform) GTEST_SKIP() << "no SDL video driver here";
    std::vector<bool> focus;
    int closes = 0;
    platform->SetFocusHandler([&](bool f) { focus.push_back(f); });
    platform->SetCloseHandler([&] { ++closes; });
    glm::ivec2 size = platform->renderer()->OutputSize();
    glm::vec2 scale = platform->window().PixelScale();
    Uint32 windowId = SDL_GetWindowID(platform->window().window());

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 10;
    m.button.y = 20;
    SDL_PushEvent(&m);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    platform->PumpEvents();
    input->BeginFrame();
    platform.reset();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }

    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(input->GetPointerDown());
    EXPECT_TRUE(input->GetBackKeyDown());
    // Screen positions count from the bottom-left corner.
    EXPECT_FLOAT_EQ(input->pointerPosition().x, 10 * scale.x);
    EXPECT_FLOAT_EQ(input->pointerPosition().y, size.y - 20 * scale.y);
}

TEST(FontChainTest, EachScriptTakesAFontThatHasIt) {
    if (eng::FontLibrary().faceCount() < 4) {
        GTEST_SKIP() << "fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core are needed";
    }
    ASSERT_EQ(TTF_Init(), 0);
    {
        eng::FontLibrary fonts;
        EXPECT_EQ(fonts.FaceFor(U'A'), 0);
        EXPECT_EQ(fonts.FaceFor(U'Ж'), 0);
        EXPECT_EQ(fonts.FaceFor(U'ệ'), 0);
        EXPECT_EQ(fonts.FaceFor(U'ก'), 1);
        EXPECT_EQ(fonts.FaceFor(U'你'), 2);
        EXPECT_EQ(fonts.FaceFor(U'한'), 2);
        EXPECT_EQ(fonts.FaceFor(U'の'), 2);

        eng::TextRasterizer text(fonts);
        eng::TextRequest request;
        request.runs = {{"Xin chào สวัสดี 你好世界 Привет", eng::Color::White()}};
        request.pixelSize = 32;
        auto one = text.Rasterize(request);
        ASSERT_TRUE(one.surface);
        EXPECT_EQ(one.lineCount, 1);
        request.maxWidth = one.surface->w / 2;  // wrapping breaks between words and CJK characters
        auto wrapped = text.Rasterize(request);
        EXPECT_GE(wrapped.lineCount, 2);
        EXPECT_LE(wrapped.surface->w, request.maxWidth);
    }
    TTF_Quit();
}

// Fonts are read from their files' mapped bytes: they measure and draw as fonts read from the
// files, size by size.
TEST(FontChainTest, MappedFontsMeasureAsTheirFiles) {
    if (eng::FontLibrary().empty()) GTEST_SKIP() << "fonts-noto-core is needed";
    ASSERT_EQ(TTF_Init(), 0);
    {
        eng::FontLibrary fonts;
        const eng::FontLibrary::Face& face = fonts.face(0);
        for (int size : {12, 18, 26, 40}) {
            TTF_Font* mapped = fonts.Get(0, size);
            TTF_Font* file = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
            ASSERT_TRUE(mapped && file) << size;
            for (const char* text : {"Achievements", "LV 25", "62aj", "Xin chào Привет"}) {
                int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
                TTF_SizeUTF8(mapped, text, &w1, &h1);
                TTF_SizeUTF8(file, text, &w2, &h2);
                EXPECT_EQ(std::make_pair(w1, h1), std::make_pair(w2, h2)) << text << " at " << size;
            }
            eng::SurfacePtr a(TTF_RenderUTF8_Blended(mapped, "Egg 62aj", SDL_Color{255, 255, 255, 255}));
            eng::SurfacePtr b(TTF_RenderUTF8_Blended(file, "Egg 62aj", SDL_Color{255, 255, 255, 255}));
            ASSERT_TRUE(a && b);
            ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
            EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->h * a->pitch)), 0) << size;
            TTF_CloseFont(file);
        }
    }
    TTF_Quit();
}

// A font file that cannot be mapped is read from the file, tried once; one that is no font is an error line.
TEST(FontChainTest, AnUnmappableFontIsReadFromItsFile) {
    TempFolder dir;
    std::ofstream(dir.path() / "NotoSans-Regular.ttf").close();
    ASSERT_EQ(TTF_Init(), 0);
    {
        eng::LogCapture log;
        eng::FontLibrary fonts(std::vector<std::string>{dir.path().string()});
        ASSERT_EQ(fonts.faceCount(), 1);
        EXPECT_EQ(fonts.Get(0, 18), nullptr);
        EXPECT_TRUE(log.Contains("read from the file instead"));
        EXPECT_TRUE(log.Contains("cannot be opened"));
        EXPECT_EQ(fonts.Get(0, 20), nullptr);
        EXPECT_EQ(log.Count("read from the file instead"), 1) << "the mapping is tried once";
        eng::TextRasterizer text(fonts);
        eng::TextRequest request;
        request.runs = {{"hi", eng::Color::White()}};
        EXPECT_FALSE(text.Rasterize(request).surface);
    }
    TTF_Quit();
}

TEST(FontChainTest, MissingFontsAreReportedAndTextIsSkipped) {
    eng::LogCapture log;
    eng::FontLibrary fonts(std::vector<std::string>{"/nonexistent"});
    EXPECT_TRUE(fonts.empty());
    EXPECT_TRUE(log.Contains("Font NotoSans-Regular.ttf not found (package fonts-noto-core)"));
    EXPECT_TRUE(log.Contains("No font found"));
    eng::TextRasterizer text(fonts);
    eng::TextRequest request;
    request.runs = {{"hi", eng::Color::White()}};
    EXPECT_FALSE(text.Rasterize(request).surface);
}

}  // namespace
