#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;

// A scene object: name, transform, parent and ordered children, active flag, tag,
// layer and components. Objects are owned by their parent, roots by the scene.
class GameObject : public std::enable_shared_from_this<GameObject> {
    // What every frame reads of an object comes first. Made by make_shared, the object sits
    // right after its 16-byte control block, in an allocation that starts a cache line: a weak
    // check, the flags and the parent share that line, and the transform's moving part (its
    // matrix's translation column to its local position) fills the third and fourth.
    GameObject* parent_ = nullptr;
    Scene* scene_;
    bool active_ = true;
    bool hierarchyActive_ = true;  // active_ here and up the parent chain
    bool destroyed_ = false;
    bool keep_ = false;

public:
    int layer = 0;

private:
    std::vector<std::shared_ptr<GameObject>> children_;
    Transform transform_;

public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object in the current runtime's scene, under the parent when given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame; reads as destroyed at once.
    static void Destroy(GameObject* object);

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    std::string tag;

    bool activeSelf() const { return active_; }
    // Active itself and every ancestor active (kept as they change), and not destroyed.
    bool activeInHierarchy() const { return !destroyed_ && hierarchyActive_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    // Keeps the world position by default, like re-parenting in the editor.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const {
        if (index < 0 || index >= childCount()) return nullptr;
        return children_[static_cast<size_t>(index)].get();
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by slash path ("Root/BG/btnClose"), inactive children included; nullptr when absent.
    GameObject* Find(std::string_view path) const;
    // Slash path from the root, for log lines.
    std::string Path() const;

    void DontDestroyOnLoad();
    bool keptAcrossLoads() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Found& f : found_) {
            if (f.type == type) return static_cast<T*>(f.component);
        }
        T* hit = nullptr;
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if ((hit = dynamic_cast<T*>(c.get()))) break;
        }
        found_.push_back({type, hit});
        return hit;
    }
    template <typename T>
    T* GetOrAddComponent() {
        T* t = GetComponent<T>();
        return t ? t : AddComponent<T>();
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void DestroyComponent(Component* component);

    // Calls the focus hook of every live component of the subtree.
    void BroadcastFocus(bool focus);

private:
    friend class Scene;
    void Attach(std::shared_ptr<Component> component);
    void Activate(bool nowActive);
    // Brings hierarchyActive_ of this subtree in line after its own or an ancestor's switch
    // or parent changed; before any hook runs, so hooks read the new state everywhere.
    void UpdateHierarchyActive();
    // The parent link, and the transform's copy of it.
    void LinkParent(GameObject* parent) {
        parent_ = parent;
        transform_.parent_ = parent ? &parent->transform_ : nullptr;
    }
    void AwakeAndEnable(Component& c);
    void MarkDestroyed();
    // Tells the scene when this object takes part in the interface's layout (and where it
    // leaves from when it is being re-parented), or its subtree holds a canvas.
    void NoteLayoutChange(GameObject* formerParent = nullptr);
    bool HoldsCanvas() const;
    void RunOnDestroy();

    std::string name_;
    std::vector<std::shared_ptr<Component>> components_;
    // What GetComponent found for each type asked (nullptr for none), until the live
    // components change.
    struct Found {
        const std::type_info* type;
        void* component;
    };
    mutable std::vector<Found> found_;
};

}  // namespace eng
