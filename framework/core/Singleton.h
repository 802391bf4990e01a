#pragma once
#include <functional>
#include <vector>

class ISingleton {};

// Every singleton made so far, so that a test can start from a fresh game.
class SingletonRegistry {
public:
    static void Register(std::function<void()> release);
    // Releases every singleton, newest first. Tests only: the game never calls it.
    static void ResetAll();

private:
    static std::vector<std::function<void()>>& Releases();
};

// A process-wide manager or service, created on first access and kept for the whole run.
template <typename T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) [[unlikely]] Create();
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    [[gnu::noinline]] static void Create() {
        _instance = new T();
        SingletonRegistry::Register([] {
            delete _instance;
            _instance = nullptr;
        });
    }

    static inline T* _instance = nullptr;
};
