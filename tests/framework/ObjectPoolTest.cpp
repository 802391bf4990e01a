#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "framework/pool/LocalAssetMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// A data root in a temporary folder with a few templates.
class PoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = fs::temp_directory_path() / ("pooltest_" + std::to_string(::getpid()));
        fs::remove_all(root);
        Write("Prefab/Factory/Factory1.json", R"({"name": "Factory1", "children": [{"name": "Roof"}]})");
        Write("Prefab/Particle/Burst.json", R"({"name": "Burst"})");
        Write("refdata/floor.txt", "d\nFloorID\n1\n");
        Write("secret.txt", "no");
        eng::Resources::Current().SetRoot(root / "data");
        ObjectPool::Instance().Init();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path file = relative == "secret.txt" ? root / relative : root / "data" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    ObjectPool& pool() { return ObjectPool::Instance(); }

    fs::path root;
    eng::LogCapture log;
};

TEST_F(PoolTest, RecycledObjectIsReused) {
    eng::GameObject* first = pool().Get("Factory", "Factory1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Factory/Factory1(Clone)");
    EXPECT_EQ(first->parent(), pool().GetTrans());
    ASSERT_NE(first->Find("Roof"), nullptr);

    pool().Recycle(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool().Get("Factory", "Factory1"), first);
    EXPECT_TRUE(first->activeSelf());
    // Taken from the pool, it left its free list: the next one is a new copy.
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    eng::GameObject* second = pool().Get("Factory", "Factory1", holder);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->parent(), holder);
}

// The pool keeps the tree it read: the store letting go of its trees (a new data root)
// leaves later copies whole.
TEST_F(PoolTest, TemplatesOutliveTheStoresTrees) {
    ASSERT_NE(pool().Get("Factory", "Factory1"), nullptr);
    eng::Resources::Current().SetRoot(root / "elsewhere");
    eng::GameObject* second = pool().Get("Factory", "Factory1");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Find("Roof"), nullptr);
}

TEST_F(PoolTest, RecycleFilesUnderHandedOutKeyAndIgnoresRepeats) {
    eng::GameObject* object = pool().Get("Factory", "Factory1");
    object->SetName("Renamed");
    pool().Recycle(object);
    pool().Recycle(object);
    EXPECT_EQ(pool().Get("Factory", "Factory1"), object);
    eng::GameObject* other = pool().Get("Factory", "Factory1");
    EXPECT_NE(other, object);  // recycled twice, handed out once
}

// A product packed into a squashed carton at local scale 1 and recycled from there comes
// back at its template's scale, however often it goes round.
TEST_F(PoolTest, ARecycledObjectComesBackAtItsTemplateScale) {
    Write("Prefab/Product/Egg_1.json", R"({"name": "Egg_1", "scale": [0.8, 0.8, 0.8], "children": [{"name": "Model"}]})");
    eng::GameObject* carton = eng::GameObject::Create("carton");
    carton->transform().SetLocalScale({1.3f, 0.6f, 1.3f});
    eng::GameObject* floor = eng::GameObject::Create("floor");
    for (int round = 0; round < 3; ++round) {
        eng::GameObject* egg = pool().Get("Product", "Egg_1", floor);
        ASSERT_NE(egg, nullptr);
        EXPECT_EQ(egg->transform().localScale(), eng::Vec3(0.8f)) << "round " << round;
        egg->SetParent(carton, false);
        egg->transform().SetLocalScale(eng::Vec3(1.0f));
        pool().Recycle(egg, true);
    }
}

// A key found once hands out the same objects as the path and name it was found from,
// and stays valid when the pool lets go of everything.
TEST_F(PoolTest, AKeyServesLikeItsPathAndName) {
    ObjectPool::Key key = pool().KeyOf("Factory", "Factory1");
    ASSERT_TRUE(key.valid());
    EXPECT_EQ(pool().KeyOf("Factory", "Factory1"), key);
    EXPECT_FALSE(pool().KeyOf("Particle", "Burst") == key);

    eng::GameObject* holder = eng::GameObject::Create("Holder");
    eng::GameObject* first = pool().Get(key, holder);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Factory/Factory1(Clone)");
    EXPECT_EQ(first->parent(), holder);
    pool().Recycle(first);
    EXPECT_EQ(pool().Get("Factory", "Factory1"), first);
    pool().Recycle(first);
    EXPECT_EQ(pool().Get(key, holder), first);

    pool().Clear();
    eng::GameObject* fresh = pool().Get(key, holder);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);

    EXPECT_EQ(pool().Get(ObjectPool::Key{}, holder), nullptr);
    EXPECT_EQ(pool().Get(pool().KeyOf("Factory", "Missing"), holder), nullptr);
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from Prefab/Factory/Missing"));
}

// Free objects go out oldest first; one destroyed while it waited is never handed out; an
// object the pool did not make goes back under its own name.
TEST_F(PoolTest, FreeObjectsGoOutOldestFirstAndLiveOnly) {
    eng::GameObject* a = pool().Get("Factory", "Factory1");
    eng::GameObject* b = pool().Get("Factory", "Factory1");
    eng::GameObject* c = pool().Get("Factory", "Factory1");
    pool().Recycle(b);
    pool().Recycle(a);
    pool().Recycle(c);
    eng::GameObject::Destroy(a);
    EXPECT_EQ(pool().Get("Factory", "Factory1"), b);
    EXPECT_EQ(pool().Get("Factory", "Factory1"), c);
    Frames(1);
    eng::GameObject* made = pool().Get("Factory", "Factory1");
    EXPECT_NE(made, nullptr);
    EXPECT_NE(made, b);
    EXPECT_NE(made, c);

    eng::GameObject* stray = eng::GameObject::Create("Stray(Clone)");
    pool().Recycle(stray);
    EXPECT_EQ(stray->parent(), pool().GetTrans());
    EXPECT_EQ(pool().Get("Stray"), stray);
    EXPECT_TRUE(stray->activeSelf());
}

TEST_F(PoolTest, PlayFxRecyclesAfterItsTime) {
    EXPECT_EQ(pool().PlayFx("Missing", 1.0f, eng::Vec3(0.0f), eng::Vec3(1.0f)), nullptr);
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from Prefab/Particle/Missing"));
    EXPECT_EQ(TimeDelayCtrl::Instance().ProxyCount(), 0u);

    eng::GameObject* fx = pool().PlayFx("Burst", 0.5f, eng::Vec3(1, 2, 3), eng::Vec3(2.0f));
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().position(), eng::Vec3(1, 2, 3));
    EXPECT_EQ(fx->transform().localScale(), eng::Vec3(2.0f));
    Seconds(0.3);
    EXPECT_TRUE(fx->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool().PlayFx("Burst", 0.5f, eng::Vec3(0.0f), eng::Vec3(1.0f)), fx);
}

TEST_F(PoolTest, StoreResolvesOnlyInsideDataRoot) {
    auto& store = eng::Resources::Current();
    ASSERT_NE(store.LoadText("refdata/floor"), nullptr);
    EXPECT_TRUE(store.Exists("Prefab/Particle/Burst"));
    for (const char* bad : {"../secret", "refdata/../../secret", "/etc/passwd", "refdata\\floor", "C:/x"}) {
        log.Clear();
        EXPECT_EQ(store.LoadText(bad), nullptr) << bad;
        EXPECT_EQ(log.Count("refused path"), 1) << bad;
    }
    // A table name from a cell goes through the same check.
    log.Clear();
    bool called = false;
    LocalAssetMgr::Instance().Load_RefData("../../secret", [&](const std::string* text) {
        called = true;
        EXPECT_EQ(text, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from refdata/../../secret"));
}

}  // namespace
