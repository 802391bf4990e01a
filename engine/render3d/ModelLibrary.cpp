#include "engine/render3d/ModelLibrary.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render3d/MeshBuilder.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

glm::mat4 Place(glm::vec3 pos, glm::vec3 size, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pos);
    if (eulerDegrees != glm::vec3(0.0f)) m *= glm::mat4_cast(glm::quat(glm::radians(eulerDegrees)));
    return glm::scale(m, size);
}

Color Hex(uint32_t rgb) { return Color::Rgba8((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// Builds a model part by part; sizes are in units, positions from the model's feet.
class Parts {
public:
    Parts& Box(glm::vec3 pos, glm::vec3 size, uint32_t rgb, glm::vec3 euler = glm::vec3(0.0f)) {
        mesh_.Append(box_, Place(pos, size, euler), Hex(rgb));
        return *this;
    }
    Parts& Ball(glm::vec3 pos, glm::vec3 size, uint32_t rgb) {
        mesh_.Append(sphere_, Place(pos, size), Hex(rgb));
        return *this;
    }
    // A cylinder of the given diameter and length, along y unless turned.
    Parts& Rod(glm::vec3 pos, float diameter, float length, uint32_t rgb, glm::vec3 euler = glm::vec3(0.0f)) {
        mesh_.Append(cylinder_, Place(pos, {diameter, length * 0.5f, diameter}, euler), Hex(rgb));
        return *this;
    }
    Parts& Cone(glm::vec3 pos, glm::vec3 size, uint32_t rgb, glm::vec3 euler) {
        mesh_.Append(cone_, Place(pos, size, euler), Hex(rgb));
        return *this;
    }
    Mesh Done() { return std::move(mesh_); }

private:
    Mesh mesh_;
    Mesh box_ = MeshBuilder::Box();
    Mesh sphere_ = MeshBuilder::Sphere(8, 5);
    Mesh cylinder_ = MeshBuilder::Cylinder(8);
    Mesh cone_ = MeshBuilder::Cone(6);
};

// Four legs under a body, at half-spread x and z.
void Legs(Parts& p, float x, float z, float length, float diameter, uint32_t rgb) {
    for (float sx : {-x, x}) {
        for (float sz : {-z, z}) p.Rod({sx, length * 0.5f, sz}, diameter, length, rgb);
    }
}

Mesh Chicken() {
    Parts p;
    p.Ball({0, 0.45f, 0}, {0.55f, 0.5f, 0.65f}, 0xf7f3ea)
        .Ball({0, 0.8f, 0.2f}, {0.32f, 0.34f, 0.32f}, 0xf7f3ea)
        .Box({0, 1.0f, 0.2f}, {0.06f, 0.12f, 0.16f}, 0xd9302c)
        .Cone({0, 0.8f, 0.4f}, {0.1f, 0.14f, 0.1f}, 0xf29b1d, {90, 0, 0})
        .Ball({0, 0.5f, -0.32f}, {0.3f, 0.35f, 0.2f}, 0xe8e2d4);
    p.Rod({-0.1f, 0.12f, 0}, 0.05f, 0.24f, 0xf29b1d).Rod({0.1f, 0.12f, 0}, 0.05f, 0.24f, 0xf29b1d);
    return p.Done();
}

Mesh Cow() {
    Parts p;
    p.Box({0, 0.75f, 0}, {0.6f, 0.5f, 1.0f}, 0xfafafa)
        .Box({0.18f, 0.85f, 0.1f}, {0.26f, 0.3f, 0.35f}, 0x2b2b2b)
        .Box({-0.2f, 0.7f, -0.25f}, {0.22f, 0.28f, 0.3f}, 0x2b2b2b)
        .Box({0, 0.95f, 0.6f}, {0.4f, 0.38f, 0.38f}, 0xfafafa)
        .Box({0, 0.86f, 0.8f}, {0.3f, 0.18f, 0.08f}, 0xf2a7b5)
        .Box({-0.17f, 1.18f, 0.6f}, {0.06f, 0.12f, 0.06f}, 0xe8d9a8)
        .Box({0.17f, 1.18f, 0.6f}, {0.06f, 0.12f, 0.06f}, 0xe8d9a8)
        .Ball({0, 0.48f, 0.1f}, {0.22f, 0.14f, 0.22f}, 0xf2a7b5);
    Legs(p, 0.2f, 0.35f, 0.5f, 0.14f, 0x3a3a3a);
    return p.Done();
}

Mesh Sheep() {
    Parts p;
    p.Ball({0, 0.62f, 0}, {0.75f, 0.6f, 0.95f}, 0xf1ead8)
        .Ball({0, 0.8f, 0.5f}, {0.3f, 0.32f, 0.34f}, 0x3b3530)
        .Ball({0, 0.98f, 0.45f}, {0.3f, 0.16f, 0.3f}, 0xf1ead8)
        .Box({-0.18f, 0.86f, 0.46f}, {0.14f, 0.06f, 0.08f}, 0x3b3530)
        .Box({0.18f, 0.86f, 0.46f}, {0.14f, 0.06f, 0.08f}, 0x3b3530);
    Legs(p, 0.18f, 0.25f, 0.36f, 0.1f, 0x3b3530);
    return p.Done();
}

// A sheep without its fleece; its wool is separate tufts that can be sheared off.
Mesh SheepShorn() {
    Parts p;
    p.Ball({0, 0.6f, 0}, {0.5f, 0.42f, 0.78f}, 0xe8c9b4)
        .Ball({0, 0.8f, 0.5f}, {0.3f, 0.32f, 0.34f}, 0x3b3530)
        .Box({-0.18f, 0.86f, 0.46f}, {0.14f, 0.06f, 0.08f}, 0x3b3530)
        .Box({0.18f, 0.86f, 0.46f}, {0.14f, 0.06f, 0.08f}, 0x3b3530);
    Legs(p, 0.16f, 0.25f, 0.4f, 0.1f, 0x3b3530);
    return p.Done();
}

Mesh WoolTuft() {
    Parts p;
    p.Ball({0, 0, 0}, {0.42f, 0.36f, 0.42f}, 0xf1ead8).Ball({0.08f, 0.08f, 0.04f}, {0.26f, 0.22f, 0.26f}, 0xfaf6ec);
    return p.Done();
}

Mesh Duck() {
    Parts p;
    p.Ball({0, 0.35f, 0}, {0.55f, 0.42f, 0.7f}, 0xf5d33b)
        .Ball({0, 0.7f, 0.22f}, {0.3f, 0.3f, 0.3f}, 0xf5d33b)
        .Box({0, 0.66f, 0.42f}, {0.16f, 0.05f, 0.16f}, 0xf08a1c)
        .Box({0, 0.45f, -0.36f}, {0.2f, 0.12f, 0.12f}, 0xe9c22f, {-25, 0, 0})
        .Box({-0.1f, 0.04f, 0.05f}, {0.1f, 0.04f, 0.14f}, 0xf08a1c)
        .Box({0.1f, 0.04f, 0.05f}, {0.1f, 0.04f, 0.14f}, 0xf08a1c);
    return p.Done();
}

Mesh Egg() {
    Parts p;
    p.Ball({0, 0.15f, 0}, {0.22f, 0.3f, 0.22f}, 0xf6e7c8);
    return p.Done();
}

Mesh MilkBottle() {
    Parts p;
    p.Rod({0, 0.12f, 0}, 0.2f, 0.24f, 0xfdfdfd).Rod({0, 0.28f, 0}, 0.12f, 0.08f, 0xfdfdfd).Rod({0, 0.34f, 0}, 0.13f, 0.04f,
                                                                                                  0x3d7fd9);
    return p.Done();
}

Mesh WoolBall() {
    Parts p;
    p.Ball({0, 0.15f, 0}, {0.3f, 0.3f, 0.3f}, 0xf3efe6)
        .Rod({0, 0.15f, 0}, 0.31f, 0.04f, 0xdcd5c4, {0, 0, 90})
        .Rod({0, 0.15f, 0}, 0.31f, 0.04f, 0xdcd5c4, {90, 0, 0});
    return p.Done();
}

Mesh Crate() {
    Parts p;
    p.Box({0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 0xc48a4a)
        .Box({0, 0.25f, 0.255f}, {0.52f, 0.08f, 0.02f}, 0x8d5a2b)
        .Box({0, 0.25f, -0.255f}, {0.52f, 0.08f, 0.02f}, 0x8d5a2b)
        .Box({0.255f, 0.25f, 0}, {0.02f, 0.08f, 0.52f}, 0x8d5a2b)
        .Box({-0.255f, 0.25f, 0}, {0.02f, 0.08f, 0.52f}, 0x8d5a2b);
    return p.Done();
}

Mesh Car() {
    Parts p;
    p.Box({0, 0.45f, 0}, {1.0f, 0.4f, 2.0f}, 0xd8413a)
        .Box({0, 0.85f, 0.45f}, {0.9f, 0.45f, 0.7f}, 0xd8413a)
        .Box({0, 0.88f, 0.81f}, {0.8f, 0.3f, 0.02f}, 0x9fd4f0)
        .Box({0, 0.68f, -0.45f}, {0.96f, 0.06f, 1.0f}, 0x8f2a25);
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-0.6f, 0.6f}) p.Rod({x, 0.22f, z}, 0.44f, 0.14f, 0x222222, {0, 0, 90});
    }
    return p.Done();
}

Mesh Floor() {
    Parts p;
    p.Box({0, -0.1f, 0}, {4.0f, 0.2f, 2.2f}, 0xb9c3cc).Box({0, 0.1f, -1.05f}, {4.0f, 0.2f, 0.1f}, 0x8d99a5);
    return p.Done();
}

Mesh Conveyor() {
    Parts p;
    p.Box({0, 0.1f, 0}, {0.5f, 0.08f, 1.0f}, 0x3c4148)
        .Box({-0.28f, 0.14f, 0}, {0.06f, 0.12f, 1.0f}, 0xf0b429)
        .Box({0.28f, 0.14f, 0}, {0.06f, 0.12f, 1.0f}, 0xf0b429)
        .Box({-0.22f, 0.03f, 0}, {0.05f, 0.06f, 0.9f}, 0x6b7280)
        .Box({0.22f, 0.03f, 0}, {0.05f, 0.06f, 0.9f}, 0x6b7280);
    return p.Done();
}

}  // namespace

ModelLibrary::ModelLibrary() {
    Register("Box", [] { return MeshBuilder::Box(); });
    Register("Cube", [] { return MeshBuilder::Box(); });
    Register("Sphere", [] { return MeshBuilder::Sphere(); });
    Register("Cylinder", [] { return MeshBuilder::Cylinder(); });
    Register("Capsule", [] { return MeshBuilder::Capsule(); });
    Register("Cone", [] { return MeshBuilder::Cone(); });
    Register("Chicken", Chicken);
    Register("Cow", Cow);
    Register("Sheep", Sheep);
    Register("SheepShorn", SheepShorn);
    Register("WoolTuft", WoolTuft);
    Register("Duck", Duck);
    Register("Egg", Egg);
    Register("MilkBottle", MilkBottle);
    Register("WoolBall", WoolBall);
    Register("Crate", Crate);
    Register("Car", Car);
    Register("Floor", Floor);
    Register("Conveyor", Conveyor);
}

ModelLibrary& ModelLibrary::Current() { return Of(Runtime::Current()); }

ModelLibrary& ModelLibrary::Of(Runtime& runtime) {
    if (auto* lib = runtime.Get<ModelLibrary>()) return *lib;
    return *runtime.Set(std::make_shared<ModelLibrary>());
}

void ModelLibrary::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
    built_.erase(name);
}

std::shared_ptr<const Mesh> ModelLibrary::Get(const std::string& name) {
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    auto b = builders_.find(name);
    if (b == builders_.end()) {
        Log::Error("ModelLibrary: no model \"" + name + "\"");
        return nullptr;
    }
    auto mesh = std::make_shared<const Mesh>(b->second());
    built_[name] = mesh;
    return mesh;
}

}  // namespace eng
