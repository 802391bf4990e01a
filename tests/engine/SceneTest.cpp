/*
 * Checks the life of scene objects: when component hooks fire, how activity passes down the tree,
 * what destroying and loading remove, and how lookups and sibling order answer afterwards. Probe
 * components append hook names to a shared list, which tests compare as a whole or by its last
 * entry. Many effects are read straight after a call and others after a frame, so the places of
 * the frame calls are part of what is tested. Two of the tables carry state from row to row, so
 * their expected values depend on the row order.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

// Points at the list of the running test's fixture. Probe writes through it without a null check,
// so a Probe can be used only after SceneTest::SetUp has set it.
std::vector<std::string>* g_hooks = nullptr;

class Probe : public eng::Component {
public:
    // Set after AddComponent returns, so on an active object Awake and OnEnable are still recorded
    // under "p"; on an inactive one they come later and carry the new id.
    std::string id = "p";
    bool throwInUpdate = false;

protected:
    void Awake() override { g_hooks->push_back(id + ".Awake"); }
    void OnEnable() override { g_hooks->push_back(id + ".OnEnable"); }
    void Start() override { g_hooks->push_back(id + ".Start"); }
    void Update() override {
        // Recorded before the throw, so a failing Update still shows up in the list.
        g_hooks->push_back(id + ".Update");
        if (throwInUpdate) throw std::runtime_error("bad update");
    }
    void OnApplicationFocus(bool focus) override { g_hooks->push_back(id + (focus ? ".Focus" : ".Blur")); }
    void OnDisable() override { g_hooks->push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_hooks->push_back(id + ".OnDestroy"); }
};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_hooks = &hooks;
    }
    std::vector<std::string> hooks;
};

TEST_F(SceneTest, HooksRunInLifecycleOrder) {
    auto* object = eng::GameObject::Create("obj");
    object->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, while Start waits for the first frame, where it
    // comes just before the first Update.
    EXPECT_EQ(hooks, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(2);
    runtime->SetFocus(false);
    eng::GameObject::Destroy(object);
    // Destroy marks the object at once, but its memory must last until the next frame for this
    // read to be valid.
    EXPECT_TRUE(object->destroyed());
    Frames(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update", "p.Blur",
                                               "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(runtime->scene().Find("obj"), nullptr);
}

TEST_F(SceneTest, InactiveObjectsDeferAwakeAndSkipUpdates) {
    auto* parent = eng::GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = eng::GameObject::Create("child", parent);
    child->AddComponent<Probe>()->id = "c";
    Frames(1);
    // Not even Awake has run: the child's own switch is on, but its inactive parent holds it back,
    // and SetActive(true) on the parent then runs both hooks before it returns.
    EXPECT_TRUE(hooks.empty());
    parent->SetActive(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(hooks.back(), "c.Update");
    parent->SetActive(false);
    EXPECT_EQ(hooks.back(), "c.OnDisable");
}

// Records whether another object reads as active in the hierarchy when its hooks run.
class Watch : public eng::Component {
public:
    eng::GameObject* watched = nullptr;
    std::vector<bool> seen;

protected:
    void OnEnable() override { Note(); }
    void OnDisable() override { Note(); }
    void Note() {
        // AddComponent runs OnEnable before the test can set watched, so that first call records
        // nothing.
        if (watched) seen.push_back(watched->activeInHierarchy());
    }
};

// a/b/c and d: switches and re-parenting, each step read back over the four objects.
TEST_F(SceneTest, ActiveInHierarchyFollowsSwitchesAndParents) {
    auto* a = eng::GameObject::Create("a");
    auto* b = eng::GameObject::Create("b", a);
    auto* c = eng::GameObject::Create("c", b);
    auto* d = eng::GameObject::Create("d");
    auto* watch = a->AddComponent<Watch>();
    watch->watched = c;
    struct Step {
        const char* what;
        std::function<void()> act;
        std::array<bool, 4> active;  // a, b, c, d
    };
    // Rows build on one another. When a comes back on, c stays off through its own switch, which
    // outlives the parent's change; when b moves under the inactive d, b and c go off while a
    // stays on.
    const Step steps[] = {
        {"built", [] {}, {true, true, true, true}},
        {"a off", [&] { a->SetActive(false); }, {false, false, false, true}},
        {"c off under an inactive a", [&] { c->SetActive(false); }, {false, false, false, true}},
        {"a on", [&] { a->SetActive(true); }, {true, true, false, true}},
        {"c on", [&] { c->SetActive(true); }, {true, true, true, true}},
        {"d off", [&] { d->SetActive(false); }, {true, true, true, false}},
        {"b under the inactive d", [&] { b->SetParent(d); }, {true, false, false, false}},
        {"d on", [&] { d->SetActive(true); }, {true, true, true, true}},
        {"d off again", [&] { d->SetActive(false); }, {true, false, false, false}},
        {"b made a root", [&] { b->SetParent(nullptr); }, {true, true, true, false}},
        {"b back under a, a off", [&] { b->SetParent(a); a->SetActive(false); }, {false, false, false, false}},
        {"a destroyed", [&] { a->SetActive(true); eng::GameObject::Destroy(a); }, {false, false, false, false}},
    };
    for (const Step& step : steps) {
        step.act();
        const std::array<bool, 4> now{a->activeInHierarchy(), b->activeInHierarchy(), c->activeInHierarchy(),
                                      d->activeInHierarchy()};
        // The destroyed objects are still read here in the last row, which works because no frame
        // has run since Destroy.
        EXPECT_EQ(now, step.active) << step.what;
    }
    // a's hooks as it went off, on, off, on: c already read as the switch left it; in the
    // destroy's disable hook nothing is switched off yet.
    EXPECT_EQ(watch->seen, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    eng::LogCapture log;
    auto* a = eng::GameObject::Create("a")->AddComponent<Probe>();
    a->id = "a";
    a->throwInUpdate = true;
    eng::GameObject::Create("b")->AddComponent<Probe>()->id = "b";
    Frames(1);
    // Start and Update of b come after the failing a in the same frame, so b.Update as the last
    // entry shows the frame was not cut short.
    EXPECT_EQ(hooks.back(), "b.Update");
    EXPECT_TRUE(log.Contains("Exception in Probe.Update: bad update"));
}

TEST_F(SceneTest, FindsBySlashPathAndKeepsWorldPositionOnReparent) {
    auto* root = eng::GameObject::Create("Root");
    auto* bg = eng::GameObject::Create("BG", root);
    auto* btn = eng::GameObject::Create("btnClose", bg);
    // Switched off so that the lookups below also prove that a path reaches inactive objects.
    btn->SetActive(false);
    // A path given to an object starts at its children, while one given to the scene starts with
    // the name of a root.
    EXPECT_EQ(root->Find("BG/btnClose"), btn);
    EXPECT_EQ(runtime->scene().Find("Root/BG/btnClose"), btn);
    EXPECT_EQ(root->Find("BG/missing"), nullptr);
    EXPECT_EQ(btn->Path(), "Root/BG/btnClose");

    root->transform().SetLocalPosition({10, 0, 0});
    auto* other = eng::GameObject::Create("Other");
    other->transform().SetLocalPosition({0, 5, 0});
    other->SetParent(root);
    EXPECT_FLOAT_EQ(other->transform().position().y, 5);
    // SetParent keeps the world position, so the local one absorbs the parent's offset: world x 0
    // minus Root's 10 gives -10.
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, -10);
    // BG holds index 0, since a newly attached child goes to the end.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), other);
}

TEST_F(SceneTest, FindObjectOfTypeAndLoadKeepsOnlyKeptRoots) {
    auto* kept = eng::GameObject::Create("kept");
    kept->AddComponent<Probe>()->id = "k";
    kept->DontDestroyOnLoad();
    eng::GameObject::Create("dropped")->AddComponent<Probe>()->id = "d";
    EXPECT_NE(runtime->scene().FindObjectOfType<Probe>(), nullptr);
    // No frame runs after Load, so the dropped root must already be out of the lookups when it
    // returns.
    runtime->scene().Load("Next");
    EXPECT_NE(runtime->scene().Find("kept"), nullptr);
    EXPECT_EQ(runtime->scene().Find("dropped"), nullptr);
    // The type search must skip the dropped Probe as well, which leaves the one called "k".
    EXPECT_EQ(runtime->scene().FindObjectOfType<Probe>()->id, "k");
}

// Runs a function supplied by the test from inside Start and counts the Updates that follow.
class SwitchesInStart : public eng::Component {
public:
    std::function<void(eng::Component&)> onStart;
    int updates = 0;

protected:
    void Start() override { onStart(*this); }
    void Update() override { ++updates; }
};

// The first Update follows Start in the same frame only while Start left the component live.
TEST_F(SceneTest, StartThatSwitchesTheComponentOffSkipsItsUpdate) {
    struct Case {
        const char* what;
        std::function<void(eng::Component&)> onStart;
        int updates;  // after two frames
    };
    const std::vector<Case> cases = {
        {"leaves it on", [](eng::Component&) {}, 2},
        {"disables it", [](eng::Component& c) { c.SetEnabled(false); }, 0},
        {"deactivates its object", [](eng::Component& c) { c.gameObject()->SetActive(false); }, 0},
        {"destroys its object", [](eng::Component& c) { eng::GameObject::Destroy(c.gameObject()); }, 0},
        {"destroys itself", [](eng::Component& c) { c.gameObject()->DestroyComponent(&c); }, 0},
    };
    for (const Case& k : cases) {
        auto* probe = eng::GameObject::Create(k.what)->AddComponent<SwitchesInStart>();
        // Setting this after AddComponent is early enough, because Start does not run until a
        // frame does; calling Start with an empty function would throw.
        probe->onStart = k.onStart;
        // Shares ownership of the component, so updates can still be read after the rows that
        // destroy it or its object.
        auto keep = probe->shared_from_this();
        // Start and the first Update share a frame, so an untouched component counts 2 here, not
        // 1.
        Frames(2);
        EXPECT_EQ(probe->updates, k.updates) << k.what;
    }
}

// Lookups and layout keep against the versions: a move or rename that changes nothing must
// leave them as they were, and one that changes something must move them.
TEST_F(SceneTest, OnlyRealMovesAndRenamesChangeTheVersions) {
    auto* root = eng::GameObject::Create("Root");
    auto* a = eng::GameObject::Create("a", root);
    auto* b = eng::GameObject::Create("b", root);
    auto* c = eng::GameObject::Create("c", root);
    auto* top = eng::GameObject::Create("Top");
    struct Case {
        const char* what;
        std::function<void()> act;
        bool changes;
        std::vector<eng::GameObject*> order;  // Root's children after it
    };
    // Rows that change nothing come first, and the later ones continue from the order left before
    // them. Indices are clamped: 7 on c, the last of three, means 2, and -3 on a means 0, so
    // neither moves anything, while 7 on the middle b moves it to the end.
    const std::vector<Case> cases = {
        {"first stays first", [&] { a->SetAsFirstSibling(); }, false, {a, b, c}},
        {"last stays last", [&] { c->SetAsLastSibling(); }, false, {a, b, c}},
        {"index past the end on the last", [&] { c->SetSiblingIndex(7); }, false, {a, b, c}},
        {"negative index on the first", [&] { a->SetSiblingIndex(-3); }, false, {a, b, c}},
        {"its own index", [&] { b->SetSiblingIndex(1); }, false, {a, b, c}},
        {"same name", [&] { b->SetName("b"); }, false, {a, b, c}},
        {"last root stays last", [&] { top->SetAsLastSibling(); }, false, {a, b, c}},
        {"last to first", [&] { c->SetAsFirstSibling(); }, true, {c, a, b}},
        {"first to last", [&] { c->SetAsLastSibling(); }, true, {a, b, c}},
        {"index past the end on the middle", [&] { b->SetSiblingIndex(7); }, true, {a, c, b}},
        {"new name", [&] { b->SetName("bb"); }, true, {a, c, b}},
        {"root to last", [&] { root->SetAsLastSibling(); }, true, {a, c, b}},
    };
    eng::Scene& scene = runtime->scene();
    for (const Case& k : cases) {
        // Read anew for every row, since only a difference across the one action counts, not its
        // size.
        const uint64_t hierarchy = scene.hierarchyVersion(), structure = scene.structureVersion();
        k.act();
        EXPECT_EQ(scene.hierarchyVersion() != hierarchy, k.changes) << k.what;
        EXPECT_EQ(scene.structureVersion() != structure, k.changes) << k.what;
        std::vector<eng::GameObject*> order;
        for (int i = 0; i < root->childCount(); ++i) order.push_back(root->GetChild(i));
        EXPECT_EQ(order, k.order) << k.what;
    }
    // The path must follow the rename, so a lookup result kept from before it may not be used.
    EXPECT_EQ(scene.Find("Root/bb"), b);
    // Root was created before Top, and the last row moved it behind, so Top now comes directly
    // before it.
    EXPECT_EQ(top->GetSiblingIndex() + 1, root->GetSiblingIndex());
    // Three children make 0 to 2 the valid indices; both sides beyond that give null instead of
    // being clamped as in SetSiblingIndex.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
}

class Special : public Probe {};

// GetComponent remembers its answers: each change of the components must show at once.
TEST_F(SceneTest, GetComponentFollowsComponentsAddedAndDestroyed) {
    auto* object = eng::GameObject::Create("o");
    // Asking before any component exists makes "none" an answer that could be remembered, and
    // AddComponent has to invalidate it.
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    auto* special = object->AddComponent<Special>();
    EXPECT_EQ(object->GetComponent<Probe>(), special);  // found through its base
    EXPECT_EQ(object->GetComponent<Special>(), special);
    // A second match for Probe behind the first, so that destroying the first leaves something to
    // fall back on.
    auto* plain = object->AddComponent<Probe>();
    object->DestroyComponent(special);
    EXPECT_EQ(object->GetComponent<Probe>(), plain);  // the destroyed one is skipped at once
    EXPECT_EQ(object->GetComponent<Special>(), nullptr);
    runtime->Frame(1.0 / 60);  // the destroyed one leaves the list
    // Asked again after the frame because removing the destroyed component changes the list a
    // remembered answer was taken from.
    EXPECT_EQ(object->GetComponent<Probe>(), plain);
    eng::GameObject::Destroy(object);
    runtime->Frame(1.0 / 60);
}

}  // namespace
