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
class Scene;

// Position, rotation and scale of an object relative to its parent. The world matrix and its
// inverse are cached: every setter and every re-parenting marks the transform and those below
// it dirty, and a dirty one remakes its matrix from its parent's on the next read. A dirty
// transform's descendants are all dirty.
class Transform {
public:
    Transform(GameObject* owner, Scene* scene) : owner_(owner), scene_(scene) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    // Its object's parent's transform, kept by the object as it is re-parented.
    Transform* parent() const { return parent_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    // Setting the bits already held changes nothing.
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Mat4 LocalMatrix() const;
    const Mat4& LocalToWorld() const {
        if (dirty_) Remake();
        return world_;
    }
    const Mat4& WorldToLocal() const;
    // The stamp changes whenever the world matrix does; a cache of anything derived from it
    // keys on this. The columns stamp changes only when the rotation and scale columns (0-2)
    // do, not when the transform only moved. All from one check of the matrix.
    struct World {
        const Mat4& matrix;
        uint64_t stamp;
        uint64_t columns;
    };
    World world() const {
        const Mat4& m = LocalToWorld();
        return {m, stamp_, columnsStamp_};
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
    friend class GameObject;
    friend class Scene;
    // Remakes the world matrix of a dirty transform. The stamp changes with the matrix's bits
    // or the parent it was made under, not with a remake that yields the same bits; the columns
    // stamp with the bits of columns 0-2.
    void Remake() const;
    // The remake of all four columns, for a new parent, a changed parent matrix or a new
    // rotation or scale; out of line, so that a remake after a move stays short.
    [[gnu::noinline]] void RemakeWhole(const Transform* parent, bool sameParent) const;
    // Stamps the matrix just made.
    void Restamp(bool newColumns) const;
    // This world matrix and those below are remade on their next read.
    void MarkDirty() {
        if (dirty_) return;  // and so is everything below
        dirty_ = true;
        if (childMade_) MarkChildren();
    }
    // Out of line, so that the check above stays inline where a setter calls it.
    [[gnu::noinline]] void MarkChildren();

    // Laid out by use: a read of the world matrix, a remake after a move and a move touch only
    // the span from the matrix's translation column to the local position.
    mutable Mat4 world_{1.0f};
    mutable bool dirty_ = true;
    // A child was remade since MarkDirty last marked the children; while not, every child is dirty.
    mutable bool childMade_ = true;
    // The rotation or the scale was set since the whole matrix was last made.
    mutable bool reshaped_ = true;
    // The world matrix holds the very bits of the identity: columns 0-2, and all four.
    mutable bool identityColumns_ = false;
    mutable bool identity_ = false;
    Transform* parent_ = nullptr;
    mutable uint64_t stamp_ = 0;  // 0: never made
    mutable uint64_t columnsStamp_ = 0;
    mutable const Transform* madeParent_ = nullptr;
    mutable uint64_t madeParentStamp_ = 0;
    GameObject* owner_;
    Scene* scene_;  // its object's, which a remake stamps from without reading the object
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable Mat4 inverse_{1.0f};
    mutable uint64_t inverseStamp_ = 0;
};

}  // namespace eng
