#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

class GameObject;

// Position, rotation and scale of an object relative to its parent. The world matrix and its
// inverse are cached: a cache holds while the local values, the parent and the parent's own
// world matrix are those it was made from (the local values stay plain fields).
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};

    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Mat4 LocalMatrix() const;
    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    // The stamp changes whenever the world matrix does; a cache of anything derived from it
    // keys on this. Both from one check of the matrix.
    struct World {
        const Mat4& matrix;
        uint64_t stamp;
    };
    World world() const {
        const Mat4& m = LocalToWorld();
        return {m, stamp_};
    }
    uint64_t worldStamp() const { return world().stamp; }

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    // World scale, ignoring skew.
    Vec3 lossyScale() const;

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 forward() const;
    Vec3 up() const;
    Vec3 right() const;

private:
    // Made from the same parent matrix, rotation and scale: only the position may differ.
    bool OnlyMoved(const Transform* parent) const;
    // After a setter: this world matrix and those below are checked again on their next read.
    void Untrust();

    GameObject* owner_;
    mutable Mat4 world_{1.0f};
    mutable Mat4 inverse_{1.0f};
    mutable Vec3 madePosition_{0.0f};
    mutable Quat madeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 madeScale_{1.0f};
    mutable const Transform* madeParent_ = nullptr;
    mutable uint64_t madeParentStamp_ = 0;
    mutable uint64_t stamp_ = 0;  // 0: never made
    mutable uint64_t inverseStamp_ = 0;
    mutable uint64_t trustedAt_ = 0;  // the scene's trust epoch this matrix was checked in
};

}  // namespace eng
