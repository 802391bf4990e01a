#include "engine/scene/Transform.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SameBits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// The rotation and scale columns of a world matrix.
struct Columns {
    explicit Columns(const Mat4& m) : xyz{m[0], m[1], m[2]} {}
    Vec4 xyz[3];
};

const Vec4 kOrigin(0.0f, 0.0f, 0.0f, 1.0f);

// Every coordinate a number short of infinity: times zero each gives a zero, where an infinity
// or a NaN gives a NaN, which the sum keeps.
bool Finite(const Vec3& v) {
    const Vec3 zeros = v * 0.0f;
    return zeros.x + zeros.y + zeros.z == 0.0f;
}

// Every coordinate a finite number off zero.
bool FiniteNonZero(const Vec3& v) {
    constexpr uint32_t infinity = 0x7f800000u;
    const auto plain = [](float x) { return (std::bit_cast<uint32_t>(x) & 0x7fffffffu) - 1u < infinity - 1u; };
    return plain(v.x) && plain(v.y) && plain(v.z);
}

// The point through a world matrix, summed as the matrix-vector product sums it:
// (x column + y column) + (z column + translation). Through the identity every term but the
// coordinate's own is a zero and the translation's is +0, so finite coordinates come out plus +0.
Vec3 PointThrough(const Mat4& world, bool identity, const Vec3& local) {
    if (identity && Finite(local)) return local + 0.0f;
    return Vec3(world * Vec4(local, 1.0f));
}

// The translation column of a child's world matrix, summed as the product of the parent's
// matrix and the child's sums it: ((x column + y column) + z column) + translation. Through
// the identity: the position plus +0, as above.
Vec4 ColumnUnder(const Mat4& parent, bool identity, const Vec3& local) {
    if (identity && Finite(local)) return Vec4(local + 0.0f, 1.0f);
    return parent[0] * local.x + parent[1] * local.y + parent[2] * local.z + parent[3] * 1.0f;
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (SameBits(rotation, localRotation_)) return;
    localRotation_ = rotation;
    reshaped_ = true;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    reshaped_ = true;
    MarkDirty();
}

Vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }

void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Quat(glm::radians(degrees))); }

void Transform::MarkChildren() {
    childMade_ = false;
    const int children = owner_->childCount();
    for (int i = 0; i < children; ++i) owner_->GetChild(i)->transform().MarkDirty();
}

Mat4 Transform::LocalMatrix() const {
    // translate * rotate * scale written out: the values the three products make, but for
    // the sign of a zero.
    const Mat4 r = glm::mat4_cast(localRotation_);
    Mat4 m(1.0f);
    for (int i = 0; i < 3; ++i) m[i] = r[i] * localScale_[i];
    m[3] = Vec4(localPosition_, 1.0f);
    return m;
}

void Transform::Remake() const {
    const Transform* p = parent();
    if (p) p->LocalToWorld();
    dirty_ = false;
    if (p) p->childMade_ = true;
    const bool sameParent = (madeParent_ == p) & (madeParentStamp_ == (p ? p->stamp_ : 0));
    // Never made, it is still reshaped.
    if (!sameParent || reshaped_) return RemakeWhole(p, sameParent);
    // Only moved: the rotation and scale columns stand, and the translation column is the one
    // the full product makes.
    const Vec4 column = p ? ColumnUnder(p->world_, p->identity_, localPosition_) : Vec4(localPosition_, 1.0f);
    if (SameBits(column, world_[3])) return;
    world_[3] = column;
    Restamp(false);
}

void Transform::RemakeWhole(const Transform* p, bool sameParent) const {
    const Mat4 made = p ? p->world_ * LocalMatrix() : LocalMatrix();
    reshaped_ = false;
    madeParent_ = p;
    madeParentStamp_ = p ? p->stamp_ : 0;
    // A new parent, or a changed parent matrix, is news to what keys on the stamp even when the
    // bits agree.
    if (sameParent && stamp_ != 0 && SameBits(made, world_)) return;
    const bool newColumns = stamp_ == 0 || !SameBits(Columns(made), Columns(world_));
    world_ = made;
    if (newColumns) identityColumns_ = SameBits(Columns(made), Columns(Mat4(1.0f)));
    Restamp(newColumns);
}

void Transform::Restamp(bool newColumns) const {
    identity_ = identityColumns_ && SameBits(world_[3], kOrigin);
    stamp_ = scene_->NextTransformStamp();
    if (newColumns) columnsStamp_ = stamp_;
}

const Mat4& Transform::WorldToLocal() const {
    const Mat4& world = LocalToWorld();
    if (inverseStamp_ != stamp_) {
        inverse_ = glm::inverse(world);
        inverseStamp_ = stamp_;
    }
    return inverse_;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& world) {
    Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(Quat(glm::radians(degrees))); }

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Mat4& world = LocalToWorld();
    return PointThrough(world, identity_, local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    LocalToWorld();
    // The identity's inverse has zeros of either sign off its diagonal, so only coordinates off
    // zero are sure to come through it as they are.
    if (identity_ && FiniteNonZero(world)) return world;
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }

}  // namespace eng
