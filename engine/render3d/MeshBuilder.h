#pragma once
#include "engine/render3d/Mesh.h"

namespace eng {

// The primitive shapes, white, centred on the origin: a 1-unit cube, a sphere of
// diameter 1, a cylinder and a capsule of diameter 1 and height 2 along y.
class MeshBuilder {
public:
    static Mesh Box();
    static Mesh Sphere(int segments = 10, int rings = 6);
    static Mesh Cylinder(int segments = 10);
    static Mesh Capsule(int segments = 10, int capRings = 3);
    // A cone of diameter 1 and height 1 along y, tip up.
    static Mesh Cone(int segments = 8);
};

}  // namespace eng
