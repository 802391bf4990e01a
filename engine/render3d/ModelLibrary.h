#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render3d/Mesh.h"

namespace eng {

class Runtime;

// Meshes by name: the primitives ("Box", "Sphere", "Cylinder", "Capsule", "Cone") and the
// low-poly models built from them ("Chicken", "Cow", "Sheep", "Duck", "Egg", "MilkBottle",
// "WoolBall", "Crate", "Car", "Floor", "Conveyor"). Models are built on first use and shared.
class ModelLibrary {
public:
    using Builder = std::function<Mesh()>;

    ModelLibrary();
    // The library of the current runtime, made on first use.
    static ModelLibrary& Current();
    static ModelLibrary& Of(Runtime& runtime);

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // nullptr (with an error line) for an unknown name.
    std::shared_ptr<const Mesh> Get(const std::string& name);

private:
    std::map<std::string, Builder> builders_;
    std::map<std::string, std::shared_ptr<const Mesh>> built_;
};

}  // namespace eng
