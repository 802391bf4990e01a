/*
 * Exercises the 3D pass from scene objects down to the flat list of screen triangles it hands to a
 * renderer. Most checks build a small scene, run the pass through a triangle list and inspect the
 * vertices that come out; others count the calls that reach a null renderer, so no pixels are
 * needed. The list is reused between frames, which lets the later tests compare what meshes keep
 * with triangles made afresh. Vertex positions are in pixels with y growing downwards, the
 * opposite of the camera's own screen points.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/ModelLibrary.h"
#include "engine/render3d/Render3D.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "engine/render3d/TriangleList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "support/EngineFixture.h"

namespace {

const eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// Holds a scene with one camera at the origin looking along +z, and no light unless a test adds
// one. Tests that call Frame look at the triangles themselves; tests that go through screen look
// at the calls recorded by null.
class TrianglePassTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        null = std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334));
        // Install returns the renderer that the UI is meant to draw to, wrapped round null: a
        // BeginFrame on screen also draws the 3D scene, and the resulting calls can be read from
        // null.
        screen = eng::Render3D::Install(*runtime, null);
        pass = runtime->Get<eng::Render3D>();
        camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    }
    eng::MeshRenderer* Box(const char* name, glm::vec3 pos, glm::vec3 scale, eng::Color color) {
        auto* object = eng::GameObject::Create(name);
        object->transform().SetPosition(pos);
        object->transform().SetLocalScale(scale);
        return object->AddComponent<eng::MeshRenderer>("Box", color);
    }
    // Through one list, as the pass draws frame after frame: what meshes keep is used again.
    std::vector<eng::Vertex> Frame() {
        pass->BuildFrame(*camera, kept);
        std::vector<eng::Vertex> v;
        kept.Build(v);
        return v;
    }

    std::shared_ptr<eng::NullRenderer> null;
    std::shared_ptr<eng::Renderer> screen;
    eng::Render3D* pass = nullptr;
    eng::Camera* camera = nullptr;
    eng::TriangleList kept;
};

TEST_F(TrianglePassTest, NearerTrianglesComeLastWhateverTheOrderAdded) {
    // Added nearest first, so drawing in the order added would fail. The camera lies within the
    // width and height of both boxes, so their sides face away and each gives one face: 2 boxes *
    // 2 triangles * 3 vertices = 12.
    Box("near", {0, 0, 4}, {1, 1, 0.1f}, kGreen);
    Box("far", {0.3f, 0.3f, 8}, {3, 3, 0.1f}, kRed);
    auto v = Frame();
    ASSERT_EQ(v.size(), 12u);  // only the face towards the camera of each box
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[static_cast<size_t>(i)].color, kRed);
    for (int i = 6; i < 12; ++i) EXPECT_EQ(v[static_cast<size_t>(i)].color, kGreen);
}

// Many depths, some shared: farther first, and those at one depth in the order added.
TEST_F(TrianglePassTest, EqualDepthsKeepTheOrderAdded) {
    eng::TriangleList list;
    list.Begin(*camera, nullptr);
    std::vector<std::pair<float, int>> added;
    for (int i = 0; i < 600; ++i) {
        // 101 is prime, so i * 37 % 101 runs through 101 different depths before it repeats:
        // squares 0 and 101 both lie at z = 2. With 600 squares each depth is shared by five or
        // six of them.
        float z = 2 + static_cast<float>(i * 37 % 101) * 0.173f;
        added.push_back({z, i});
        // The colour carries the index, low byte in red and high byte in green: 599 becomes red
        // 87, green 2, and is read back as 87 + 256 * 2. The list has no light, so the colour
        // reaches the vertices unshaded.
        list.AddBillboard({0, 0, z}, 0.5f, eng::Color::Rgba8(static_cast<uint8_t>(i % 256), static_cast<uint8_t>(i / 256), 0));
    }
    // The expected order needs a stable sort too, since a plain one could swap squares of equal
    // depth.
    std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<eng::Vertex> v;
    list.Build(v);
    ASSERT_EQ(v.size(), added.size() * 6);  // two triangles a square
    for (size_t k = 0; k < added.size(); ++k) {
        // Six vertices belong to one square, so k * 6 is the first vertex of the k-th square
        // drawn.
        const eng::Color& c = v[k * 6].color;
        ASSERT_EQ(c.R8() + 256 * c.G8(), added[k].second) << "at " << k;
    }
}

TEST_F(TrianglePassTest, TrianglesCrossingTheNearPlaneAreCut) {
    // A long floor from behind the camera to far ahead, seen from above.
    camera->transform().SetPosition({0, 1, 0});
    // Centred at z = 5 and 20 long, the floor runs from z = -5 to 15, so its top crosses the near
    // plane.
    Box("floor", {0, 0, 5}, {4, 0.01f, 20}, kRed);
    auto v = Frame();
    ASSERT_FALSE(v.empty());
    for (const auto& vert : v) {
        EXPECT_TRUE(std::isfinite(vert.pos.x) && std::isfinite(vert.pos.y));
        // Looking level, the camera has its horizon at half the height, 1334 / 2 = 667, and larger
        // y is lower on the screen.
        EXPECT_GT(vert.pos.y, 667);  // below the horizon
    }
    // Wholly behind the camera, or beyond its far plane: nothing.
    camera->transform().SetEulerAngles({0, 180, 0});
    // Turned round at z = -20, the camera looks towards -z while the floor starts at z = -5,
    // behind it.
    camera->transform().SetPosition({0, 1, -20});
    EXPECT_TRUE(Frame().empty());
    camera->transform().SetEulerAngles({0, 0, 0});
    // Facing +z again, the nearest end of the floor is 55 ahead. Nothing is drawn until the far
    // plane moves out to 100, so this relies on the default far plane being nearer than 55.
    camera->transform().SetPosition({0, 0, -60});
    EXPECT_TRUE(Frame().empty());
    camera->farClipPlane = 100;
    EXPECT_FALSE(Frame().empty());
}

TEST_F(TrianglePassTest, CullingMaskAndInactiveObjectsHide) {
    auto* a = Box("a", {0, 0, 5}, glm::vec3(1), kRed);
    a->gameObject()->layer = eng::Prefab::LayerFromName("Ray");
    EXPECT_FALSE(Frame().empty());
    // Clears just the bit of this object's layer. The frame before it shows that the default mask
    // lets the layer through.
    camera->cullingMask = ~(1u << a->gameObject()->layer);
    EXPECT_TRUE(Frame().empty());
    // The mask is opened again first, so that the empty frame after it can come from the inactive
    // object alone.
    camera->cullingMask = ~0u;
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TrianglePassTest, LightShadesFacesByTheirAngle) {
    // The light shines along +z, from behind the camera, onto the face towards it.
    auto* lightObject = eng::GameObject::Create("Directional Light");
    auto* light = lightObject->AddComponent<eng::DirectionalLight>();
    light->ambient = {0.2f, 0.2f, 0.2f, 1};
    light->intensity = 1.0f;
    light->shading = eng::DirectionalLight::Shading::Flat;
    Box("box", {0, 0, 5}, glm::vec3(1), eng::Color{0.5f, 0.5f, 0.5f, 1});
    auto v = Frame();
    ASSERT_EQ(v.size(), 6u);
    // Face on, the light adds its whole intensity to the ambient part: 0.5 * (0.2 + 1.0) = 0.6.
    EXPECT_NEAR(v[0].color.r, 0.6f, 1e-4);
    // Turned round, it lights the back: the front gets the ambient part only.
    lightObject->transform().SetEulerAngles({0, 180, 0});
    v = Frame();
    // A face turned away from the light gets no negative share: 0.5 * 0.2 = 0.1.
    EXPECT_NEAR(v[0].color.r, 0.1f, 1e-4);
    // At 60 degrees, half.
    lightObject->transform().SetEulerAngles({0, 60, 0});
    // Lambert scales the light by the cosine of the angle, and cos(60) = 0.5, giving 0.5 * (0.2 +
    // 0.5) = 0.35.
    light->shading = eng::DirectionalLight::Shading::Lambert;
    v = Frame();
    EXPECT_NEAR(v[0].color.r, 0.5f * (0.2f + 0.5f), 1e-4);
}

TEST_F(TrianglePassTest, LayerDrawsTheSceneRightAfterTheClear) {
    Box("box", {0, 0, 5}, glm::vec3(1), kRed);
    screen->BeginFrame(eng::Color::Black());
    // The one call is the box's front face, two triangles, so the clear itself is not recorded as
    // a call.
    ASSERT_EQ(null->calls().size(), 1u);
    EXPECT_EQ(null->calls()[0].vertexCount, 6);
    screen->DrawTexture(nullptr, {}, {0, 0, 10, 10}, kGreen);  // the UI, over it
    EXPECT_EQ(null->calls().size(), 2u);
    // The runtime hands out the wrapping renderer and not null; code that asks for the renderer
    // therefore triggers the 3D pass with its clear.
    EXPECT_EQ(runtime->Get<eng::Renderer>(), screen.get());
}

TEST_F(TrianglePassTest, TargetCamerasDrawInTheFrameAndScreenCamerasAtTheClear) {
    Box("box", {0, 0, 5}, glm::vec3(1), kRed);
    Frames(1);
    EXPECT_TRUE(null->calls().empty());  // the screen camera waits for the UI's clear
    // From here the camera no longer depends on a BeginFrame of the screen: running a frame is
    // enough to fill its target.
    camera->targetTexture = null->CreateTarget(64, 64);
    camera->backgroundColor = kGreen;
    Frames(1);
    ASSERT_EQ(null->calls().size(), 2u);
    EXPECT_EQ(null->calls()[0].dst, (eng::PixelRect{0, 0, 64, 64}));  // its background
    EXPECT_EQ(null->calls()[1].vertexCount, 6);
    camera->SetEnabled(false);
    // BeginFrame drops the calls recorded so far. Without it the two from the target camera would
    // still be there and hide whether the disabled camera drew.
    screen->BeginFrame(eng::Color::Black());
    Frames(1);
    EXPECT_TRUE(null->calls().empty());
}

TEST_F(TrianglePassTest, TemplatesNameModelsAndColours) {
    eng::LogCapture log;
    auto tree = nlohmann::json::parse(R"({"name": "Hen", "components": [
        {"type": "MeshRenderer", "model": "Chicken", "color": [1, 0.5, 0.5]}],
      "children": [{"name": "Cam", "components": [{"type": "Camera", "fov": 35, "cullingMask": ["Default", "Ray"]}]},
                   {"name": "Odd", "components": [{"type": "MeshRenderer", "model": "Dragon", "color": "pink?"}]}]})");
    eng::GameObject* hen = eng::Prefab::Instantiate(tree);
    ASSERT_NE(hen, nullptr);
    auto* r = hen->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(r->mesh(), nullptr);
    EXPECT_GT(r->mesh()->triangleCount(), 50);
    // A template colour of three numbers gets an alpha of 1.
    EXPECT_EQ(r->color, (eng::Color{1, 0.5f, 0.5f, 1}));
    auto* cam = hen->Find("Cam")->GetComponent<eng::Camera>();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 35);
    // Layer names become bits of the mask; "Default" is layer 0, hence the plain 1u.
    EXPECT_EQ(cam->cullingMask, 1u | 1u << eng::Prefab::LayerFromName("Ray"));
    // An unknown model does not stop the template: the component is there, without a mesh, and the
    // bad model and colour are reported in the log.
    EXPECT_EQ(hen->Find("Odd")->GetComponent<eng::MeshRenderer>()->mesh(), nullptr);
    EXPECT_TRUE(log.Contains("no model \"Dragon\""));
    EXPECT_TRUE(log.Contains("bad \"color\""));
}

// A blend shape from the template moves the drawn vertices by its weight, and only the drawn ones.
TEST_F(TrianglePassTest, BlendShapeWeightsMoveTheDrawnMesh) {
    auto tree = nlohmann::json::parse(R"({"name": "milk", "position": [0, 0, 5], "components": [
        {"type": "SkinnedMeshRenderer", "model": "Box", "color": [1, 1, 1],
         "blendShapes": [{"name": "fill", "pivot": [0, -0.5, 0], "scale": [1, 3, 1]}, {"name": "up", "offset": [0, 1, 0]}]}]})");
    auto* milk = eng::Prefab::Instantiate(tree)->GetComponent<eng::SkinnedMeshRenderer>();
    ASSERT_NE(milk, nullptr);
    ASSERT_EQ(milk->blendShapeCount(), 2);
    auto top = [&] {
        float y = -1e9f;
        // Pixels grow downwards, so the sign is turned to make the largest value the highest point
        // on the screen.
        for (const eng::Vertex& v : Frame()) y = std::max(y, -v.pos.y);
        return y;
    };
    float still = top();
    glm::vec3 base = milk->mesh()->vertices[0].position;
    milk->SetBlendShapeWeight(0, 50);  // half way to three times as tall, from the bottom
    glm::vec3 half = milk->BlendedPosition(0);
    // Weight 50 goes half way from scale 1 to 3, which is 2. A vertex at y = 0.5 goes to -0.5 +
    // 1.0 * 2 = 1.5, while one on the pivot's height, -0.5, stays there.
    EXPECT_NEAR(half.y, -0.5f + (base.y + 0.5f) * 2.0f, 1e-5f);
    EXPECT_GT(top(), still);
    milk->SetBlendShapeWeight(0, 0);
    // The first shape is back at 0, so the offset is seen alone; weight 100 applies it whole.
    milk->SetBlendShapeWeight(1, 100);
    EXPECT_NEAR(milk->BlendedPosition(0).y, base.y + 1.0f, 1e-5f);
    milk->SetBlendShapeWeight(1, 0);
    EXPECT_FLOAT_EQ(top(), still);
    milk->SetBlendShapeWeight(7, 100);  // no such shape
    // An index past the last shape is ignored when set and reads as 0.
    EXPECT_FLOAT_EQ(milk->GetBlendShapeWeight(7), 0.0f);
    EXPECT_EQ(milk->mesh()->vertices[0].position, base);  // the shared mesh is untouched
}

TEST_F(TrianglePassTest, PrimitivesFaceOutwardsAndEveryModelBuilds) {
    for (const char* name : {"Box", "Sphere", "Cylinder", "Capsule", "Cone", "Chicken", "Cow", "Sheep", "Duck", "Egg",
                             "MilkBottle", "WoolBall", "Crate", "Car", "Floor", "Conveyor"}) {
        auto mesh = eng::ModelLibrary::Current().Get(name);
        ASSERT_NE(mesh, nullptr) << name;
        for (const auto& v : mesh->vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4) << name;
        glm::vec3 mid = (mesh->boundsMin() + mesh->boundsMax()) * 0.5f;
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            // The first corner speaks for its triangle: its normal must not point back towards the
            // middle of the bounds. The small negative limit leaves room for rounding.
            const auto& a = mesh->vertices[static_cast<size_t>(mesh->indices[t])];
            glm::vec3 n = a.normal;
            // Convex primitives: every face normal points away from the centre.
            if (std::string(name) == "Box" || std::string(name) == "Sphere" || std::string(name) == "Cylinder") {
                EXPECT_GT(glm::dot(n, a.position - mid), -1e-4) << name;
            }
        }
    }
}


// Whether a screen point lies inside any of the frame's triangles.
bool Covers(const std::vector<eng::Vertex>& v, glm::vec2 p) {
    // Cross product whose sign tells on which side of the line from a to b the point c lies.
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        float d0 = side(v[i].pos, v[i + 1].pos, p), d1 = side(v[i + 1].pos, v[i + 2].pos, p), d2 = side(v[i + 2].pos, v[i].pos, p);
        // Either winding is accepted, because all three signs need only agree, and a point on an
        // edge, where the product is 0, counts as covered.
        if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
    }
    return false;
}

// One ground triangle from behind the camera to far ahead, so wide that its corners cut at the
// near plane project tens of millions of pixels out: it still covers the bottom of the screen,
// with corners SDL's software renderer can fill.
TEST_F(TrianglePassTest, AHugeTriangleCutAtTheNearPlaneDraws) {
    auto mesh = std::make_shared<eng::Mesh>();
    const glm::vec3 up{0, 1, 0};
    mesh->vertices = {{{-3000, -1, -10}, up, kRed}, {{3000, -1, -10}, up, kRed}, {{0, -1, 100}, up, kRed}};
    mesh->indices = {0, 1, 2};
    // The mesh is handed to the renderer directly, under a name of its own, and does not come from
    // the model library.
    eng::GameObject::Create("ground")->AddComponent<eng::MeshRenderer>()->SetMesh(mesh, "ground");
    auto v = Frame();
    ASSERT_FALSE(v.empty());
    for (const auto& vert : v) {
        // Corners may lie outside the screen, but by no more than its longer side: x from -1334 to
        // 2084 and y from -1334 to 2668.
        EXPECT_GE(vert.pos.x, -1334.0f);
        EXPECT_LE(vert.pos.x, 750.0f + 1334.0f);
        EXPECT_GE(vert.pos.y, -1334.0f);
        EXPECT_LE(vert.pos.y, 2 * 1334.0f);
    }
    for (glm::vec2 p : {glm::vec2{375, 1300}, glm::vec2{5, 1330}, glm::vec2{745, 700}}) EXPECT_TRUE(Covers(v, p)) << p.x << "," << p.y;
    EXPECT_FALSE(Covers(v, {375, 600}));  // above the horizon

    // The vertices are now really filled in, on a surface as large as the null renderer's screen
    // so that they need no scaling.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    std::vector<SDL_Vertex> native;
    for (const auto& vert : v) native.push_back({{vert.pos.x, vert.pos.y}, {255, 0, 0, 255}, {0, 0}});
    EXPECT_EQ(SDL_RenderGeometry(sdl, nullptr, native.data(), static_cast<int>(native.size()), nullptr, 0), 0);
    // SDL may queue the geometry; the flush makes sure it has been drawn before the surface's
    // memory is read.
    SDL_RenderFlush(sdl);
    // The pitch is in bytes and a pixel takes 4, so pitch / 4 is the length of a row. This is the
    // point (375, 1300) that Covers was asked about.
    uint32_t pixel = static_cast<uint32_t*>(surface->pixels)[1300 * (surface->pitch / 4) + 375];
    EXPECT_EQ(pixel, 0xffff0000u);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace

// A mesh is left out only when its box lies wholly past one edge of the view.
TEST_F(TrianglePassTest, OnlyMeshesWhollyOutOfViewAreLeftOut) {
    struct Case {
        const char* what;
        glm::vec3 pos, scale;
        bool drawn;
    };
    const Case cases[] = {
        {"past the right edge", {30, 0, 10}, {1, 1, 1}, false},
        {"above the top edge", {0, 30, 10}, {1, 1, 1}, false},
        {"behind the camera", {0, 0, -10}, {1, 1, 1}, false},
        {"across the right edge", {3, 0, 10}, {2, 1, 1}, true},
        {"a plank whose corners are all off screen", {0, 0, 10}, {200, 0.5f, 0.5f}, true},
        {"from behind the camera to far ahead", {0, -2, 20}, {2, 1, 60}, true},
    };
    for (const Case& c : cases) {
        auto* box = Box(c.what, c.pos, c.scale, kRed);
        EXPECT_EQ(!Frame().empty(), c.drawn) << c.what;
        // Switched off so that the next case sees its own box alone.
        box->gameObject()->SetActive(false);
    }
}

namespace {

bool SameVertices(const std::vector<eng::Vertex>& a, const std::vector<eng::Vertex>& b) {
    // Compares the bytes, so even a difference in the last bit of a float shows. The sizes are
    // compared first, which keeps memcmp within both arrays.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(eng::Vertex)) == 0;
}

}  // namespace

// What the pass kept of a mesh from the last frame is never drawn once anything it was made
// from changed: the next frame is the one made afresh, bit for bit.
TEST_F(TrianglePassTest, AnyChangeIsDrawnTheNextFrame) {
    auto* lightObject = eng::GameObject::Create("Directional Light");
    auto* light = lightObject->AddComponent<eng::DirectionalLight>();
    lightObject->transform().SetEulerAngles({30, 20, 0});
    auto* parent = eng::GameObject::Create("shelf");
    auto* a = Box("a", {0.5f, 0, 6}, glm::vec3(1), kRed);
    auto* b = Box("b", {-1, 0.5f, 8}, glm::vec3(1.5f), kGreen);
    // With b under the shelf, moving the parent changes where b is drawn without touching b's own
    // local values.
    b->gameObject()->SetParent(parent);
    b->gameObject()->transform().SetLocalEulerAngles({10, 40, 0});
    // The same meshes through lists that keep nothing.
    auto fresh = [&] {
        eng::TriangleList list;
        // A light that is off is passed as no light, which is what the pass must do as well for
        // the results to match.
        list.Begin(*camera, light->isActiveAndEnabled() ? light : nullptr);
        // The order is the one in which the boxes were created, so that triangles at equal depth
        // come out in the same order as in the pass.
        for (eng::MeshRenderer* r : {a, b}) {
            if (r->isActiveAndEnabled()) list.AddMesh(*r->mesh(), r->transform().LocalToWorld(), r->color);
        }
        std::vector<eng::Vertex> v;
        list.Build(v);
        return v;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up: each case starts from the scene the one before it left. So "object moved
    // back" needs the move out of view before it, and the "on again" cases need their "off". Mind
    // this when adding or moving a case.
    const Case cases[] = {
        {"object moved", [&] { a->transform().SetPosition({0.2f, -0.3f, 6}); }},
        {"object turned", [&] { a->transform().SetLocalEulerAngles({0, 35, 0}); }},
        {"object scaled", [&] { a->transform().SetLocalScale({1.2f, 0.8f, 1}); }},
        {"object moved out of view", [&] { a->transform().SetPosition({40, 0, 6}); }},
        {"object moved back", [&] { a->transform().SetPosition({0.4f, 0.2f, 6}); }},
        {"parent moved", [&] { parent->transform().SetPosition({0.5f, 0, 1}); }},
        {"tint", [&] { b->color = kRed; }},
        {"model", [&] { a->SetModel("Sphere"); }},
        {"camera moved", [&] { camera->transform().SetPosition({0, 0.4f, 0.5f}); }},
        {"camera turned", [&] { camera->transform().SetEulerAngles({5, -4, 0}); }},
        {"field of view", [&] { camera->fieldOfView = 45; }},
        {"far plane", [&] { camera->farClipPlane = 7.5f; }},
        {"light colour", [&] { light->color = {0.7f, 0.8f, 0.6f, 1}; }},
        {"ambient", [&] { light->ambient = {0.3f, 0.3f, 0.4f, 1}; }},
        {"intensity", [&] { light->intensity = 0.9f; }},
        {"light turned", [&] { lightObject->transform().SetEulerAngles({60, -30, 0}); }},
        {"shading", [&] { light->shading = eng::DirectionalLight::Shading::Flat; }},
        {"light off", [&] { light->SetEnabled(false); }},
        {"light on again", [&] { light->SetEnabled(true); }},
        {"object off", [&] { a->gameObject()->SetActive(false); }},
        {"object on again", [&] { a->gameObject()->SetActive(true); }},
    };
    auto before = Frame();
    ASSERT_TRUE(SameVertices(before, fresh()));
    for (const Case& c : cases) {
        c.change();
        auto now = Frame();
        // Guards the next check: if a change left the picture as it was, stale triangles would
        // pass unnoticed.
        EXPECT_FALSE(SameVertices(now, before)) << c.what << ": the change shows";
        EXPECT_TRUE(SameVertices(now, fresh())) << c.what;
        // A further frame with nothing changed must give the same vertices from whatever was kept.
        EXPECT_TRUE(SameVertices(Frame(), now)) << c.what << ", held still";
        before = now;
    }
}

// A mesh first met out of view has lit none of its vertices: moved into view, it is lit then.
TEST_F(TrianglePassTest, AMeshFirstMetOutOfViewIsLitWhenItMovesIn) {
    auto* light = eng::GameObject::Create("Directional Light")->AddComponent<eng::DirectionalLight>();
    light->transform().SetEulerAngles({30, 20, 0});
    auto* box = Box("box", {30, 0, 6}, glm::vec3(1), kRed);
    // This frame is needed although it draws nothing: through it the list meets the mesh while it
    // is out of view.
    EXPECT_TRUE(Frame().empty());
    box->transform().SetPosition({0.5f, 0, 6});
    eng::TriangleList list;
    list.Begin(*camera, light);
    list.AddMesh(*box->mesh(), box->transform().LocalToWorld(), box->color);
    std::vector<eng::Vertex> fresh;
    list.Build(fresh);
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(SameVertices(Frame(), fresh));
}

// Cameras and drawables found before are looked up again as the scene changes.
TEST_F(TrianglePassTest, CamerasAndMeshesComingAndGoingAreSeenNextFrame) {
    // Counts the vertices of one screen frame. BeginFrame starts the recorded calls anew, so
    // counts do not add up from one use to the next; each of the two boxes accounts for 6.
    auto drawn = [&] {
        screen->BeginFrame(eng::Color::Black());
        int vertices = 0;
        for (const auto& call : null->calls()) vertices += call.vertexCount;
        return vertices;
    };
    Box("box", {0, 0, 5}, glm::vec3(1), kRed);
    EXPECT_EQ(drawn(), 6);
    auto* second = Box("second", {2, 0, 5}, glm::vec3(1), kGreen);
    EXPECT_EQ(drawn(), 12);
    second->SetEnabled(false);
    EXPECT_EQ(drawn(), 6);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(drawn(), 0);
    auto* other = eng::GameObject::Create("Other")->AddComponent<eng::Camera>();
    EXPECT_EQ(drawn(), 6);
    eng::GameObject::Destroy(other->gameObject());
    Frames(1);
    EXPECT_EQ(drawn(), 0);
    camera->gameObject()->SetActive(true);
    second->SetEnabled(true);
    // Reaching 12 takes both the camera and the second box being noticed again after they were
    // switched on.
    EXPECT_EQ(drawn(), 12);
}

// A renderer drawn twice into one list, at two places, gives both: the second does not remake
// the triangles the list already holds of the first.
TEST_F(TrianglePassTest, ARendererDrawnTwiceIntoOneListGivesBoth) {
    auto* box = Box("box", {0, 0, 0}, glm::vec3(1), kRed);
    const glm::mat4 left = glm::translate(glm::mat4(1.0f), {-1, 0, 6});
    const glm::mat4 right = glm::translate(glm::mat4(1.0f), {1, 0.5f, 5});
    auto built = [&](bool cached) {
        eng::TriangleList list;
        list.Begin(*camera, nullptr);
        // The first place comes back after the second, so whatever the renderer keeps for one
        // matrix is asked for again after being used with another. The box's own transform plays
        // no part, as the matrices are passed in.
        for (const glm::mat4& m : {left, right, left}) {
            if (cached) {
                box->Draw3D(list, m);
            } else {
                list.AddMesh(*box->mesh(), m, box->color);
            }
        }
        std::vector<eng::Vertex> v;
        list.Build(v);
        return v;
    };
    auto expected = built(false);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(SameVertices(built(true), expected));
    // The list is new here but the renderer is the same, so this run starts with what the run
    // before left in it.
    EXPECT_TRUE(SameVertices(built(true), expected));
}
