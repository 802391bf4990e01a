#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include <emmintrin.h>

#include "engine/scene/GameObject.h"

namespace eng {

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In local space the box is axis-aligned; the ray parameter stays the world distance.
    glm::mat4 toLocal = transform().WorldToLocal();
    glm::vec3 o(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 d(glm::mat3(toLocal) * ray.direction);
    glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tNear = -1e30f, tFar = 1e30f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        tNear = std::max(tNear, std::min(t1, t2));
        tFar = std::min(tFar, std::max(t1, t2));
    }
    if (tNear > tFar || tNear < 0 || tNear > maxDistance) return std::nullopt;
    return tNear;
}

namespace {

// The bounds of the eight corners center +- half through the matrix, each corner summed as a
// matrix-vector product sums it: (x column + y column) + (z column + translation).
Bounds Corners(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& half) {
    Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
    glm::vec4 xy[4], zw[2];
    for (int k = 0; k < 2; ++k) {
        const float side = k ? 1.0f : -1.0f;
        zw[k] = toWorld[2] * (center.z + half.z * side) + toWorld[3];
    }
    for (int k = 0; k < 4; ++k) {
        const float sx = k & 1 ? 1.0f : -1.0f, sy = k & 2 ? 1.0f : -1.0f;
        xy[k] = toWorld[0] * (center.x + half.x * sx) + toWorld[1] * (center.y + half.y * sy);
    }
    for (int i = 0; i < 8; ++i) {
        glm::vec3 w(xy[i & 3] + zw[i >> 2]);
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

// The four values as one register, read whole.
__m128 Lanes(const glm::vec4& v) { return _mm_loadu_ps(&v.x); }

// Every value of the first three lanes of low and high a number off zero and short of the
// corners' start, told from the bits of its magnitude, which order as the magnitudes do: less
// one, a zero wraps to the top. All six at once, without a branch.
bool Plain(__m128 low, __m128 high) {
    constexpr uint32_t start = std::bit_cast<uint32_t>(1e30f), top = 0x80000000u;
    const __m128i magnitude = _mm_set1_epi32(0x7fffffff), one = _mm_set1_epi32(1);
    const __m128i flip = _mm_set1_epi32(static_cast<int>(top));
    // At least start - 1 as an unsigned number: over start - 2, compared signed past a flip of the
    // top bit.
    const __m128i bound = _mm_set1_epi32(static_cast<int>((start - 2u) ^ top));
    const auto off = [&](__m128 v) {
        const __m128i less = _mm_sub_epi32(_mm_and_si128(_mm_castps_si128(v), magnitude), one);
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_xor_si128(less, flip), bound)));
    };
    return ((off(low) | off(high)) & 0x7) == 0;
}

// The bounds of the first three lanes of low and high, stored as sixteen bytes and then eight:
// the two reads a copy of them makes, so that each read takes its bytes straight from one store
// instead of waiting for both to reach the cache.
Bounds Packed(__m128 low, __m128 high) {
    const __m128 join = _mm_shuffle_ps(low, high, _MM_SHUFFLE(0, 0, 2, 2));    // low.z low.z high.x high.x
    const __m128 head = _mm_shuffle_ps(low, join, _MM_SHUFFLE(2, 0, 1, 0));    // low.x low.y low.z high.x
    const __m128 tail = _mm_shuffle_ps(high, high, _MM_SHUFFLE(3, 3, 2, 1));   // high.y high.z
    static_assert(sizeof(Bounds) == 6 * sizeof(float));
    Bounds b;
    float* at = &b.min.x;
    _mm_storeu_ps(at, head);
    _mm_storel_pi(reinterpret_cast<__m64*>(at + 4), tail);
    return b;
}

BoxCollider::Sides SidesOf(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& half) {
    const glm::vec4 x0 = toWorld[0] * (center.x - half.x), x1 = toWorld[0] * (center.x + half.x);
    const glm::vec4 y0 = toWorld[1] * (center.y - half.y), y1 = toWorld[1] * (center.y + half.y);
    const glm::vec4 z0 = toWorld[2] * (center.z - half.z), z1 = toWorld[2] * (center.z + half.z);
    return {glm::min(x0, x1) + glm::min(y0, y1), glm::min(z0, z1), glm::max(x0, x1) + glm::max(y0, y1),
            glm::max(z0, z1)};
}

// The same bounds as the corners from the sides alone: a rounded sum never drops as an addend
// grows, so the least corner is the sum of the least terms, in the same order. Where that
// gives a zero (its sign hangs on which corner comes first), a value past the corners' start
// or no number, the corners decide.
Bounds FromSides(const BoxCollider::Sides& sides, const glm::mat4& toWorld, const glm::vec3& center,
                 const glm::vec3& size) {
    // As glm sums them: lowXY + (lowZ + translation), lane by lane.
    const __m128 at = Lanes(toWorld[3]);
    const __m128 low = _mm_add_ps(Lanes(sides.lowXY), _mm_add_ps(Lanes(sides.lowZ), at));
    const __m128 high = _mm_add_ps(Lanes(sides.highXY), _mm_add_ps(Lanes(sides.highZ), at));
    return Plain(low, high) ? Packed(low, high) : Corners(toWorld, center, size * 0.5f);
}

}  // namespace

Bounds BoxCollider::WorldBounds() const {
    const Transform::World world = transform().world();
    const bool keptShape = KeptShape(center, size);
    if (keptShape) {
        if (const Bounds* kept = KeptBounds(world.stamp)) return *kept;
    }
    if (!keptShape || world.columns != sidesColumns_) {
        sides_ = SidesOf(world.matrix, center, size * 0.5f);
        sidesColumns_ = world.columns;
    }
    const Bounds b = FromSides(sides_, world.matrix, center, size);
    if (keptShape) {
        KeepBounds(world.stamp, b);
    } else {
        KeepBounds(world.stamp, {center.x, center.y, center.z, size.x, size.y, size.z}, b);
    }
    return b;
}

}  // namespace eng
