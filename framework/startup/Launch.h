#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/core/SceneSingleton.h"

// The start-up component of the first scene: waits, loads the tables, initialises every
// manager once and in order, ticks the managers that run from the first frame, and saves
// the per-frame values when the application loses focus.
class Launch : public SceneSingleton<Launch> {
public:
    void JsonCallback();
    void InitLogic();
    void SaveData();

    struct InitStep {
        const char* name;
        std::function<void()> init;
    };
    // The managers' Init calls, in their fixed order.
    static const std::vector<InitStep>& InitOrder();

    bool init = false;
    float waitJsonTime = 2;
    bool readyJson = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    eng::Routine InitClient();
};
