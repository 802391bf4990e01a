#include "engine/scene/Transform.h"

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

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (SameBits(rotation, localRotation_)) return;
    localRotation_ = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    MarkDirty();
}

Vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }

void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Quat(glm::radians(degrees))); }

void Transform::MarkDirty() {
    if (dirty_) return;  // and so is everything below
    dirty_ = true;
    if (!childMade_) return;  // every child still dirty, and so everything below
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
    Transform* p = parent();
    const Mat4* parentWorld = p ? &p->LocalToWorld() : nullptr;
    dirty_ = false;
    if (p) p->childMade_ = true;
    const bool sameParent = stamp_ != 0 && madeParent_ == p && (!p || madeParentStamp_ == p->stamp_);
    bool newColumns = false;
    if (sameParent && SameBits(madeRotation_, localRotation_) && SameBits(madeScale_, localScale_)) {
        if (SameBits(madePosition_, localPosition_)) return;
        madePosition_ = localPosition_;
        // Only moved: the rotation and scale columns stand, and the translation column is the
        // one the full product makes, summed in the same order.
        const Vec4 l(localPosition_, 1.0f);
        const Vec4 column = parentWorld ? (*parentWorld)[0] * l.x + (*parentWorld)[1] * l.y +
                                              (*parentWorld)[2] * l.z + (*parentWorld)[3] * l.w
                                        : l;
        if (SameBits(column, world_[3])) return;
        world_[3] = column;
    } else {
        const Mat4 made = parentWorld ? *parentWorld * LocalMatrix() : LocalMatrix();
        madePosition_ = localPosition_;
        madeRotation_ = localRotation_;
        madeScale_ = localScale_;
        madeParent_ = p;
        madeParentStamp_ = p ? p->stamp_ : 0;
        // A new parent, or a changed parent matrix, is news to what keys on the stamp even
        // when the bits agree.
        if (sameParent && SameBits(made, world_)) return;
        newColumns = stamp_ == 0 || !SameBits(Columns(made), Columns(world_));
        world_ = made;
    }
    stamp_ = owner_->scene()->NextTransformStamp();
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

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }

}  // namespace eng
