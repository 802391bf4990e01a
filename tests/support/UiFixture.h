#pragma once
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

// An engine runtime with the interface on the null renderer (750x1334 unless set) and a
// scripted input source.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer = std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334));
        ui = eng::UISystem::Install(*runtime, renderer, "/nonexistent-data");
        input = runtime->Get<eng::Input>();
        scripted = eng::ScriptedInput::Install(*runtime);
    }

    // A root canvas with the 750x1334 reference scaler.
    eng::GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* object = eng::GameObject::Create(name);
        object->AddComponent<eng::Canvas>()->sortingOrder = order;
        object->AddComponent<eng::CanvasScaler>();
        return object;
    }
    // A child with a rect of the given size at the given anchored position (parent centre anchors).
    eng::GameObject* MakeNode(const std::string& name, eng::GameObject* parent, glm::vec2 size,
                              glm::vec2 pos = glm::vec2(0.0f)) {
        auto* object = eng::GameObject::Create(name, parent);
        auto* rt = object->AddComponent<eng::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return object;
    }
    // A node that fills its parent.
    eng::GameObject* MakeFill(const std::string& name, eng::GameObject* parent) {
        auto* object = MakeNode(name, parent, glm::vec2(0.0f));
        auto* rt = object->GetComponent<eng::RectTransform>();
        rt->anchorMin = glm::vec2(0.0f);
        rt->anchorMax = glm::vec2(1.0f);
        return object;
    }
    // A button with an image; returns the click counter it increments.
    eng::Button* MakeButton(const std::string& name, eng::GameObject* parent, glm::vec2 size, glm::vec2 pos,
                            int* clicks) {
        auto* object = MakeNode(name, parent, size, pos);
        object->AddComponent<eng::Image>();
        auto* button = object->AddComponent<eng::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    std::shared_ptr<eng::NullRenderer> renderer;
    eng::UISystem* ui = nullptr;
    eng::Input* input = nullptr;
    eng::ScriptedInput* scripted = nullptr;
};
