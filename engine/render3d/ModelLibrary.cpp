/*
 * Builds named models out of tinted primitives and hands them out as shared meshes. The
 * constructor only registers a builder for each name; the first Get of a name runs its builder and
 * later calls return the same mesh, until Register replaces the builder. Each model function fills
 * a Parts, which bakes placement and colour into a single mesh, so a finished model has no parts
 * that could be moved or recoloured on their own. The animals face +z.
 */
#include "engine/render3d/ModelLibrary.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render3d/MeshBuilder.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

// The matrix scales first, then turns, then moves, so size is measured along the part's own axes
// before the turn and pos is where its centre ends up.
glm::mat4 Place(glm::vec3 pos, glm::vec3 size, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pos);
    if (eulerDegrees != glm::vec3(0.0f)) m *= glm::mat4_cast(glm::quat(glm::radians(eulerDegrees)));
    return glm::scale(m, size);
}

// The top byte is red: 0xd9302c gives 217, 48, 44.
Color Hex(uint32_t rgb) { return Color::Rgba8((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// Builds a model part by part; sizes are in units, positions from the model's feet.
class Parts {
public:
    // Box, ball and cone primitives measure 1 along each axis, so the scale is the finished size
    // in units. Each call appends a copy and returns the builder, which lets the calls be chained.
    Parts& Box(glm::vec3 pos, glm::vec3 size, uint32_t rgb, glm::vec3 euler = glm::vec3(0.0f)) {
        mesh_.Append(box_, Place(pos, size, euler), Hex(rgb));
        return *this;
    }
    Parts& Ball(glm::vec3 pos, glm::vec3 size, uint32_t rgb, glm::vec3 euler = glm::vec3(0.0f)) {
        mesh_.Append(sphere_, Place(pos, size, euler), Hex(rgb));
        return *this;
    }
    // A finer ball for the large rounded parts seen up close (bodies, heads).
    Parts& Round(glm::vec3 pos, glm::vec3 size, uint32_t rgb, glm::vec3 euler = glm::vec3(0.0f)) {
        mesh_.Append(round_, Place(pos, size, euler), Hex(rgb));
        return *this;
    }
    // A coarse ball for small bits (eyes, nostrils, tufts).
    Parts& Dot(glm::vec3 pos, glm::vec3 size, uint32_t rgb) {
        mesh_.Append(dot_, Place(pos, size), Hex(rgb));
        return *this;
    }
    // A cylinder of the given diameter and length, along y unless turned.
    Parts& Rod(glm::vec3 pos, float diameter, float length, uint32_t rgb, glm::vec3 euler = glm::vec3(0.0f)) {
        // The cylinder primitive is 2 high, so the length is halved: a length of 0.24 scales y by
        // 0.12. The position is the middle of the rod, not its end.
        mesh_.Append(cylinder_, Place(pos, {diameter, length * 0.5f, diameter}, euler), Hex(rgb));
        return *this;
    }
    Parts& Cone(glm::vec3 pos, glm::vec3 size, uint32_t rgb, glm::vec3 euler) {
        mesh_.Append(cone_, Place(pos, size, euler), Hex(rgb));
        return *this;
    }
    // Moves the mesh out, so this has to be the last call on a builder.
    Mesh Done() { return std::move(mesh_); }

private:
    Mesh mesh_;
    // The primitives are made once for each builder and copied for each part. The segment counts
    // set the cost of a part: a round_ ball has 196 triangles, a sphere_ ball 64 and a dot_ 36.
    Mesh box_ = MeshBuilder::Box();
    Mesh sphere_ = MeshBuilder::Sphere(8, 5);
    Mesh round_ = MeshBuilder::Sphere(14, 8);
    Mesh dot_ = MeshBuilder::Sphere(6, 4);
    Mesh cylinder_ = MeshBuilder::Cylinder(8);
    Mesh cone_ = MeshBuilder::Cone(6);
};

Mesh Chicken() {
    Parts p;
    // The cone's tip points along +y, and 90 degrees about x turns it to +z as a beak. Its base,
    // at z = 0.33, is sunk into the head, which ends at 0.36, so no gap shows.
    p.Ball({0, 0.45f, 0}, {0.55f, 0.5f, 0.65f}, 0xf0ebe0)
        .Ball({0, 0.8f, 0.2f}, {0.32f, 0.34f, 0.32f}, 0xf0ebe0)
        .Box({0, 1.0f, 0.2f}, {0.06f, 0.12f, 0.16f}, 0xd9302c)
        .Cone({0, 0.8f, 0.4f}, {0.1f, 0.14f, 0.1f}, 0xf29b1d, {90, 0, 0})
        .Ball({0, 0.5f, -0.32f}, {0.3f, 0.35f, 0.2f}, 0xe8e2d4);
    // A leg of length 0.24 centred at 0.12 runs from the ground to 0.24, just inside the body,
    // whose lowest point is 0.2.
    p.Rod({-0.1f, 0.12f, 0}, 0.05f, 0.24f, 0xf29b1d).Rod({0.1f, 0.12f, 0}, 0.05f, 0.24f, 0xf29b1d);
    return p.Done();
}

// Two eyes looking forward (+z): white balls with dark pupils.
void Eyes(Parts& p, float x, float y, float z, float size) {
    for (float sx : {-x, x}) {
        // The pupil is moved forward until it breaks through the white: with size 0.08 it reaches
        // 0.048 in front of the eye's centre, while the white ends at 0.04.
        p.Dot({sx, y, z}, glm::vec3(size), 0xffffff).Dot({sx * 1.04f, y + size * 0.05f, z + size * 0.32f}, glm::vec3(size * 0.55f), 0x1c1c1c);
    }
}

// A dark patch on the body: a flat lens across its surface.
void Patch(Parts& p, glm::vec3 at, glm::vec3 size, uint32_t rgb, float yaw) { p.Round(at, size, rgb, {0, yaw, 0}); }

Mesh Cow() {
    const uint32_t white = 0xeeeeee, black = 0x2b2b2b, pink = 0xf2a7b5, horn = 0xeadbb0;
    Parts p;
    // Body: a rounded barrel with black patches on both flanks and the back.
    p.Round({0, 0.78f, 0}, {0.64f, 0.56f, 1.06f}, white);
    // The body's half width is 0.32; the lens, centred at 0.305 and 0.07 thick, reaches 0.34 and
    // so stands out from the flank. A smaller x would bury it.
    Patch(p, {0.305f, 0.84f, 0.12f}, {0.07f, 0.3f, 0.38f}, black, 0);
    Patch(p, {-0.31f, 0.76f, -0.22f}, {0.07f, 0.26f, 0.34f}, black, 0);
    Patch(p, {0.29f, 0.7f, -0.3f}, {0.07f, 0.2f, 0.22f}, black, 0);
    // On the back the thin axis is y: the lens reaches 1.08, above the body's top at 1.06.
    Patch(p, {-0.05f, 1.055f, -0.05f}, {0.34f, 0.05f, 0.4f}, black, 20);
    // The tail with its tuft at the back (the milking game adds the udder).
    p.Rod({0, 0.78f, -0.56f}, 0.05f, 0.46f, white, {20, 0, 0}).Dot({0, 0.55f, -0.63f}, {0.1f, 0.14f, 0.1f}, black);
    // Head: skull, pink muzzle with nostrils, eyes, ears and horns; a patch over one eye.
    p.Round({0, 1.0f, 0.62f}, {0.38f, 0.36f, 0.4f}, white)
        .Round({0, 0.9f, 0.8f}, {0.32f, 0.22f, 0.18f}, pink)
        .Dot({-0.06f, 0.9f, 0.89f}, {0.05f, 0.06f, 0.03f}, 0x8a4a55)
        .Dot({0.06f, 0.9f, 0.89f}, {0.05f, 0.06f, 0.03f}, 0x8a4a55);
    Patch(p, {0.1f, 1.07f, 0.74f}, {0.16f, 0.14f, 0.08f}, black, 0);
    Eyes(p, 0.11f, 1.06f, 0.77f, 0.08f);
    for (float sx : {-1.0f, 1.0f}) {
        // sx mirrors the tilt as well as the position, so both ears droop at their outer ends and
        // both horns lean outwards; an unmirrored angle would tip one side the wrong way.
        p.Ball({sx * 0.24f, 1.07f, 0.58f}, {0.18f, 0.06f, 0.1f}, white, {0, 0, sx * -20})
            .Ball({sx * 0.25f, 1.065f, 0.595f}, {0.12f, 0.04f, 0.06f}, pink, {0, 0, sx * -20})
            .Cone({sx * 0.13f, 1.22f, 0.6f}, {0.07f, 0.14f, 0.07f}, horn, {0, 0, sx * -25});
    }
    // Legs with dark hooves.
    for (float sx : {-0.19f, 0.19f}) {
        for (float sz : {-0.34f, 0.34f}) {
            // The leg spans 0.08 to 0.52 and the hoof 0 to 0.1. The overlap closes the joint, and
            // the wider hoof hides the leg's end.
            p.Rod({sx, 0.3f, sz}, 0.15f, 0.44f, white).Rod({sx, 0.05f, sz}, 0.16f, 0.1f, 0x3a3a3a);
        }
    }
    return p.Done();
}

// A sheep's face (+z): a dark rounded head with a lighter muzzle, eyes, ears held sideways and a
// woolly fringe on top.
void SheepHead(Parts& p, uint32_t wool) {
    const uint32_t face = 0x4a3d35, muzzle = 0x6b5a4e;
    p.Round({0, 0.8f, 0.5f}, {0.3f, 0.32f, 0.34f}, face)
        .Round({0, 0.74f, 0.64f}, {0.2f, 0.16f, 0.12f}, muzzle)
        .Dot({-0.04f, 0.76f, 0.7f}, {0.03f, 0.03f, 0.02f}, 0x1c1c1c)
        .Dot({0.04f, 0.76f, 0.7f}, {0.03f, 0.03f, 0.02f}, 0x1c1c1c);
    Eyes(p, 0.085f, 0.86f, 0.62f, 0.075f);
    for (float sx : {-1.0f, 1.0f}) {
        // The yaw and the tilt both change sign with the side; the lighter inner ear repeats them
        // so that it stays aligned with the outer one.
        p.Ball({sx * 0.2f, 0.86f, 0.46f}, {0.2f, 0.07f, 0.1f}, face, {0, sx * 15, sx * -25})
            .Ball({sx * 0.205f, 0.858f, 0.475f}, {0.13f, 0.04f, 0.06f}, 0xc98f86, {0, sx * 15, sx * -25});
    }
    // Only this fringe takes the wool colour, so the head is the same for the woolly and the shorn
    // sheep.
    p.Dot({0, 0.99f, 0.48f}, {0.2f, 0.12f, 0.18f}, wool)
        .Dot({-0.08f, 0.97f, 0.53f}, {0.12f, 0.1f, 0.12f}, wool)
        .Dot({0.08f, 0.97f, 0.53f}, {0.12f, 0.1f, 0.12f}, wool);
}

// Thin dark legs with hooves.
void SheepLegs(Parts& p, float x, float z, float length) {
    for (float sx : {-x, x}) {
        for (float sz : {-z, z}) {
            // Centring the leg at half its length keeps its foot at y = 0 whatever the length, so
            // callers only choose how high it reaches.
            p.Rod({sx, length * 0.5f, sz}, 0.1f, length, 0x4a3d35).Rod({sx, 0.03f, sz}, 0.11f, 0.06f, 0x241d19);
        }
    }
}

Mesh Sheep() {
    const uint32_t wool = 0xebe3d0, light = 0xf3eee2;
    Parts p;
    // The fleece: a round body with curls over it.
    p.Round({0, 0.62f, 0}, {0.75f, 0.6f, 0.95f}, wool);
    for (float sx : {-0.22f, 0.22f}) {
        // Two rows of three curls, partly sunk into the fleece so that only their tops bulge out.
        for (float z : {-0.28f, 0.05f, 0.3f}) p.Ball({sx, 0.82f, z}, {0.3f, 0.22f, 0.3f}, light);
    }
    p.Ball({0, 0.9f, -0.12f}, {0.32f, 0.2f, 0.34f}, light).Ball({0, 0.6f, -0.45f}, {0.22f, 0.22f, 0.16f}, light);
    SheepHead(p, light);
    // The fleece's lowest point is 0.62 - 0.3 = 0.32, so legs of 0.36 reach into it.
    SheepLegs(p, 0.18f, 0.25f, 0.36f);
    return p.Done();
}

// A sheep without its fleece; its wool is separate tufts that can be sheared off.
Mesh SheepShorn() {
    Parts p;
    p.Round({0, 0.6f, 0}, {0.5f, 0.42f, 0.78f}, 0xe8c9b4).Dot({0, 0.62f, -0.4f}, {0.1f, 0.12f, 0.08f}, 0xe8c9b4);
    SheepHead(p, 0xf1ead8);
    // The bare body is narrower and its lowest point is 0.39, so the legs stand closer together
    // and are longer than those under the fleece.
    SheepLegs(p, 0.16f, 0.25f, 0.4f);
    return p.Done();
}

Mesh WoolTuft() {
    Parts p;
    // Centred on the origin instead of standing on it, so an object's position is the middle of
    // its tuft.
    p.Ball({0, 0, 0}, {0.42f, 0.36f, 0.42f}, 0xebe3d0).Ball({0.08f, 0.08f, 0.04f}, {0.26f, 0.22f, 0.26f}, 0xf3eee2);
    return p.Done();
}

Mesh Duck() {
    Parts p;
    // The bill spans z = 0.34 to 0.5 and starts inside the head, which ends at 0.37.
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
    // Half the height, 0.15, is also the centre's y, which rests the egg on the ground.
    p.Ball({0, 0.15f, 0}, {0.22f, 0.3f, 0.22f}, 0xf6e7c8);
    return p.Done();
}

Mesh MilkBottle() {
    Parts p;
    // The three rods stack without gaps: the body from 0 to 0.24, the neck to 0.32 and the cap to
    // 0.36. Changing one length means moving the rods above it.
    p.Rod({0, 0.12f, 0}, 0.2f, 0.24f, 0xfdfdfd).Rod({0, 0.28f, 0}, 0.12f, 0.08f, 0xfdfdfd).Rod({0, 0.34f, 0}, 0.13f, 0.04f,
                                                                                                  0x3d7fd9);
    return p.Done();
}

Mesh WoolBall() {
    Parts p;
    // The two short rods are discs with diameter 0.31 against the ball's 0.3, turned so that their
    // edges show as crossing bands around it.
    p.Ball({0, 0.15f, 0}, {0.3f, 0.3f, 0.3f}, 0xf3efe6)
        .Rod({0, 0.15f, 0}, 0.31f, 0.04f, 0xdcd5c4, {0, 0, 90})
        .Rod({0, 0.15f, 0}, 0.31f, 0.04f, 0xdcd5c4, {90, 0, 0});
    return p.Done();
}

Mesh Crate() {
    Parts p;
    // Each band is 0.02 thick and centred at 0.255, so it runs from 0.245, inside the crate's side
    // at 0.25, out to 0.265. Bands level with the side would share its plane and flicker or
    // vanish.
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
        // 90 degrees about z lays the rod's axis along x as an axle; the centre's height of 0.22
        // is the wheel's radius, so it touches the ground.
        for (float z : {-0.6f, 0.6f}) p.Rod({x, 0.22f, z}, 0.44f, 0.14f, 0x222222, {0, 0, 90});
    }
    return p.Done();
}

Mesh Floor() {
    Parts p;
    // The slab lies below the origin with its top at y = 0, so models placed at height 0 stand on
    // it. The ledge rises to 0.2 along the back edge.
    p.Box({0, -0.1f, 0}, {4.0f, 0.2f, 2.2f}, 0xb9c3cc).Box({0, 0.1f, -1.05f}, {4.0f, 0.2f, 0.1f}, 0x8d99a5);
    return p.Done();
}

Mesh Conveyor() {
    Parts p;
    // The side rails rise to 0.2, above the belt's top at 0.14, and the supports fill the space
    // from the ground to the belt's underside at 0.06.
    p.Box({0, 0.1f, 0}, {0.5f, 0.08f, 1.0f}, 0x3c4148)
        .Box({-0.28f, 0.14f, 0}, {0.06f, 0.12f, 1.0f}, 0xf0b429)
        .Box({0.28f, 0.14f, 0}, {0.06f, 0.12f, 1.0f}, 0xf0b429)
        .Box({-0.22f, 0.03f, 0}, {0.05f, 0.06f, 0.9f}, 0x6b7280)
        .Box({0.22f, 0.03f, 0}, {0.05f, 0.06f, 0.9f}, 0x6b7280);
    return p.Done();
}

}  // namespace

ModelLibrary::ModelLibrary() {
    // Lambdas wrap the primitives because a plain function pointer would lose their default
    // arguments. Box and Cube give the same shape but are cached as separate meshes.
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
    // The library belongs to its runtime and is made on first use, so models registered there stay
    // with that runtime.
    if (auto* lib = runtime.Get<ModelLibrary>()) return *lib;
    return *runtime.Set(std::make_shared<ModelLibrary>());
}

void ModelLibrary::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
    // Drops the mesh of the previous builder so that the next Get runs the new one. Whoever
    // already holds the old mesh keeps it alive and goes on using it until it asks again.
    built_.erase(name);
}

std::shared_ptr<const Mesh> ModelLibrary::Get(const std::string& name) {
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    auto b = builders_.find(name);
    if (b == builders_.end()) {
        // A miss is not remembered: each further request logs again, and a model registered later
        // is found.
        Log::Error("ModelLibrary: no model \"" + name + "\"");
        return nullptr;
    }
    // The mesh is const because all users of the name share it; a renderer's own colour is applied
    // when drawing, not written here.
    auto mesh = std::make_shared<const Mesh>(b->second());
    built_[name] = mesh;
    return mesh;
}

}  // namespace eng
