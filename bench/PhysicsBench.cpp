#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"

namespace {

// Floors of belts as a full factory has them: on each floor a belt and its end wall, eggs
// sliding down the belt (back to its head when they leave it), boxes carried along the floor
// as kinematic bodies, and one trigger by the first belt.
struct Belts {
    static constexpr int kFloors = 10, kEggs = 9, kCarried = 3;

    Belts() {
        eng::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        runtime = std::make_unique<eng::Runtime>();
        runtime->SetWallClock(std::make_unique<eng::FakeWallClock>(1'800'000'000.0));
        eng::Physics::Install(*runtime);
        for (int f = 0; f < kFloors; ++f) AddFloor(f);
        auto* crate = eng::GameObject::Create("crate");
        crate->transform().SetPosition({0, 0.5f, -5});
        auto* trigger = crate->AddComponent<eng::BoxCollider>();
        trigger->isTrigger = true;
        trigger->onTriggerEnter = [this](eng::Collider&) { ++entries; };
        for (int i = 0; i < 120; ++i) Frame();  // the eggs land
    }
    ~Belts() {
        runtime.reset();
        SingletonRegistry::ResetAll();
        eng::Log::SetEcho(true);
    }

    void AddFloor(int f) {
        auto* floor = eng::GameObject::Create("floor");
        floor->transform().SetPosition({0, 3.0f * static_cast<float>(f), 0});
        auto child = [floor](const char* name, glm::vec3 at) {
            auto* o = eng::GameObject::Create(name, floor);
            o->transform().SetPosition(floor->transform().TransformPoint(at));
            return o;
        };
        child("belt", {0, 0, 0})->AddComponent<eng::BoxCollider>()->size = {1, 0.2f, 10};
        child("wall", {0.6f, 0.5f, 0})->AddComponent<eng::BoxCollider>()->size = {0.2f, 1, 10};
        for (int e = 0; e < kEggs; ++e) {
            auto* egg = child("egg", {0, 0.3f, 4.5f - static_cast<float>(e)});
            egg->AddComponent<eng::BoxCollider>()->size = glm::vec3(0.2f);
            eggs.push_back(egg->AddComponent<eng::Rigidbody>());
        }
        for (int c = 0; c < kCarried; ++c) {
            auto* box = child("carried", {-2, 0.5f, 3.0f * static_cast<float>(c)});
            box->AddComponent<eng::BoxCollider>()->size = glm::vec3(0.4f);
            box->AddComponent<eng::Rigidbody>()->isKinematic = true;
            carried.push_back(&box->transform());
        }
    }

    // The game's part of a frame: the belts push, eggs past the end go back to the head,
    // carried boxes move on; then the frame.
    void Frame() {
        for (eng::Rigidbody* egg : eggs) {
            egg->velocity.z = -1.75f;
            const glm::vec3 at = egg->position();
            if (at.z < -4.9f) egg->MovePosition({at.x, at.y, 4.9f});
        }
        for (eng::Transform* box : carried) {
            const glm::vec3 at = box->position();
            box->SetPosition({at.x, at.y, at.z > 4.5f ? -4.5f : at.z + 0.02f});
        }
        runtime->Frame(1.0 / 60);
    }

    std::unique_ptr<eng::Runtime> runtime;
    std::vector<eng::Rigidbody*> eggs;
    std::vector<eng::Transform*> carried;
    long entries = 0;
};

// One frame of the belts' physics at 1/60 s (five frames in six take a step).
void BM_PhysicsFrameOnBelts(benchmark::State& state) {
    Belts belts;
    for (auto _ : state) belts.Frame();
    state.counters["entries"] = static_cast<double>(belts.entries);
}

}  // namespace

BENCHMARK(BM_PhysicsFrameOnBelts)->Unit(benchmark::kMicrosecond);
