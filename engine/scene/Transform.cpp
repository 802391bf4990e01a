#include "engine/scene/Transform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    localRotation = Quat(glm::radians(degrees));
    Untrust();
}

void Transform::Untrust() {
    // Outside a trusted stretch no mark counts; inside, a node is only ever marked after its
    // parent, so an unmarked node has no marks below it.
    if (trustedAt_ == 0 || owner_->scene()->trustEpoch() == 0) return;
    trustedAt_ = 0;
    for (int i = 0; i < owner_->childCount(); ++i) owner_->GetChild(i)->transform().Untrust();
}

Mat4 Transform::LocalMatrix() const {
    // translate * rotate * scale written out: the values the three products make, but for
    // the sign of a zero.
    const Mat4 r = glm::mat4_cast(localRotation);
    Mat4 m(1.0f);
    for (int i = 0; i < 3; ++i) m[i] = r[i] * localScale[i];
    m[3] = Vec4(localPosition, 1.0f);
    return m;
}

bool Transform::OnlyMoved(const Transform* p) const {
    // Bitwise: the same bits make the same matrix, and this is far cheaper than float compares.
    return stamp_ != 0 && madeParent_ == p && (!p || madeParentStamp_ == p->stamp_) &&
           std::memcmp(&madeRotation_, &localRotation, sizeof(Quat)) == 0 &&
           std::memcmp(&madeScale_, &localScale, sizeof(Vec3)) == 0;
}

const Mat4& Transform::LocalToWorld() const {
    const uint64_t epoch = owner_->scene()->trustEpoch();
    if (epoch != 0 && trustedAt_ == epoch) return world_;
    trustedAt_ = epoch;
    Transform* p = parent();
    const Mat4* parentWorld = p ? &p->LocalToWorld() : nullptr;
    const bool onlyMoved = OnlyMoved(p);
    if (onlyMoved && std::memcmp(&madePosition_, &localPosition, sizeof(Vec3)) == 0) return world_;
    if (onlyMoved) {
        // The rotation and scale columns stand; the translation column is the one the full
        // product makes, summed in the same order.
        const Vec4 l(localPosition, 1.0f);
        world_[3] = parentWorld ? (*parentWorld)[0] * l.x + (*parentWorld)[1] * l.y + (*parentWorld)[2] * l.z +
                                      (*parentWorld)[3] * l.w
                                : l;
    } else {
        world_ = parentWorld ? *parentWorld * LocalMatrix() : LocalMatrix();
        madeRotation_ = localRotation;
        madeScale_ = localScale;
    }
    madePosition_ = localPosition;
    madeParent_ = p;
    madeParentStamp_ = p ? p->stamp_ : 0;
    stamp_ = owner_->scene()->NextTransformStamp();
    return world_;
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
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
    Untrust();
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& world) {
    Transform* p = parent();
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
    Untrust();
}

Vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(Quat(glm::radians(degrees))); }

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }

}  // namespace eng
