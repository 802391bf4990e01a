#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "support/EngineFixture.h"

namespace {

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        physics = eng::Physics::Install(*runtime);
        ray = eng::Prefab::LayerFromName("Ray");
    }
    template <typename T = eng::BoxCollider>
    T* Shape(const char* name, glm::vec3 pos, int layer = 0, const char* tag = "") {
        auto* object = eng::GameObject::Create(name);
        object->transform().SetPosition(pos);
        object->layer = layer;
        object->tag = tag;
        return object->AddComponent<T>();
    }

    eng::Physics* physics = nullptr;
    int ray = 0;
};

TEST_F(PhysicsTest, RayHitsTheNearestColliderOnTheAskedLayersOnly) {
    Shape("default", {0, 0, 3});
    auto* nearRay = Shape("near", {0, 0, 6}, ray, "Floor");
    Shape<eng::SphereCollider>("farRay", {0, 0, 9}, ray);
    auto* hidden = Shape("hidden", {0, 0, 5}, ray);
    hidden->gameObject()->SetActive(false);
    auto* off = Shape("off", {0, 0, 4.5f}, ray);
    off->SetEnabled(false);

    eng::Ray r{{0, 0, 0}, {0, 0, 1}};
    auto hit = physics->Raycast(r, 50, eng::Physics::LayerMask({"Ray"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearRay);
    EXPECT_EQ(hit->gameObject()->name(), "near");
    EXPECT_EQ(hit->tag(), "Floor");
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4);
    EXPECT_NEAR(hit->point.z, 5.5f, 1e-4);

    // Every layer: the default box first; too short: nothing.
    EXPECT_EQ(physics->Raycast(r, 50)->gameObject()->name(), "default");
    EXPECT_FALSE(physics->Raycast(r, 5.0f, eng::Physics::LayerMask({"Ray"})));
    // Behind the ray's start, nothing.
    EXPECT_FALSE(physics->Raycast({{0, 0, 20}, {0, 0, 1}}, 50));

    nearRay->gameObject()->SetActive(false);
    hit = physics->Raycast(r, 50, eng::Physics::LayerMask({"Ray"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "farRay");
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4);
}

TEST_F(PhysicsTest, CastsFollowRotationAndScale) {
    auto* box = Shape("box", {0, 0, 10});
    box->transform().SetEulerAngles({0, 45, 0});
    box->transform().SetLocalScale({2, 2, 2});
    auto hit = physics->Raycast({{0, 0, 0}, {0, 0, 1}}, 50);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-3);  // a corner of the turned box
    auto* ball = Shape<eng::SphereCollider>("ball", {5, 0, 0});
    ball->transform().SetLocalScale(glm::vec3(4));
    EXPECT_NEAR(physics->Linecast({0, 0, 0}, {10, 0, 0})->distance, 3.0f, 1e-4);
    EXPECT_FALSE(physics->Linecast({0, 0, 0}, {2.5f, 0, 0}));
}

// The bounds of a turned, scaled, off-centre box under a moved parent are exactly those of
// its eight corners through the product of the parent chain's translate, rotate and scale.
TEST_F(PhysicsTest, BoundsAreTheCornersThroughTheWorldMatrix) {
    auto local = [](const eng::Transform& t) {
        return glm::scale(glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()),
                          t.localScale());
    };
    auto* parent = eng::GameObject::Create("parent");
    parent->transform().SetLocalPosition({1.5f, -2, 7});
    parent->transform().SetEulerAngles({10, 30, -5});
    auto* box = Shape("box", {0, 0, 0});
    box->gameObject()->SetParent(parent, false);
    box->transform().SetLocalPosition({0.3f, 0.7f, -1.1f});
    box->transform().SetEulerAngles({0, 45, 20});
    box->transform().SetLocalScale({1.5f, 0.5f, 2});
    box->center = {0.1f, -0.2f, 0.3f};
    box->size = {1.2f, 0.3f, 3.4f};
    const glm::mat4 world = local(parent->transform()) * local(box->transform());
    eng::Bounds want{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner = box->center + box->size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        glm::vec3 w(world * glm::vec4(corner, 1.0f));
        want.min = glm::min(want.min, w);
        want.max = glm::max(want.max, w);
    }
    eng::Bounds got = box->WorldBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(got.min[axis], want.min[axis]) << axis;
        EXPECT_EQ(got.max[axis], want.max[axis]) << axis;
    }
}

// The bounds keep the very bits of the corners through the world matrix, signed zeros
// included: boxes turned and scaled at random, and boxes whose sides sit on zero, are mirrored,
// flat or far out.
TEST_F(PhysicsTest, BoundsKeepTheCornersBits) {
    struct Case {
        glm::vec3 position, degrees, scale, center, size;
    };
    std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}},
        {{-0.0f, 0, 0}, {0, 0, 0}, {1, 1, 1}, {-0.5f, 0.5f, -0.5f}, {1, 1, 1}},
        {{1, 2, 3}, {0, 180, 0}, {-1, 1, 1}, {-1, -2, 3}, {2, 0, 2}},
        {{0, 0, 0}, {90, 0, 0}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {{3e30f, 0, -3e30f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
    };
    // Square to the axes with sides on zero, mirrored or not: where corners meet at zeros of either sign.
    for (int k = 0; k < 64; ++k) {
        auto sign = [k](int bit) { return k >> bit & 1 ? -1.0f : 1.0f; };
        const glm::vec3 zero(0.0f * sign(0), 0.0f * sign(1), 0.0f * sign(2));
        const glm::vec3 mirror(sign(3), sign(4), sign(5));
        for (float degrees : {0.0f, 90.0f, 180.0f}) {
            cases.push_back({zero, {0, degrees, 0}, mirror, glm::vec3(0.5f), glm::vec3(1)});
            cases.push_back({zero, {degrees, 0, 0}, mirror, {0, -0.5f, 0.5f}, {0, 1, 1}});
        }
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> any(-20, 20), angle(-180, 180), scale(0.05f, 4);
    for (int i = 0; i < 400; ++i) {
        cases.push_back({{any(random), any(random), any(random)}, {angle(random), angle(random), angle(random)},
                         {scale(random), scale(random), -scale(random)}, {any(random), any(random), any(random)},
                         {scale(random), scale(random), scale(random)}});
    }
    auto* box = Shape("box", {0, 0, 0});
    for (const Case& c : cases) {
        box->transform().SetPosition(c.position);
        box->transform().SetEulerAngles(c.degrees);
        box->transform().SetLocalScale(c.scale);
        box->center = c.center;
        box->size = c.size;
        const glm::mat4& world = box->transform().LocalToWorld();
        eng::Bounds want{glm::vec3(1e30f), glm::vec3(-1e30f)};
        for (int k = 0; k < 8; ++k) {
            glm::vec3 corner = c.center + c.size * 0.5f * glm::vec3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
            glm::vec3 w(world * glm::vec4(corner, 1.0f));
            want.min = glm::min(want.min, w);
            want.max = glm::max(want.max, w);
        }
        const eng::Bounds got = box->WorldBounds();
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << "at " << c.position.x << "," << c.position.y << "," << c.position.z << " turned " << c.degrees.x << ","
            << c.degrees.y << "," << c.degrees.z;
    }
}

// A box that only moves keeps its side terms and adds the new translation: the bounds keep the
// corners' bits through zeros of either sign, far-out places and a moving, turned parent.
TEST_F(PhysicsTest, MovedBoxesKeepTheCornersBits) {
    struct Turn {
        glm::vec3 degrees, scale, center, size;
    };
    const Turn turns[] = {
        {{0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}},
        {{0, 180, 0}, {-1, 1, 1}, {-1, -2, 3}, {2, 0, 2}},
        {{90, 0, 0}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {{12, -34, 56}, {0.3f, 1.7f, -2.9f}, {0.1f, -0.2f, 0.3f}, {1.2f, 0.3f, 3.4f}},
    };
    const glm::vec3 places[] = {{0, 0, 0},         {-0.0f, -0.0f, -0.0f}, {-0.5f, -0.5f, -0.5f}, {0.5f, -0.0f, -0.5f},
                                {1, 2, 3},         {3e30f, 0, -3e30f},    {-7.25f, 1e-3f, 1e-7f}, {0, 0, 0}};
    auto* parent = eng::GameObject::Create("parent");
    auto* box = Shape("box", {0, 0, 0});
    box->gameObject()->SetParent(parent, false);
    for (const Turn& turn : turns) {
        for (bool parentMoves : {false, true}) {
            SCOPED_TRACE(parentMoves ? "parent moves" : "box moves");
            parent->transform().SetLocalPosition({0, 0, 0});
            parent->transform().SetLocalEulerAngles(parentMoves ? glm::vec3(-20, 5, 90) : glm::vec3(0));
            box->transform().SetLocalPosition({0, 0, 0});
            box->transform().SetLocalEulerAngles(turn.degrees);
            box->transform().SetLocalScale(turn.scale);
            box->center = turn.center;
            box->size = turn.size;
            box->WorldBounds();
            const uint64_t columns = box->transform().world().columns;
            for (const glm::vec3& place : places) {
                (parentMoves ? parent : box->gameObject())->transform().SetLocalPosition(place);
                const glm::mat4& world = box->transform().LocalToWorld();
                eng::Bounds want{glm::vec3(1e30f), glm::vec3(-1e30f)};
                for (int k = 0; k < 8; ++k) {
                    glm::vec3 corner =
                        turn.center + turn.size * 0.5f * glm::vec3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
                    glm::vec3 w(world * glm::vec4(corner, 1.0f));
                    want.min = glm::min(want.min, w);
                    want.max = glm::max(want.max, w);
                }
                const eng::Bounds got = box->WorldBounds();
                EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << "at " << place.x << "," << place.y << "," << place.z;
                // Its own moves keep its columns; a parent's may flip the sign of a zero in them.
                if (!parentMoves) EXPECT_EQ(box->transform().world().columns, columns);
            }
        }
    }
}

TEST_F(PhysicsTest, TriggerEnterFiresOncePerEntry) {
    auto* trigger = Shape("Recycle", {0, 0, 0});
    trigger->isTrigger = true;
    std::vector<std::string> entered;
    trigger->onTriggerEnter = [&](eng::Collider& other) { entered.push_back(other.gameObject()->name()); };

    auto* egg = Shape<eng::SphereCollider>("egg", {0, 0, 3});
    egg->radius = 0.3f;
    auto* body = egg->gameObject()->AddComponent<eng::Rigidbody>();
    body->useGravity = false;
    body->velocity = {0, 0, -6};
    Shape("rail", {0.55f, 0, 0})->size = {0.2f, 1, 1};  // static and overlapping: never reported
    Seconds(1.0);  // passes through the trigger
    EXPECT_EQ(entered, std::vector<std::string>{"egg"});

    body->velocity = {0, 0, 6};  // back through it
    Seconds(1.0);
    EXPECT_EQ(entered.size(), 2u);

    // Switched off inside and on again: a new entry.
    body->velocity = glm::vec3(0);
    body->MovePosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(entered.size(), 3u);
    egg->SetEnabled(false);
    Frames(2);
    egg->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(entered.size(), 4u);
}

TEST_F(PhysicsTest, TriggerEntryNeedsTheBoxesToTouchOnEveryAxis) {
    auto* trigger = Shape("gate", {0, 0, 0});  // -0.5 to 0.5 on each axis
    trigger->isTrigger = true;
    int entries = 0;
    trigger->onTriggerEnter = [&](eng::Collider&) { ++entries; };
    const float apart = std::nextafter(1.0f, 2.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec3 at;
        bool enters;
    };
    std::vector<Case> cases = {{{0.5f, 0.5f, 0.5f}, true}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {1.0f, -1.0f}) {
            glm::vec3 touching(0.0f), off(0.0f), odd(0.0f);
            touching[axis] = side;
            off[axis] = side * apart;
            odd[axis] = nan;
            cases.push_back({touching, true});
            cases.push_back({off, false});
            if (side > 0) cases.push_back({odd, false});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.y << " " << c.at.z);
        auto* box = Shape("box", c.at);
        box->gameObject()->AddComponent<eng::Rigidbody>()->isKinematic = true;
        entries = 0;
        Frames(1);
        EXPECT_EQ(entries, c.enters ? 1 : 0);
        eng::GameObject::Destroy(box->gameObject());
        Frames(1);
    }
}

struct Hears : eng::Component, eng::TriggerListener {
    void OnTriggerEnter(eng::Collider& other) override { heard.push_back(other.gameObject()->name()); }
    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ListenersOnBothSidesHearAndAHandlerMaySwitchTheOtherOff) {
    auto* trigger = Shape("gate", {0, 0, 0});
    trigger->isTrigger = true;
    auto* gateEars = trigger->gameObject()->AddComponent<Hears>();
    trigger->onTriggerEnter = [](eng::Collider& other) { other.SetEnabled(false); };
    auto* box = Shape("box", {0, 0, 0});
    box->gameObject()->AddComponent<eng::Rigidbody>()->isKinematic = true;
    auto* boxEars = box->gameObject()->AddComponent<Hears>();
    Frames(1);
    EXPECT_EQ(gateEars->heard, std::vector<std::string>{"box"});
    EXPECT_TRUE(boxEars->heard.empty());  // switched off before its turn
    EXPECT_FALSE(box->enabled());
    Frames(3);
    EXPECT_EQ(gateEars->heard.size(), 1u);
}

TEST_F(PhysicsTest, FallingBodyFollowsGravityOverAFixedStep) {
    auto* object = eng::GameObject::Create("egg");
    object->transform().SetPosition({0, 10, 0});
    auto* body = object->AddComponent<eng::Rigidbody>();
    const double step = 0.02;
    const int n = 50;
    Frames(n, step);
    // Semi-implicit Euler: v_n = g n dt, y_n = y0 + g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(body->velocity.y, -9.81 * n * step, 1e-3);
    EXPECT_NEAR(body->position().y, 10 - 9.81 * step * step * n * (n + 1) / 2, 1e-3);
    EXPECT_NEAR(body->position().y, 10 - 0.5 * 9.81 * 1.0 * 1.0, 0.1);

    body->isKinematic = true;  // kinematic: left where it is
    glm::vec3 at = body->position();
    Frames(10, step);
    EXPECT_EQ(body->position(), at);
}

// Bodies move in 1/50 s steps whatever the frame time: a second of 1/60 s frames is fifty
// steps, and a frame shorter than a step moves nothing until the next completes it.
TEST_F(PhysicsTest, BodiesStepAtAFiftiethOfASecondWhateverTheFrameTime) {
    auto* object = eng::GameObject::Create("coin");
    object->transform().SetPosition({0, 10, 0});
    auto* body = object->AddComponent<eng::Rigidbody>();
    Frames(60, 1.0 / 60);
    const int n = 50;
    EXPECT_NEAR(body->velocity.y, -9.81 * n * 0.02, 1e-3);
    EXPECT_NEAR(body->position().y, 10 - 9.81 * 0.02 * 0.02 * n * (n + 1) / 2, 1e-3);

    glm::vec3 v = body->velocity;
    Frames(1, 0.01);
    EXPECT_EQ(body->velocity, v);
    Frames(1, 0.01);
    EXPECT_NEAR(body->velocity.y, v.y - 9.81 * 0.02, 1e-4);
}

// A frame longer than the game's longest (a stalled machine, a huge test step) takes a tenth
// of a second of steps and drops the rest, so the next frame steps as usual.
TEST_F(PhysicsTest, ALongFrameTakesAtMostATenthOfASecondOfSteps) {
    for (double frame : {1.0, 1e9}) {
        SCOPED_TRACE(frame);
        auto* object = eng::GameObject::Create("egg");
        object->transform().SetPosition({0, 1000, 0});
        auto* body = object->AddComponent<eng::Rigidbody>();
        Frames(1, frame);
        EXPECT_NEAR(body->velocity.y, -9.81 * 0.02 * eng::Physics::maxStepsPerFrame, 1e-4);
        Frames(1, eng::Physics::fixedStep);
        EXPECT_NEAR(body->velocity.y, -9.81 * 0.02 * (eng::Physics::maxStepsPerFrame + 1), 1e-4);
        eng::GameObject::Destroy(object);
        Frames(1, 0);
    }
}

TEST_F(PhysicsTest, BodyLandsOnTheBeltAndSlidesAlongIt) {
    auto* belt = Shape("belt", {0, 0, 0});
    belt->size = {1, 0.2f, 10};
    auto* egg = Shape<eng::SphereCollider>("egg", {0, 2, 4});
    egg->radius = 0.1f;
    auto* body = egg->gameObject()->AddComponent<eng::Rigidbody>();
    Seconds(1.5);
    EXPECT_NEAR(body->position().y, 0.2f, 0.02f);  // resting on the top face
    EXPECT_NEAR(body->velocity.y, 0, 0.2f);
    for (int i = 0; i < 60; ++i) {
        body->velocity.z = -1.75f;  // the belt's push, set every frame
        runtime->Frame(1.0 / 60);
    }
    EXPECT_NEAR(body->position().z, 4 - 1.75f, 0.05f);
    EXPECT_NEAR(body->position().y, 0.2f, 0.02f);
}

// A body at rest keeps the solids it picked near it; a solid that comes into its way later
// still pushes it: switched on, moved in, a body turned solid, and with the solid list
// renumbered by one that leaves in the same frame.
TEST_F(PhysicsTest, SolidsThatArriveBesideARestingBodyPushItOut) {
    struct Case {
        const char* name;
        bool kinematic;    // the wall is a body turned kinematic, else a plain collider
        bool startsOff;    // switched on when it arrives, else moved in from afar
        bool spareLeaves;  // a solid listed before the belt is switched off as it arrives
        bool bodyLeaves;   // the wall's switched-off body is destroyed as it arrives
    };
    const Case cases[] = {
        {"switched on", false, true, false, false},
        {"moved in", false, false, false, false},
        {"a moving body turned kinematic", true, false, false, false},
        {"switched on as another solid leaves", false, true, true, false},
        {"its switched-off body destroyed", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spare = Shape("spare", {20, 0, 0});
        auto* wall = Shape("wall", c.startsOff ? glm::vec3(0, 0.5f, 4.18f) : glm::vec3(10, 0.5f, 4.18f));
        wall->size = {1, 1, 0.2f};
        eng::Rigidbody* wallBody = nullptr;
        if (c.kinematic) {
            wallBody = wall->gameObject()->AddComponent<eng::Rigidbody>();
            wallBody->useGravity = false;
            // Switched off, it no longer moves, but the wall stays its collider until it is gone.
            if (c.bodyLeaves) wallBody->SetEnabled(false);
        }
        if (c.startsOff) wall->SetEnabled(false);
        auto* belt = Shape("belt", {0, 0, 0});
        belt->size = {1, 0.2f, 10};
        auto* egg = Shape<eng::SphereCollider>("egg", {0, 0.25f, 4});
        egg->radius = 0.1f;
        auto* body = egg->gameObject()->AddComponent<eng::Rigidbody>();
        Seconds(1);
        ASSERT_NEAR(body->position().y, 0.2f, 1e-3f);
        ASSERT_EQ(body->position().z, 4.0f);

        // The wall sinks 0.02 into the egg's front: in the next step the egg goes back by that
        // much, and stays at rest on the belt.
        if (c.startsOff) wall->SetEnabled(true);
        if (!c.startsOff) wall->transform().SetPosition({0, 0.5f, 4.18f});
        if (wallBody && c.bodyLeaves) wall->gameObject()->DestroyComponent(wallBody);
        if (wallBody && !c.bodyLeaves) wallBody->isKinematic = true;
        if (c.spareLeaves) spare->SetEnabled(false);
        Frames(1, eng::Physics::fixedStep);
        EXPECT_NEAR(body->position().z, 3.98f, 1e-4f);
        float lowest = body->position().y;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            lowest = std::min(lowest, body->position().y);
        }
        EXPECT_NEAR(lowest, 0.2f, 1e-3f);
        EXPECT_NEAR(body->position().z, 3.98f, 1e-4f);

        for (auto* o : {spare->gameObject(), wall->gameObject(), belt->gameObject(), egg->gameObject()})
            eng::GameObject::Destroy(o);
        Frames(1);
    }
}

// Walls that arrive in one step, listed out of their order along the belt, each push the egg
// they sink into and no other.
TEST_F(PhysicsTest, ArrivalsAlongTheBeltEachPushTheirOwnBody) {
    auto* belt = Shape("belt", {0, 0, 16});
    belt->size = {1, 0.2f, 40};
    std::vector<eng::Rigidbody*> eggs;
    for (int i = 0; i < 5; ++i) {
        auto* egg = Shape<eng::SphereCollider>("egg", {0, 0.25f, 8.0f * i});
        egg->radius = 0.1f;
        eggs.push_back(egg->gameObject()->AddComponent<eng::Rigidbody>());
    }
    std::vector<eng::BoxCollider*> walls;
    for (int i = 0; i < 3; ++i) {
        walls.push_back(Shape("wall", {10, 0.5f, 4.0f * i}));
        walls.back()->size = {1, 1, 0.2f};
    }
    Seconds(1);
    for (eng::Rigidbody* egg : eggs) ASSERT_NEAR(egg->position().y, 0.2f, 1e-3f);
    const int pushed[] = {4, 0, 2};  // the egg each wall comes in front of
    for (int i = 0; i < 3; ++i) walls[static_cast<size_t>(i)]->transform().SetPosition({0, 0.5f, 8.0f * pushed[i] + 0.18f});
    Frames(1, eng::Physics::fixedStep);
    for (int i = 0; i < 5; ++i) {
        const bool hit = i == 0 || i == 2 || i == 4;
        EXPECT_NEAR(eggs[static_cast<size_t>(i)]->position().z, 8.0f * i - (hit ? 0.02f : 0.0f), 1e-4f) << "egg " << i;
    }
}

// A long wall arrives with short ones spread along the belts; it starts far back along them,
// yet pushes the egg its far end sinks into.
TEST_F(PhysicsTest, ALongArrivalPushesTheBodyAtItsFarEnd) {
    for (float x : {0.0f, 3.0f}) Shape("belt", {x, 0, 16})->size = {1, 0.2f, 40};
    std::vector<eng::Rigidbody*> eggs;
    for (glm::vec3 at : {glm::vec3(0, 0.25f, 0), glm::vec3(0, 0.25f, 8), glm::vec3(0, 0.25f, 16), glm::vec3(3, 0.25f, 32)}) {
        auto* egg = Shape<eng::SphereCollider>("egg", at);
        egg->radius = 0.1f;
        eggs.push_back(egg->gameObject()->AddComponent<eng::Rigidbody>());
    }
    auto* first = Shape("wall", {10, 0.5f, 0});
    auto* third = Shape("wall", {10, 0.5f, 16});
    auto* longWall = Shape("long wall", {10, 0.5f, 17});
    first->size = third->size = {1, 1, 0.2f};
    longWall->size = {1, 1, 29.92f};
    Seconds(1);
    for (eng::Rigidbody* egg : eggs) ASSERT_NEAR(egg->position().y, 0.2f, 1e-3f);
    first->transform().SetPosition({0, 0.5f, 0.18f});
    third->transform().SetPosition({0, 0.5f, 16.18f});
    longWall->transform().SetPosition({3, 0.5f, 16.96f});  // from z 2 to 31.92: 0.02 into the last egg's back
    Frames(1, eng::Physics::fixedStep);
    const float expected[] = {-0.02f, 8.0f, 15.98f, 32.02f};
    for (size_t i = 0; i < eggs.size(); ++i) EXPECT_NEAR(eggs[i]->position().z, expected[i], 1e-4f) << "egg " << i;
}

// More bodies than a straight pass serves are given room in one step: each, from the first
// to the last, still finds the belt under it, whatever the belt's height.
TEST_F(PhysicsTest, ManyBodiesGivenRoomInOneStepEachLandOnTheirBelt) {
    const float centres[] = {0.0f, 0.5f, 1.2f};  // the belts' heights
    for (int b = 0; b < 3; ++b) {
        auto* belt = Shape("belt", {3.0f * b, centres[b], 0});
        belt->size = {1, 0.2f, 40};
    }
    std::vector<eng::Rigidbody*> eggs;
    for (int i = 0; i < 30; ++i) {
        auto* egg = Shape<eng::SphereCollider>("egg", {3.0f * (i % 3), centres[i % 3] + 0.3f, 1.3f * i - 19});
        egg->radius = 0.1f;
        eggs.push_back(egg->gameObject()->AddComponent<eng::Rigidbody>());
    }
    Seconds(1.5);
    for (int i = 0; i < 30; ++i) {
        EXPECT_NEAR(eggs[static_cast<size_t>(i)]->position().y, centres[i % 3] + 0.2f, 0.02f) << "egg " << i;
    }
}

TEST_F(PhysicsTest, TemplatesMakeCollidersAndBodies) {
    auto tree = nlohmann::json::parse(R"({"name": "Product", "tag": "Product", "layer": "Ray", "components": [
        {"type": "SphereCollider", "radius": 0.2, "isTrigger": true},
        {"type": "BoxCollider", "size": [1, 2, 3], "enabled": false},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]})");
    eng::GameObject* product = eng::Prefab::Instantiate(tree);
    ASSERT_NE(product, nullptr);
    auto* sphere = product->GetComponent<eng::SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->radius, 0.2f);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_FALSE(product->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_EQ(product->GetComponent<eng::BoxCollider>()->size, glm::vec3(1, 2, 3));
    EXPECT_TRUE(product->GetComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_EQ(sphere->attachedRigidbody(), product->GetComponent<eng::Rigidbody>());
}

}  // namespace
