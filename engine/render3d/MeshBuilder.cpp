/*
 * Generates the primitive meshes around the origin. Box builds six separate faces; the round
 * shapes each describe a half outline from the bottom of the y axis to its top, which Lathe turns
 * into rows of vertices joined by bands of triangles. Lathe knows the ends by a radius of exactly
 * 0, so the outlines set that value instead of relying on sine and cosine.
 */
#include "engine/render3d/MeshBuilder.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// A point of a profile turned around the y axis: radius, height and the normal in that plane.
struct ProfilePoint {
    float r, y, nr, ny;
};

void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Turns the profile around y; consecutive points form bands, a repeated point makes a hard edge.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    // Each profile point becomes one row, so vertex s of point i has index i * segments + s. A
    // sphere of 10 segments and 6 rings gets 7 rows, 70 vertices and 100 triangles.
    Mesh mesh;
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s < segments; ++s) {
            float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            glm::vec3 n = glm::vec3(p.nr * c, p.ny, p.nr * sn);
            mesh.vertices.push_back({{p.r * c, p.y, p.r * sn}, glm::normalize(n), Color::White()});
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint &p = profile[i], &q = profile[i + 1];
        // The repeated point already has its own row with another normal, so both sides of the
        // edge keep their shading; a band here would have no area.
        if (p.r == q.r && p.y == q.y) continue;
        int row = static_cast<int>(i) * segments, next = row + segments;
        for (int s = 0; s < segments; ++s) {
            int s1 = (s + 1) % segments;
            // A row on the axis is a single position, so one of the quad's two triangles would be
            // empty and is left out.
            if (p.r == 0) {
                mesh.indices.insert(mesh.indices.end(), {row + s, next + s1, next + s});
            } else if (q.r == 0) {
                mesh.indices.insert(mesh.indices.end(), {row + s, row + s1, next + s});
            } else {
                AddQuad(mesh, row + s, row + s1, next + s1, next + s);
            }
        }
    }
    return mesh;
}

// Quarter circles of radius 0.5 from the equator at height y0 towards the pole in direction dir.
void AddCap(std::vector<ProfilePoint>& profile, float y0, float dir, int rings, bool towardsPole) {
    for (int i = 0; i <= rings; ++i) {
        // Counts down for the lower cap, so that the profile keeps rising from pole to equator.
        // rings is a divisor and must be at least 1.
        int k = towardsPole ? i : rings - i;
        float a = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(rings);
        float c = std::cos(a), s = std::sin(a);
        profile.push_back({0.5f * c, y0 + dir * 0.5f * s, c, dir * s});
    }
}

}  // namespace

Mesh MeshBuilder::Box() {
    Mesh mesh;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, or the cross product below would be zero.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        int base = static_cast<int>(mesh.vertices.size());
        for (glm::vec2 k : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            mesh.vertices.push_back({0.5f * (n + k.x * u + k.y * v), n, Color::White()});
        }
        AddQuad(mesh, base, base + 1, base + 2, base + 3);
    }
    return mesh;
}

Mesh MeshBuilder::Sphere(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        float a = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        float s = std::sin(a), c = std::cos(a);
        profile.push_back({i == 0 || i == rings ? 0.0f : 0.5f * s, -0.5f * c, s, -c});
    }
    return Lathe(profile, segments);
}

Mesh MeshBuilder::Cylinder(int segments) {
    return Lathe({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}},
                 segments);
}

Mesh MeshBuilder::Capsule(int segments, int capRings) {
    std::vector<ProfilePoint> profile;
    AddCap(profile, -0.5f, -1.0f, capRings, false);
    AddCap(profile, 0.5f, 1.0f, capRings, true);
    // cos(pi / 2) is not exactly 0 in float and would miss Lathe's test. The straight wall needs
    // no points of its own: it is the band between the two equators at y = -0.5 and 0.5.
    profile.front().r = 0;
    profile.back().r = 0;
    return Lathe(profile, segments);
}

Mesh MeshBuilder::Cone(int segments) {
    // The slant rises 1 while narrowing by 0.5, so its normal is (1, 0.5) divided by sqrt(1.25),
    // about (0.894, 0.447).
    float side = 1.0f / std::sqrt(1.25f);
    return Lathe({{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, side, 0.5f * side}, {0, 0.5f, side, 0.5f * side}},
                 segments);
}

}  // namespace eng
