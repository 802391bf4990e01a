/*
 * Projects meshes and billboards to screen triangles on the CPU and orders them back to front, in
 * place of a depth buffer. Begin fixes the view and empties the list, the Add methods append, and
 * Build sorts and writes the vertices. Triangles lie either in the list's own tris_ or in a
 * caller's MeshCache, and runs_ records which stretches to read, in the order they were added.
 * Build reads cached triangles through pointers, so the caches must outlive it.
 */
#include "engine/render3d/TriangleList.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <utility>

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

// A depth's bits as an unsigned key that orders farther depths first (-0 as +0).
uint32_t FarFirstKey(float depth) {
    // 1.0 has the bits 3F800000 and gets the key 407FFFFF; 2.0 has 40000000 and gets 3FFFFFFF,
    // which is smaller and so sorts first. Negative depths are inverted because their bits grow as
    // the value falls.
    uint32_t bits = std::bit_cast<uint32_t>(depth + 0.0f);
    uint32_t ascending = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

}  // namespace

void TriangleList::Begin(const Camera& camera, const DirectionalLight* light) {
    static_assert(sizeof(View) == 36 * sizeof(float), "no padding: views are compared bit for bit");
    View view;
    view.worldToCamera = camera.WorldToCamera();
    view.size = camera.pixelSize();
    // A field of view of 60 degrees gives 1 / tan(30) = 1.732; at an aspect of 16:9, focalX is
    // 0.974.
    view.focalY = 1.0f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    view.focalX = view.focalY / camera.aspect();
    view.near = camera.nearClipPlane;
    view.far = camera.farClipPlane;
    if (light) {
        view.lit = 1;
        view.flat = light->shading == DirectionalLight::Shading::Flat;
        // Lighting is done in camera space, so the direction is rotated there; the mat3 drops the
        // translation.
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
    // The new number tells each cache that it has not yet been used in this frame.
    ++begun_;
}

Color TriangleList::Lit(const glm::vec3& cameraNormal, Color base) const {
    // The tint's alpha passes through unshaded in either case.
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
        // The three bits of i pick low or high per axis: i = 5 is (hi.x, lo.y, hi.z).
        glm::vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        glm::vec3 p(toCamera * glm::vec4(corner, 1.0f));
        allNear = allNear && p.z < v.near;
        allFar = allFar && p.z > v.far;
        allInFront = allInFront && p.z > v.near * 1.001f;
        // Once a corner is at or behind the near plane, dividing by z means nothing for the box,
        // so its pixel bounds are no longer gathered.
        if (!allInFront) continue;
        glm::vec2 px{(p.x / p.z * v.focalX * 0.5f + 0.5f) * v.size.x, (0.5f - p.y / p.z * v.focalY * 0.5f) * v.size.y};
        pxLo = glm::min(pxLo, px);
        pxHi = glm::max(pxHi, px);
    }
    if (allNear || allFar) return true;
    // A box that reaches the near plane is kept; its triangles are tested one by one later.
    if (!allInFront) return false;
    return pxHi.x < -margin || pxHi.y < -margin || pxLo.x > v.size.x + margin || pxLo.y > v.size.y + margin;
}

bool TriangleList::Holds(const MeshCache& cache, const Mesh& mesh, const glm::mat4& modelToWorld, Color tint) const {
    // The view holds copies of the light's values, so a changed light colour or camera also
    // misses. The mesh is compared by address alone, so one edited in place under a cache would
    // still match.
    return cache.mesh_ == &mesh && SameBits(cache.modelToWorld_, modelToWorld) && SameBits(cache.tint_, tint) &&
           SameBits(cache.view_, view_);
}

void TriangleList::AddMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, MeshCache* cache) {
    // A cache can hold one result per frame, because an earlier run already points at its
    // triangles. A second draw with the same inputs reuses them; one with other inputs goes to the
    // list's own triangles instead of overwriting them.
    const bool drawnHere = cache && cache->drawnBy_ == this && cache->drawnIn_ == begun_;
    if (cache && !drawnHere) return AddCached(*cache, mesh, modelToWorld, tint);
    if (drawnHere && Holds(*cache, mesh, modelToWorld, tint)) {
        runs_.push_back({cache, 0, cache->tris_.size()});
        count_ += cache->tris_.size();
        return;
    }
    const size_t first = tris_.size();
    MakeMesh(mesh, modelToWorld, tint, mesh.boundsMin(), mesh.boundsMax(), shades_, false);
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
        // A mesh that only moved keeps its lit vertices.
        const bool shaded = cache.shaded_ && cache.mesh_ == &mesh && SameBits(cache.tint_, tint) &&
                            SameBits(cache.view_, view_) && SameBits(glm::mat3(cache.modelToWorld_), glm::mat3(modelToWorld));
        cache.tris_.clear();
        // AddCorners writes through into_. It must point back at tris_ afterwards, or later
        // uncached triangles would land in this cache.
        into_ = &cache.tris_;
        const bool made = MakeMesh(mesh, modelToWorld, tint, cache.lo_, cache.hi_, cache.shades_, shaded);
        into_ = &tris_;
        // MakeMesh returns false before touching the shades when the mesh is out of view. Shades
        // that were valid stay valid then, while stale ones must not be marked as good.
        cache.shaded_ = shaded || made;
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
    // Own triangles that follow directly on the last run extend it: {0, 10} plus 5 from index 10
    // becomes {0, 15}. A cached run in between starts a new one, which keeps the order of adding.
    if (!runs_.empty() && !runs_.back().cache && runs_.back().first + runs_.back().count == first) {
        runs_.back().count += count;
    } else {
        runs_.push_back({nullptr, first, count});
    }
}

void TriangleList::Shade(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, VertexShades& out) const {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // position plays no part, which is why a mesh that only moved can reuse its shades.
    glm::mat3 normalToCamera = glm::mat3(view_.worldToCamera) * glm::inverseTranspose(glm::mat3(modelToWorld));
    const size_t n = mesh.vertices.size();
    out.normals.resize(n);
    out.colors.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const MeshVertex& v = mesh.vertices[i];
        out.normals[i] = glm::normalize(normalToCamera * v.normal);
        Color base = v.color * tint;
        // Flat shading lights each face by its own normal, below.
        out.colors[i] = view_.flat ? base : Lit(out.normals[i], base);
    }
}

void TriangleList::Place(const Mesh& mesh, const glm::mat4& toCamera, const VertexShades& shades) {
    const size_t n = mesh.vertices.size();
    positions_.resize(n);
    corners_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        glm::vec3 p(toCamera * glm::vec4(mesh.vertices[i].position, 1.0f));
        positions_[i] = p;
        // A vertex before the near plane is not projected, and its corner keeps an old value;
        // MakeMesh reads corners_ only when all three vertices are in front.
        if (p.z >= view_.near) corners_[i] = {Project(p), shades.colors[i], p.z};
    }
}

bool TriangleList::MakeMesh(const Mesh& mesh, const glm::mat4& modelToWorld, Color tint, glm::vec3 lo, glm::vec3 hi,
                            VertexShades& shades, bool shaded) {
    if (mesh.vertices.empty()) return false;
    glm::mat4 toCamera = view_.worldToCamera * modelToWorld;
    // A mesh wholly outside the view leaves no triangle: each would be dropped below.
    if (OutOfView(lo, hi, toCamera)) return false;
    if (!shaded) Shade(mesh, modelToWorld, tint, shades);
    Place(mesh, toCamera, shades);
    const float near = view_.near, far = view_.far;
    // One or two indices left over at the end are ignored.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const int i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const glm::vec3 &a = positions_[i[0]], &b = positions_[i[1]], &c = positions_[i[2]];
        if (a.z < near && b.z < near && c.z < near) continue;
        // The far plane only drops whole triangles; one that crosses it is drawn uncut.
        if (a.z > far && b.z > far && c.z > far) continue;
        glm::vec3 face = shades.normals[i[0]] + shades.normals[i[1]] + shades.normals[i[2]];
        // The camera sits at the origin, so a + b + c points along the line of sight to the face.
        // A normal sum of (0, 0, -3) against (0, 0, 15) gives -45 and is kept; zero or more faces
        // away. The vertex normals decide this, not the winding.
        if (glm::dot(face, a + b + c) >= 0) continue;
        const glm::vec3 n = view_.flat ? glm::normalize(face) : glm::vec3(0.0f);
        if (a.z >= near && b.z >= near && c.z >= near) {
            // Room for eight although three are used, because AddCorners clips in place and the
            // polygon can grow.
            Corner k[8] = {corners_[i[0]], corners_[i[1]], corners_[i[2]]};
            if (view_.flat) {
                for (int j = 0; j < 3; ++j) k[j].color = Lit(n, k[j].color);
            }
            AddCorners(k, 3);
            continue;
        }
        CamVertex v[3];
        for (int j = 0; j < 3; ++j) v[j] = {positions_[i[j]], view_.flat ? Lit(n, shades.colors[i[j]]) : shades.colors[i[j]]};
        // Some vertex lies before the near plane, so the triangle is cut in camera space before it
        // is projected.
        AddCameraTriangle(v[0], v[1], v[2]);
    }
    return true;
}

void TriangleList::AddBillboard(const glm::vec3& world, float size, Color color) {
    glm::vec3 c(view_.worldToCamera * glm::vec4(world, 1.0f));
    // All four corners share the centre's depth, so this one test is enough and no near cut is
    // needed.
    if (c.z < view_.near || c.z > view_.far) return;
    const size_t first = tris_.size();
    float h = size * 0.5f;
    // The offsets are added in camera space, so the square always faces the camera.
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
            // The two ends lie on different sides, so the divisor is not zero. With near = 0.3, z
            // from 0.1 to 0.5 gives t = 0.5. One vertex behind leaves two kept and two cut points,
            // the most out has to hold.
            float t = (view_.near - p.p.z) / (q.p.z - p.p.z);
            out[n++] = {p.p + (q.p - p.p) * t, Lerp(p.color, q.color, t)};
        }
    }
    if (n >= 3) AddProjected(out, n);
}

// Keeps the part of a polygon on the inner side of one edge of the band: axis 0 is x, 1 is y;
// keepBelow keeps coordinates up to the limit, else from it.
int TriangleList::ClipToLine(const Corner* in, int count, Corner* out, int axis, float limit, bool keepBelow) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        bool aIn = keepBelow ? a.p[axis] <= limit : a.p[axis] >= limit;
        bool bIn = keepBelow ? b.p[axis] <= limit : b.p[axis] >= limit;
        if (aIn) out[n++] = a;
        if (aIn != bIn) {
            // The ends differ in side here too: limit 100 between 50 and 150 gives t = 0.5.
            // Cutting a convex polygon at one line adds at most one corner.
            float t = (limit - a.p[axis]) / (b.p[axis] - a.p[axis]);
            out[n++] = {a.p + (b.p - a.p) * t, Lerp(a.color, b.color, t), a.z + (b.z - a.z) * t};
        }
    }
    return n;
}

glm::vec2 TriangleList::Project(const glm::vec3& p) const {
    // Screen y grows downwards, hence the minus. A point straight ahead lands in the middle, (400,
    // 300) on an 800x600 output. p.z must not be zero.
    return {(p.x / p.z * view_.focalX * 0.5f + 0.5f) * view_.size.x, (0.5f - p.y / p.z * view_.focalY * 0.5f) * view_.size.y};
}

void TriangleList::AddProjected(const CamVertex* poly, int count) {
    Corner corners[8];
    for (int i = 0; i < count; ++i) corners[i] = {Project(poly[i].p), poly[i].color, poly[i].p.z};
    AddCorners(corners, count);
}

void TriangleList::AddCorners(Corner* corners, int count) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < count; ++i) {
        lo = glm::min(lo, corners[i].p);
        hi = glm::max(hi, corners[i].p);
    }
    if (hi.x < 0 || hi.y < 0 || lo.x > view_.size.x || lo.y > view_.size.y) return;
    // Cut the polygon to a band one screen wide around the output: a face just past the near
    // plane reaches millions of pixels, past what SDL's triangle fill draws at all.
    const float band = std::max(view_.size.x, view_.size.y);
    // For 800x600 the band is 800, so x is kept in -800..1600 and y in -800..1400.
    const glm::vec2 bandLo(-band), bandHi = view_.size + band;
    if (lo.x < bandLo.x || lo.y < bandLo.y || hi.x > bandHi.x || hi.y > bandHi.y) {
        Corner spare[8];
        // The four cuts alternate between the buffers and end in corners, where the fan below
        // reads. A quad can gain one corner per cut, which makes the eight both arrays hold.
        count = ClipToLine(corners, count, spare, 0, bandLo.x, false);
        count = ClipToLine(spare, count, corners, 0, bandHi.x, true);
        count = ClipToLine(corners, count, spare, 1, bandLo.y, false);
        count = ClipToLine(spare, count, corners, 1, bandHi.y, true);
    }
    // Fans out from corner 0: a quad gives (0, 1, 2) and (0, 2, 3), and fewer than three corners
    // give nothing.
    for (int i = 1; i + 1 < count; ++i) {
        Tri tri;
        int k[3] = {0, i, i + 1};
        for (int j = 0; j < 3; ++j) tri.v[j] = {corners[k[j]].p, corners[k[j]].color, {0, 0}};
        // tris and keys grow in step, as Build reads both at the same index.
        into_->tris.push_back(tri);
        // The farthest corner orders the triangle: wide ground faces go before what stands on them.
        into_->keys.push_back(FarFirstKey(std::max({corners[0].z, corners[i].z, corners[i + 1].z})));
    }
}

namespace {

// By key, equal keys in their given order: a stable radix sort of three passes, 11 bits
// each, skipping the digits every key shares.
template <class Keyed>
void SortByKey(std::vector<Keyed>& items, std::vector<Keyed>& spare) {
    // Three digits of 11 bits cover all 32 bits of the key.
    constexpr int kBits = 11, kPasses = 3;
    constexpr uint32_t kMask = (1u << kBits) - 1;
    const size_t n = items.size();
    if (n == 0) return;
    spare.resize(n);
    // All three histograms come from one walk, since reordering the items does not change how
    // often a digit occurs.
    uint32_t counts[kPasses][kMask + 1] = {};
    for (const Keyed& item : items) {
        for (int p = 0; p < kPasses; ++p) ++counts[p][item.key >> (kBits * p) & kMask];
    }
    for (int p = 0; p < kPasses; ++p) {
        const int shift = kBits * p;
        uint32_t* at = counts[p];
        if (at[items[0].key >> shift & kMask] == n) continue;
        uint32_t sum = 0;
        // Turns counts into start positions: {2, 0, 3} becomes {0, 2, 2}.
        for (uint32_t d = 0; d <= kMask; ++d) sum += std::exchange(at[d], sum);
        Keyed* out = spare.data();
        for (const Keyed& item : items) out[at[item.key >> shift & kMask]++] = item;
        // The newest order is always back in items after the swap, however many passes were
        // skipped.
        items.swap(spare);
    }
}

}  // namespace

void TriangleList::Build(std::vector<Vertex>& vertices) {
    // count_ has to equal the sum of the run lengths, as both arrays are sized by it and filled
    // run by run.
    added_.resize(count_);
    order_.resize(count_);
    uint32_t index = 0;
    for (const Run& run : runs_) {
        const Tris& from = run.cache ? run.cache->tris_ : tris_;
        for (size_t i = run.first; i != run.first + run.count; ++i, ++index) {
            added_[index] = &from.tris[i];
            // Keys are sorted with an index rather than the whole triangles, so each pass moves
            // little data; triangles of equal depth stay in the order they were added.
            order_[index] = {from.keys[i], index};
        }
    }
    SortByKey(order_, spareOrder_);
    vertices.resize(count_ * 3);
    Vertex* out = vertices.data();
    // The triangles are read in no order the memory sees coming: ask for them a few ahead.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < count_; ++i) {
        if (i + kAhead < count_) {
            const Tri* next = added_[order_[i + kAhead].index];
            __builtin_prefetch(next);
            // The last byte is asked for too, as a triangle may spill into another cache line.
            __builtin_prefetch(reinterpret_cast<const char*>(next + 1) - 1);
        }
        const Tri& t = *added_[order_[i].index];
        out = std::copy(t.v, t.v + 3, out);
    }
}

}  // namespace eng
