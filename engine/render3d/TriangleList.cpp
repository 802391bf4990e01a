#include "engine/render3d/TriangleList.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/SameBits.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void TriangleList::Begin(const Camera& camera, const DirectionalLight* light) {
    static_assert(sizeof(View) == 36 * sizeof(float), "no padding: views are compared bit for bit");
    View view;
    view.worldToCamera = camera.WorldToCamera();
    view.size = camera.pixelSize();
    view.focalY = 1.0f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    view.focalX = view.focalY / camera.aspect();
    view.near = camera.nearClipPlane;
    view.far = camera.farClipPlane;
    if (light) {
        view.lit = 1;
        view.flat = light->shading == DirectionalLight::Shading::Flat;
        view.towardsLight = glm::mat3(view.worldToCamera) * -light->transform().forward();
        view.color = light->color;
        view.ambient = light->ambient;
        view.intensity = light->intensity;
    }
    view_ = view;
    light_ = light;
    tris_.clear();
    runs_.clear();
    count_ = 0;
    ++begun_;
}

Color TriangleList::Lit(const glm::vec3& cameraNormal, Color base) const {
    if (!light_) return base;
    Color shade = light_->Shade(cameraNormal, view_.towardsLight);
    return {base.r * shade.r, base.g * shade.g, base.b * shade.b, base.a};
}

bool TriangleList::OutOfView(glm::vec3 lo, glm::vec3 hi, const glm::mat4& toCamera) const {
    // A pixel's margin keeps rounding between corners and vertices on the safe side.
    const float margin = 1.0f;
    const View& v = view_;
    glm::vec2 pxLo(1e30f), pxHi(-1e30f);
    bool allNear = true, allFar = true, allInFront = true;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        glm::vec3 p(toCamera * glm::vec4(corner, 1.0f));
        allNear = allNear && p.z < v.near;
        allFar = allFar && p.z > v.far;
        allInFront = allInFront && p.z > v.near * 1.001f;
        if (!allInFront) continue;
        glm::vec2 px{(p.x / p.z * v.focalX * 0.5f + 0.5f) * v.size.x, (0.5f - p.y / p.z * v.focalY * 0.5f) * v.size.y};
        pxLo = glm::min(pxLo, px);
        pxHi = glm::max(pxHi, px);
    }
    if (allNear || allFar) return true;
    if (!allInFront) return false;
    return pxHi.x < -margin || pxHi.y < -margin || pxLo.x > v.size.x + margin || pxLo.y > v.size.y + margin;
}

bool TriangleList::Holds(const MeshCache& cache, const Mesh& mesh, const glm::mat4& modelToWorld, Color tint) const {
    return cache.mesh_ == &mesh && SameBits(cache.modelToWorld_, modelToWorld) && SameBits(cache.tint_, tint) &&
           SameBits(cache.view_, view_);
}

void TriangleList::AddMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, MeshCache* cache) {
    const bool drawnHere = cache && cache->drawnBy_ == this && cache->drawnIn_ == begun_;
    if (cache && !drawnHere) return AddCached(*cache, mesh, modelToWorld, tint);
    if (drawnHere && Holds(*cache, mesh, modelToWorld, tint)) {
        runs_.push_back({cache, 0, cache->tris_.size()});
        count_ += cache->tris_.size();
        return;
    }
    const size_t first = tris_.size();
    MakeMesh(mesh, modelToWorld, tint, mesh.boundsMin(), mesh.boundsMax());
    AddOwnSince(first);
}

void TriangleList::AddCached(MeshCache& cache, const Mesh& mesh, const glm::mat4& modelToWorld, Color tint) {
    cache.drawnBy_ = this;
    cache.drawnIn_ = begun_;
    if (!Holds(cache, mesh, modelToWorld, tint)) {
        if (cache.mesh_ != &mesh) {
            cache.lo_ = mesh.boundsMin();
            cache.hi_ = mesh.boundsMax();
        }
        cache.tris_.clear();
        into_ = &cache.tris_;
        MakeMesh(mesh, modelToWorld, tint, cache.lo_, cache.hi_);
        into_ = &tris_;
        cache.mesh_ = &mesh;
        cache.modelToWorld_ = modelToWorld;
        cache.tint_ = tint;
        cache.view_ = view_;
    }
    runs_.push_back({&cache, 0, cache.tris_.size()});
    count_ += cache.tris_.size();
}

void TriangleList::AddOwnSince(size_t first) {
    const size_t count = tris_.size() - first;
    if (count == 0) return;
    count_ += count;
    if (!runs_.empty() && !runs_.back().cache && runs_.back().first + runs_.back().count == first) {
        runs_.back().count += count;
    } else {
        runs_.push_back({nullptr, first, count});
    }
}

void TriangleList::MakeMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, glm::vec3 lo, glm::vec3 hi) {
    if (mesh.vertices.empty()) return;
    glm::mat4 toCamera = view_.worldToCamera * modelToWorld;
    // A mesh wholly outside the view leaves no triangle: each would be dropped below.
    if (OutOfView(lo, hi, toCamera)) return;
    glm::mat3 normalToCamera = glm::mat3(view_.worldToCamera) * glm::inverseTranspose(glm::mat3(modelToWorld));
    bool flat = light_ && light_->shading == DirectionalLight::Shading::Flat;
    scratch_.resize(mesh.vertices.size());
    normals_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        normals_[i] = glm::normalize(normalToCamera * v.normal);
        Color base = v.color * tint;
        scratch_[i] = {glm::vec3(toCamera * glm::vec4(v.position, 1.0f)), flat ? base : Lit(normals_[i], base)};
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        int i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        CamVertex a = scratch_[i0], b = scratch_[i1], c = scratch_[i2];
        if (a.p.z < view_.near && b.p.z < view_.near && c.p.z < view_.near) continue;
        if (a.p.z > view_.far && b.p.z > view_.far && c.p.z > view_.far) continue;
        glm::vec3 face = normals_[i0] + normals_[i1] + normals_[i2];
        if (glm::dot(face, a.p + b.p + c.p) >= 0) continue;
        if (flat) {
            glm::vec3 n = glm::normalize(face);
            a.color = Lit(n, a.color);
            b.color = Lit(n, b.color);
            c.color = Lit(n, c.color);
        }
        AddCameraTriangle(a, b, c);
    }
}

void TriangleList::AddBillboard(const glm::vec3& world, float size, Color color) {
    glm::vec3 c(view_.worldToCamera * glm::vec4(world, 1.0f));
    if (c.z < view_.near || c.z > view_.far) return;
    const size_t first = tris_.size();
    float h = size * 0.5f;
    CamVertex q[4] = {{c + glm::vec3(-h, -h, 0), color},
                      {c + glm::vec3(h, -h, 0), color},
                      {c + glm::vec3(h, h, 0), color},
                      {c + glm::vec3(-h, h, 0), color}};
    AddProjected(q, 4);
    AddOwnSince(first);
}

void TriangleList::AddCameraTriangle(const CamVertex& a, const CamVertex& b, const CamVertex& c) {
    const CamVertex in[3] = {a, b, c};
    if (a.p.z >= view_.near && b.p.z >= view_.near && c.p.z >= view_.near) {
        AddProjected(in, 3);
        return;
    }
    // Cut at the near plane: what stays in front is a triangle or a quad.
    CamVertex out[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const CamVertex& p = in[i];
        const CamVertex& q = in[(i + 1) % 3];
        bool pIn = p.p.z >= view_.near, qIn = q.p.z >= view_.near;
        if (pIn) out[n++] = p;
        if (pIn != qIn) {
            float t = (view_.near - p.p.z) / (q.p.z - p.p.z);
            out[n++] = {p.p + (q.p - p.p) * t, Lerp(p.color, q.color, t)};
        }
    }
    if (n >= 3) AddProjected(out, n);
}

namespace {

// A corner in output pixels, with the camera depth it carries for the painter's order.
struct ScreenCorner {
    glm::vec2 p;
    Color color;
    float z;
};

ScreenCorner Between(const ScreenCorner& a, const ScreenCorner& b, float t) {
    return {a.p + (b.p - a.p) * t, Lerp(a.color, b.color, t), a.z + (b.z - a.z) * t};
}

// Keeps the part of a polygon on the inner side of one edge of the band: axis 0 is x, 1 is y;
// keepBelow keeps coordinates up to the limit, else from it.
int ClipToLine(const ScreenCorner* in, int count, ScreenCorner* out, int axis, float limit, bool keepBelow) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ScreenCorner& a = in[i];
        const ScreenCorner& b = in[(i + 1) % count];
        bool aIn = keepBelow ? a.p[axis] <= limit : a.p[axis] >= limit;
        bool bIn = keepBelow ? b.p[axis] <= limit : b.p[axis] >= limit;
        if (aIn) out[n++] = a;
        if (aIn != bIn) out[n++] = Between(a, b, (limit - a.p[axis]) / (b.p[axis] - a.p[axis]));
    }
    return n;
}

}  // namespace

void TriangleList::AddProjected(const CamVertex* poly, int count) {
    // A polygon of up to four corners gains at most one corner at each of the band's four edges.
    ScreenCorner corners[8], spare[8];
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < count; ++i) {
        const glm::vec3& p = poly[i].p;
        glm::vec2 px{(p.x / p.z * view_.focalX * 0.5f + 0.5f) * view_.size.x, (0.5f - p.y / p.z * view_.focalY * 0.5f) * view_.size.y};
        corners[i] = {px, poly[i].color, p.z};
        lo = glm::min(lo, px);
        hi = glm::max(hi, px);
    }
    if (hi.x < 0 || hi.y < 0 || lo.x > view_.size.x || lo.y > view_.size.y) return;
    // Cut the polygon to a band one screen wide around the output: a face just past the near
    // plane reaches millions of pixels, past what SDL's triangle fill draws at all.
    const float band = std::max(view_.size.x, view_.size.y);
    const glm::vec2 bandLo(-band), bandHi = view_.size + band;
    if (lo.x < bandLo.x || lo.y < bandLo.y || hi.x > bandHi.x || hi.y > bandHi.y) {
        count = ClipToLine(corners, count, spare, 0, bandLo.x, false);
        count = ClipToLine(spare, count, corners, 0, bandHi.x, true);
        count = ClipToLine(corners, count, spare, 1, bandLo.y, false);
        count = ClipToLine(spare, count, corners, 1, bandHi.y, true);
    }
    for (int i = 1; i + 1 < count; ++i) {
        Tri tri;
        // The farthest corner orders the triangle: wide ground faces go before what stands on them.
        tri.depth = std::max({corners[0].z, corners[i].z, corners[i + 1].z});
        int k[3] = {0, i, i + 1};
        for (int j = 0; j < 3; ++j) tri.v[j] = {corners[k[j]].p, corners[k[j]].color, {0, 0}};
        into_->push_back(tri);
    }
}

namespace {

// A depth's bits as an unsigned key that orders farther depths first (-0 as +0).
uint32_t FarFirstKey(float depth) {
    uint32_t bits = std::bit_cast<uint32_t>(depth + 0.0f);
    uint32_t ascending = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

// Indices of the depths, farthest first, equal depths in their given order: a stable radix
// sort, a byte a pass, skipping the bytes every key shares.
void SortFarFirst(const std::vector<uint32_t>& keys, std::vector<int>& order, std::vector<int>& spare) {
    const size_t n = keys.size();
    order.resize(n);
    spare.resize(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    for (int shift = 0; shift < 32; shift += 8) {
        size_t counts[257] = {};
        for (uint32_t key : keys) ++counts[(key >> shift & 0xFF) + 1];
        if (n == 0 || counts[(keys[0] >> shift & 0xFF) + 1] == n) continue;
        for (int b = 0; b < 256; ++b) counts[b + 1] += counts[b];
        for (int index : order) spare[counts[keys[static_cast<size_t>(index)] >> shift & 0xFF]++] = index;
        order.swap(spare);
    }
}

}  // namespace

void TriangleList::Build(std::vector<Vertex>& vertices) {
    sorted_.clear();
    keys_.clear();
    for (const Run& run : runs_) {
        const Tri* first = (run.cache ? run.cache->tris_.data() : tris_.data()) + run.first;
        for (const Tri* t = first; t != first + run.count; ++t) {
            sorted_.push_back(t);
            keys_.push_back(FarFirstKey(t->depth));
        }
    }
    SortFarFirst(keys_, order_, spareOrder_);
    vertices.resize(sorted_.size() * 3);
    Vertex* out = vertices.data();
    for (int index : order_) {
        const Tri& t = *sorted_[static_cast<size_t>(index)];
        out = std::copy(t.v, t.v + 3, out);
    }
}

}  // namespace eng
