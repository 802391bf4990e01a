#pragma once
#include <functional>
#include <string>
#include <utility>

// A value bound to one preference key. Assigning stores the value, runs ChangeAction and
// writes the key, even when the value did not change.
template <typename T>
class TavoBaseDataSave {
public:
    explicit TavoBaseDataSave(std::string key) : KEY(std::move(key)) {}
    virtual ~TavoBaseDataSave() = default;

    const T& Value() const { return m_value; }
    void SetValue(T value) {
        m_value = std::move(value);
        SaveValue();
    }
    TavoBaseDataSave& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    // Runs the change action; the typed cells then write the key.
    virtual void SaveValue() {
        if (ChangeAction) ChangeAction();
    }

    std::string KEY;
    std::function<void()> ChangeAction;

protected:
    T m_value{};
};
