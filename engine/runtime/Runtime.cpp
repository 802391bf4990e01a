/*
 * Ties clock, scene, services, preference store and frame hooks together and runs them in a fixed
 * order once per Frame. The newest runtime is the current one and remembers the one before it, so
 * nested runtimes must end in reverse order of their making.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/MemoryPrefStore.h"

namespace eng {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime()
    : wallClock_(std::make_unique<SystemWallClock>()),
      store_(std::make_unique<MemoryPrefStore>()),
      previous_(g_current),
      scene_(std::make_unique<Scene>()) {
    // Set after the members are built, so the Scene constructor still runs with the previous
    // runtime as current.
    g_current = this;
    Log::SetTimeSource([this] { return clock_.time(); });
}

Runtime::~Runtime() {
    // The scene goes first, while this runtime is still current and its store exists; the flush
    // then covers what the teardown wrote.
    scene_.reset();
    if (store_) store_->Flush();
    g_current = previous_;
    if (previous_) {
        Log::SetTimeSource([p = previous_] { return p->clock().time(); });
    } else {
        Log::SetTimeSource(nullptr);
    }
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void* Runtime::Find(const std::type_info& type) const {
    // Comparing addresses is the quick way and settles the usual case.
    for (const Service& s : lookup_) {
        if (s.type == &type) return s.object;
    }
    // The same type seen through another copy of its info (a shared library).
    for (const Service& s : lookup_) {
        if (*s.type == type) return s.object;
    }
    return nullptr;
}

// services_ owns the object and lookup_ holds a bare pointer for Find, so both change together; a
// second service of a type replaces the first.
void Runtime::Keep(const std::type_info& type, std::shared_ptr<void> service) {
    void* object = service.get();
    services_[std::type_index(type)] = std::move(service);
    for (Service& s : lookup_) {
        if (*s.type == type) {
            s.object = object;
            return;
        }
    }
    lookup_.push_back({&type, object});
}

void Runtime::SetStore(std::unique_ptr<PrefStore> store) { store_ = std::move(store); }

int Runtime::AddFrameHook(Phase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    HookList& list = hooks_[static_cast<size_t>(phase)];
    // The list is copied and swapped, never changed in place, because RunHooks may be walking the
    // old one.
    auto next = list ? std::make_shared<std::vector<Hook>>(*list) : std::make_shared<std::vector<Hook>>();
    next->push_back({id, std::move(hook)});
    list = std::move(next);
    return id;
}

void Runtime::RemoveFrameHook(int id) {
    // Ids are unique across phases, so the id alone finds its hook.
    for (HookList& list : hooks_) {
        if (!list || std::none_of(list->begin(), list->end(), [id](const Hook& h) { return h.id == id; })) continue;
        auto next = std::make_shared<std::vector<Hook>>(*list);
        std::erase_if(*next, [id](const Hook& h) { return h.id == id; });
        list = std::move(next);
    }
}

void Runtime::RunHooks(Phase phase) {
    // Hooks added or removed by a hook take effect from the phase's next run.
    const HookList list = hooks_[static_cast<size_t>(phase)];
    if (!list) return;
    for (const Hook& h : *list) Scene::Guard("frame hook", h.fn);
}

void Runtime::Frame(double seconds) {
    // Time moves first, so hooks, updates and routine waits all see this frame's time.
    clock_.Advance(seconds);
    wallClock_->OnFrame(seconds);
    dispatcher_.Drain();
    RunHooks(Phase::BeforeUpdate);
    scene_->Update();
    scene_->StepRoutines(clock_);
    RunHooks(Phase::AfterRoutines);
    scene_->LateUpdate();
    RunHooks(Phase::AfterLateUpdate);
    if (drawing_) RunHooks(Phase::Render);
    scene_->EndFrame();
    RunHooks(Phase::EndOfFrame);
    // Last, so that writes from the end-of-frame hooks are part of this frame's commit.
    Scene::Guard("store commit", [&] {
        store_->AdvanceClock(seconds);
        store_->Commit();
    });
}

void Runtime::SetFocus(bool focus) {
    focused_ = focus;
    scene_->BroadcastFocus(focus);
    // Flushed after the broadcast, so what the scene stores on losing focus is included.
    if (!focus) Scene::Guard("store flush", [&] { store_->Flush(); });
}

}  // namespace eng
