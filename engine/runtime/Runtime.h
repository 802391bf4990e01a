#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/store/PrefStore.h"

namespace eng {

// The engine instance of a run: clocks, random source, dispatcher, preference store,
// the loaded scene and the optional services (renderer, audio, input, ...).
// One runtime is current at a time; the game reaches the engine through it.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    Scene& scene() { return *scene_; }
    WallClock& wallClock() { return *wallClock_; }
    void SetWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    PrefStore& store() { return *store_; }
    void SetStore(std::unique_ptr<PrefStore> store);

    // Optional services, one per type.
    template <typename T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <typename T>
    T* Set(std::shared_ptr<T> service) {
        T* raw = service.get();
        Keep(typeid(T), std::move(service));
        return raw;
    }

    // Steps that engine modules add to every frame.
    enum class Phase { BeforeUpdate, AfterRoutines, AfterLateUpdate, Render, EndOfFrame };
    int AddFrameHook(Phase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // One frame: clocks, dispatcher, Update, routines, LateUpdate, render, destroys, store commit.
    void Frame(double seconds);
    // The Render phase once more over the current state, with no time passing (a window's
    // screenshot is read at a present, so one taken after the last frame needs this).
    void Redraw() { RunHooks(Phase::Render); }
    // Application focus: the focus hooks run; on loss the store is flushed after them.
    void SetFocus(bool focus);
    bool focused() const { return focused_; }

    // Whether frames run their Render phase (a headless run draws only the frames it shoots).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void* Find(const std::type_info& type) const;
    void Keep(const std::type_info& type, std::shared_ptr<void> service);
    void RunHooks(Phase phase);
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    // A phase's hooks, shared with a run of them in progress: adding or removing one makes
    // a new list, so a run goes on over the list it started with and no frame copies it.
    using HookList = std::shared_ptr<const std::vector<Hook>>;
    static constexpr size_t kPhaseCount = static_cast<size_t>(Phase::EndOfFrame) + 1;

    Clock clock_;
    Random random_;
    Dispatcher dispatcher_;
    std::unique_ptr<WallClock> wallClock_;
    std::unique_ptr<PrefStore> store_;
    // The services by the address of their type's info, read on every frame's lookups
    // without comparing type names; services_ owns them (and goes first).
    struct Service {
        const std::type_info* type;
        void* object;
    };
    std::vector<Service> lookup_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::array<HookList, kPhaseCount> hooks_;
    int nextHookId_ = 1;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool drawing_ = true;
    Runtime* previous_ = nullptr;
    std::unique_ptr<Scene> scene_;  // last member: its objects go before the services
};

}  // namespace eng
