#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Mat4;
using eng::Quat;
using eng::Transform;
using eng::Vec3;

// root > mid > leaf, and a second root to move mid under; every world matrix read once.
struct Chain {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    GameObject* other = GameObject::Create("Other");

    Chain() {
        root->transform().SetLocalPosition({1, 2, 3});
        root->transform().SetLocalEulerAngles({0, 30, 0});
        mid->transform().SetLocalPosition({0, 1, 0});
        mid->transform().SetLocalScale({2, 2, 2});
        leaf->transform().SetLocalPosition({0.5f, 0, -1});
        other->transform().SetLocalPosition({-4, 0, 0});
        for (GameObject* o : {root, mid, leaf, other}) o->transform().LocalToWorld();
    }
    Transform& T(GameObject* o) { return o->transform(); }
};

// The world matrix made from scratch, down the parent chain in the engine's order.
Mat4 FromScratch(const Transform& t) {
    const Transform* p = t.parent();
    return p ? FromScratch(*p) * t.LocalMatrix() : t.LocalMatrix();
}

// The bits of a float vector or matrix: equal only where every float has the same sign.
template <typename T>
std::array<uint32_t, sizeof(T) / 4> Bits(const T& value) {
    std::array<uint32_t, sizeof(T) / 4> bits;
    std::memcpy(bits.data(), &value, sizeof(T));
    return bits;
}

// The same bits float by float, but any NaN for a NaN: which of two NaNs a sum passes on
// hangs on the order the compiler put its operands in.
template <typename T>
bool SameFloats(const T& a, const T& b) {
    const auto x = Bits(a), y = Bits(b);
    const auto nan = [](uint32_t bits) { return (bits & 0x7fffffffu) > 0x7f800000u; };
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i] != y[i] && !(nan(x[i]) && nan(y[i]))) return false;
    }
    return true;
}

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, TheLeafWorldFollowsEverySetAndReparentAndItsStampOnlyNewBits) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> act;
        bool stampChanges;
    };
    const Case cases[] = {
        {"grandparent moved", [](Chain& c) { c.T(c.root).SetLocalPosition({5, 0, 0}); }, true},
        {"parent rotated", [](Chain& c) { c.T(c.mid).SetLocalEulerAngles({10, 0, 45}); }, true},
        {"parent scaled", [](Chain& c) { c.T(c.mid).SetLocalScale({1, 3, 1}); }, true},
        {"parent set in world space", [](Chain& c) { c.T(c.mid).SetPosition({7, 7, 7}); }, true},
        {"leaf moved, then the root moved",
         [](Chain& c) {
             c.T(c.leaf).SetLocalPosition({0, 0, 2});
             c.T(c.mid).LocalToWorld();  // mid clean again while leaf stays dirty
             c.T(c.root).SetLocalPosition({0, -1, 0});
         },
         true},
        {"parent moved under other, local values kept", [](Chain& c) { c.mid->SetParent(c.other, false); }, true},
        {"parent moved under other, world kept", [](Chain& c) { c.mid->SetParent(c.other); }, true},
        {"parent made a root", [](Chain& c) { c.mid->SetParent(nullptr, false); }, true},
        {"leaf set to the position it has", [](Chain& c) { c.T(c.leaf).SetLocalPosition({0.5f, 0, -1}); }, false},
        {"parent set to the rotation it has", [](Chain& c) { c.T(c.mid).SetLocalRotation(Quat(1, 0, 0, 0)); }, false},
        {"root moved and moved back before a read",
         [](Chain& c) {
             c.T(c.root).SetLocalPosition({9, 9, 9});
             c.T(c.root).SetLocalPosition({1, 2, 3});
         },
         false},
        {"parent scaled and scaled back with a read between",
         [](Chain& c) {
             c.T(c.mid).SetLocalScale({1, 1, 1});
             c.T(c.mid).LocalToWorld();
             c.T(c.mid).SetLocalScale({2, 2, 2});
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Chain chain;
        const Transform& leaf = chain.T(chain.leaf);
        const uint64_t before = leaf.worldStamp();
        test.act(chain);
        const Transform::World world = leaf.world();
        EXPECT_EQ(world.matrix, FromScratch(leaf));
        EXPECT_EQ(world.stamp != before, test.stampChanges);
        const Mat4 roundTrip = leaf.WorldToLocal() * world.matrix;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(roundTrip[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
        }
    }
}

TEST_F(TransformTest, TheColumnsStampChangesOnlyWithTheRotationAndScaleColumns) {
    // Caches of what the rotation and scale give (a box's side terms) key on the columns stamp:
    // moves anywhere up the chain leave it, a turn, a scale or a turned new parent change it.
    struct Case {
        const char* name;
        std::function<void(Chain&)> act;
        bool columnsChange;
    };
    const Case cases[] = {
        {"leaf moved", [](Chain& c) { c.T(c.leaf).SetLocalPosition({3, -1, 0.25f}); }, false},
        {"leaf set in world space", [](Chain& c) { c.T(c.leaf).SetPosition({-2, 5, 1}); }, false},
        {"grandparent moved", [](Chain& c) { c.T(c.root).SetLocalPosition({5, 0, -7}); }, false},
        {"parent set in world space", [](Chain& c) { c.T(c.mid).SetPosition({7, 7, 7}); }, false},
        {"leaf turned", [](Chain& c) { c.T(c.leaf).SetLocalEulerAngles({0, 0, 15}); }, true},
        {"leaf scaled", [](Chain& c) { c.T(c.leaf).SetLocalScale({1, 1, 0.5f}); }, true},
        {"grandparent turned", [](Chain& c) { c.T(c.root).SetLocalEulerAngles({0, 60, 0}); }, true},
        {"parent moved under an unturned parent", [](Chain& c) { c.mid->SetParent(c.other, false); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Chain chain;
        const Transform& leaf = chain.T(chain.leaf);
        const Transform::World before = leaf.world();
        const uint64_t stamp = before.stamp, columns = before.columns;
        test.act(chain);
        const Transform::World world = leaf.world();
        EXPECT_EQ(world.matrix, FromScratch(leaf));
        EXPECT_NE(world.stamp, stamp);
        EXPECT_EQ(world.columns != columns, test.columnsChange);
    }
}

TEST_F(TransformTest, ReadsBetweenMovesKeepEveryLevelBelowFollowing) {
    // Each step moves one transform, and the leaf (with the level read before it) must show it:
    // a transform remade after its parent last marked the children is marked again.
    struct Step {
        const char* name;
        std::function<void(Chain&)> act;
        bool readMid;  // read mid before the leaf
    };
    const Step steps[] = {
        {"root moved", [](Chain& c) { c.T(c.root).SetLocalPosition({2, 0, 0}); }, false},
        {"root moved again", [](Chain& c) { c.T(c.root).SetLocalPosition({3, 0, 0}); }, false},
        {"mid turned, mid read first", [](Chain& c) { c.T(c.mid).SetLocalEulerAngles({0, 0, 30}); }, true},
        {"root moved, mid read first", [](Chain& c) { c.T(c.root).SetLocalPosition({4, 1, 0}); }, true},
        {"mid moved under other", [](Chain& c) { c.mid->SetParent(c.other); }, false},
        {"other moved", [](Chain& c) { c.T(c.other).SetLocalPosition({0, 5, 0}); }, false},
        {"other moved again, mid read first", [](Chain& c) { c.T(c.other).SetLocalPosition({0, 6, 0}); }, true},
        {"leaf moved under root", [](Chain& c) { c.leaf->SetParent(c.root, false); }, false},
        {"root moved after", [](Chain& c) { c.T(c.root).SetLocalPosition({-1, 0, 0}); }, false},
    };
    Chain chain;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(chain);
        if (step.readMid) chain.T(chain.mid).LocalToWorld();
        EXPECT_EQ(chain.T(chain.leaf).LocalToWorld(), FromScratch(chain.T(chain.leaf)));
        EXPECT_EQ(chain.T(chain.mid).LocalToWorld(), FromScratch(chain.T(chain.mid)));
    }
}

// A transform's parent is its object's parent's: through re-parenting, un-parenting, and a
// child destroyed under a parent that stays. The world position follows each.
TEST_F(TransformTest, TheParentFollowsTheObjectsParent) {
    Chain c;
    const Vec3 at = c.T(c.mid).position();
    for (GameObject* parent : {c.other, static_cast<GameObject*>(nullptr), c.root}) {
        c.mid->SetParent(parent);
        EXPECT_EQ(c.T(c.mid).parent(), parent ? &c.T(parent) : nullptr);
        EXPECT_NEAR(glm::length(c.T(c.mid).position() - at), 0.0f, 1e-5f);
    }
    EXPECT_EQ(c.T(c.leaf).parent(), &c.T(c.mid));
    const std::shared_ptr<GameObject> leaf = c.leaf->shared_from_this();
    GameObject::Destroy(c.leaf);
    Frames(1);
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_EQ(leaf->transform().parent(), nullptr);
    EXPECT_EQ(c.mid->childCount(), 0);
}

TEST_F(TransformTest, AReparentKeepingTheWorldBitsStillChangesTheStampsBelow) {
    // Lookups up the parent chain (a collider's body) key on the stamp: a new parent is news
    // even where the world matrix comes out the same.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* mid = GameObject::Create("Mid", a);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    leaf->transform().SetLocalPosition({1, 0, 0});
    const Mat4 world = leaf->transform().LocalToWorld();
    const uint64_t midStamp = mid->transform().worldStamp(), leafStamp = leaf->transform().worldStamp();
    mid->SetParent(b);
    EXPECT_EQ(leaf->transform().LocalToWorld(), world);
    EXPECT_NE(mid->transform().worldStamp(), midStamp);
    EXPECT_NE(leaf->transform().worldStamp(), leafStamp);
}

TEST_F(TransformTest, OnlyMovedRemakesMatchTheFullProductBitForBit) {
    // A rotated, scaled parent, and a child that only moves: each remake of the translation
    // column alone gives the bits a full product would.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalEulerAngles({12, 34, 56});
    parent->transform().SetLocalScale({0.3f, 1.7f, 2.9f});
    parent->transform().SetLocalPosition({0.1f, -3, 8});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform().SetLocalEulerAngles({-20, 5, 90});
    for (int step = 0; step < 50; ++step) {
        child->transform().SetLocalPosition({0.37f * step, -0.011f * step * step, 1.0f / (step + 1)});
        ASSERT_EQ(child->transform().LocalToWorld(), parent->transform().LocalToWorld() * child->transform().LocalMatrix())
            << "step " << step;
    }
}

TEST_F(TransformTest, UnderAnIdentityParentPointsComeOutWithTheFullProductsBits) {
    // Under a parent whose world matrix is the identity the products are skipped. Through each
    // parent state in turn, every point (zeros of either sign and non-finite values included)
    // must come out with the bits the products give: the child's world matrix after a move, its
    // world position, and the local position a world position sets.
    struct State {
        const char* name;
        std::function<void(Transform&)> set;
        bool identity;
    };
    const State states[] = {
        {"at the origin", [](Transform&) {}, true},
        {"moved", [](Transform& t) { t.SetLocalPosition({1, -2, 0.5f}); }, false},
        {"back at the origin", [](Transform& t) { t.SetLocalPosition({0, 0, 0}); }, true},
        {"at a zero of the other sign", [](Transform& t) { t.SetLocalPosition({0, -0.0f, 0}); }, false},
        {"turned", [](Transform& t) { t.SetLocalEulerAngles({0, 90, 0}); }, false},
        {"turned back to the origin",
         [](Transform& t) {
             t.SetLocalRotation(Quat(1, 0, 0, 0));
             t.SetLocalPosition({0, 0, 0});
         },
         true},
        {"scaled", [](Transform& t) { t.SetLocalScale({2, 2, 2}); }, false},
        {"scaled back", [](Transform& t) { t.SetLocalScale({1, 1, 1}); }, true},
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {0.0f, -0.0f, 1.5f, -2.25f, 1e-40f, -3e38f, inf, -inf, nan};
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    child->transform().SetLocalEulerAngles({0, 0, 30});
    Transform& p = parent->transform();
    Transform& c = child->transform();
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        state.set(p);
        const Mat4 world = p.LocalToWorld();
        ASSERT_EQ(Bits(world) == Bits(Mat4(1.0f)), state.identity);
        int wrong = 0;
        std::ostringstream first;
        const auto check = [&](const char* what, const Vec3& v, auto got, auto want) {
            if (SameFloats(got, want) || wrong++) return;
            first << what << " of (" << v.x << ", " << v.y << ", " << v.z << ")";
        };
        for (float x : values) {
            for (float y : values) {
                for (float z : values) {
                    const Vec3 v(x, y, z);
                    c.SetLocalPosition(v);
                    check("world matrix", v, c.LocalToWorld(), world * c.LocalMatrix());
                    check("world position", v, c.position(), Vec3(world * eng::Vec4(v, 1.0f)));
                    c.SetPosition(v);
                    check("local position", v, c.localPosition(), Vec3(glm::inverse(world) * eng::Vec4(v, 1.0f)));
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "first: " << first.str();
    }
}

}  // namespace
