#include "economy/scene/SceneWidgets.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LangProxy.h"
#include "framework/util/ToolMgr.h"

eng::GameObject* SceneWidgets::Node(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    auto* object = eng::GameObject::Create(name, parent);
    object->layer = eng::Prefab::LayerFromName("UI");
    auto* rect = object->AddComponent<eng::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(pos);
    return object;
}

eng::Text* SceneWidgets::Label(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                               int fontSize, const std::string& hex) {
    auto* text = Node(parent, name, pos, size)->AddComponent<eng::Text>();
    text->fontSize = fontSize;
    text->alignment = eng::Anchor::MiddleCenter;
    text->horizontalOverflow = eng::Text::HorizontalOverflow::Overflow;
    text->verticalOverflow = eng::Text::VerticalOverflow::Overflow;
    text->color = ToolMgr::HexToColor(hex);
    text->raycastTarget = false;
    return text;
}

eng::Image* SceneWidgets::Panel(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                                const std::string& hex) {
    auto* image = Node(parent, name, pos, size)->AddComponent<eng::Image>();
    image->color = ToolMgr::HexToColor(hex);
    image->raycastTarget = false;
    return image;
}

eng::Button* SceneWidgets::MakeButton(eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                                      glm::vec2 size, const std::string& hex) {
    eng::Image* image = Panel(parent, name, pos, size, hex);
    image->raycastTarget = true;
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    Label(image->gameObject(), "Text", {0, 0}, size, 26, "#FFFFFF");
    return button;
}

eng::Text* SceneWidgets::ButtonText(eng::Button* button) {
    eng::GameObject* child = button ? button->gameObject()->Find("Text") : nullptr;
    return child ? child->GetComponent<eng::Text>() : nullptr;
}

void SceneWidgets::SetPlain(eng::Text* label, const std::string& text) {
    if (!label) return;
    if (auto* proxy = label->gameObject()->GetComponent<LangProxy>()) label->gameObject()->DestroyComponent(proxy);
    label->SetText(text);
}
