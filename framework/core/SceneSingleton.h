#pragma once
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

// A manager that is a scene component: the one found in the scene, else a new scene
// object named after the type with the component added. A second one destroys itself.
template <typename T>
class SceneSingleton : public eng::Component {
public:
    static T& Instance() {
        T* instance = _Instance.get();
        if (!instance) {
            instance = eng::Runtime::Current().scene().template FindObjectOfType<T>();
            if (!instance) {
                auto* object = eng::GameObject::Create(eng::TypeName<T>());
                instance = object->template AddComponent<T>();
            }
            _Instance = instance;
        }
        return *instance;
    }
    static bool HasInstance() { return _Instance.get() != nullptr; }

protected:
    // The creation step: keep the first instance, drop later ones. Subclasses that
    // override Awake call SceneSingleton<T>::Awake() first and stop when it returns false.
    void Awake() override { KeepFirst(); }

    bool KeepFirst() {
        if (&Instance() != static_cast<T*>(this)) {
            eng::Log::Warning("has instance destory " + eng::TypeName<T>());
            eng::GameObject::Destroy(gameObject());
            return false;
        }
        return true;
    }

private:
    static inline eng::Ref<T> _Instance;
};
