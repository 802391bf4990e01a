/*
 * Feeds windows to WindowMgr from templates written on the spot, and keeps a log of the hooks they
 * receive. SetUp prepares the data folder and shared templates; AddWindow then writes one template
 * and registers a factory under the same name. Each RecordingWindow reports through a static
 * pointer to the fixture's list, which Hooks and Called filter by window name. The pointer is set
 * for the length of one test only.
 */
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "support/TempFolder.h"
#include "support/UiFixture.h"

// A window that records its hooks as "name:Hook".
class RecordingWindow : public BaseWindow {
public:
    // Static because the factory in AddWindow passes nothing to the component it makes. While it
    // is null, hooks are dropped.
    static inline std::vector<std::string>* record = nullptr;
    void InitCtrl() override { Note("InitCtrl"); }
    void OnPreOpen() override { Note("OnPreOpen"); }
    void InitMsg() override { Note("InitMsg"); }
    void OnOpen() override { Note("OnOpen"); }
    void ClearMsg() override { Note("ClearMsg"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void OnClose() override { Note("OnClose"); }

private:
    void Note(const char* hook) {
        if (record) record->push_back(windowName() + ":" + hook);
    }
};

// The interface on the null renderer, with window templates written into a data folder of
// the test's own: each window is a full-screen RecordingWindow with the given settings.
class WindowFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng::Resources::Of(*runtime).SetRoot(data.path());
        eng::TweenManager::Of(*runtime);
        RecordingWindow::record = &hooks;
        // Must come before the first Write: an ofstream creates a file but not its folders.
        std::filesystem::create_directories(data.path() / "ui" / "Prefab");
        Write("ui/Prefab/WindowMask", Node("WindowMask", {Fill(), {{"type", "Image"}, {"color", "#00000099"}}}));
        Write("ui/Prefab/WindowClose",
              Node("WindowClose", {Fill(), {{"type", "Image"}, {"color", "#00000000"}},
                                    nlohmann::json::object({{"type", "Button"}})}));
        eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
    }
    void TearDown() override {
        // Cleared before the base teardown, so hooks fired while it runs are not logged and no
        // pointer to this fixture's list outlives the test.
        RecordingWindow::record = nullptr;
        UiFixture::TearDown();
    }

    static nlohmann::json Fill() {
        return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}};
    }
    static nlohmann::json Node(const std::string& name, nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
        return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
    }
    void Write(const std::string& path, const nlohmann::json& tree) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(data.path() / (path + ".json")) << tree.dump();
    }
    // A recording window named name with these WindowInfo settings and a centred content panel.
    void AddWindow(const std::string& name, nlohmann::json info = nlohmann::json::object()) {
        WindowMgr::RegisterWindow(name, [](eng::GameObject& root) -> BaseWindow* {
            return root.GetOrAddComponent<RecordingWindow>();
        });
        // Set after the caller's settings, so a "type" given in info is overwritten.
        info["type"] = "WindowInfo";
        using json = nlohmann::json;
        // The array and object kinds are spelled out because nlohmann would otherwise guess them
        // from the nested braces.
        json panel = Node("Content", json::array({json::object({{"type", "RectTransform"}, {"sizeDelta", {400, 400}}}),
                                                  json::object({{"type", "Image"}}),
                                                  json::object({{"type", "Button"}})}));
        Write("ui/Win_" + name, Node("Win_" + name, json::array({Fill(), json::object({{"type", name}}), info}), json::array({panel})));
    }
    BaseWindow* Window(const std::string& name) { return WindowMgr::Instance().GetWindow(name); }
    std::vector<std::string> Hooks(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& h : hooks) {
            // Searching backwards from position 0 is a prefix test. The colon keeps "Shop" from
            // also matching "ShopBig:OnOpen"; for "Shop:OnOpen" the text from index 5 on,
            // "OnOpen", is kept.
            if (h.rfind(name + ":", 0) == 0) out.push_back(h.substr(name.size() + 1));
        }
        return out;
    }
    bool Called(const std::string& name, const std::string& hook) const {
        auto h = Hooks(name);
        return std::find(h.begin(), h.end(), hook) != h.end();
    }

    TempFolder data;
    std::vector<std::string> hooks;
};
