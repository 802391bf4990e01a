/*
 * Builds overlay widgets in layers: Node makes the object with its RectTransform, Label and Panel
 * add a graphic to a Node, Sprite puts an atlas image on a Panel, and the two button builders add
 * a Button and a text child. The child names Text and icon are a contract, since ButtonText and
 * ShowIcon find the parts by them. The returned pointers own nothing; the objects live in the
 * scene under their parent.
 */
#include "economy/scene/SceneWidgets.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LangProxy.h"
#include "framework/views/FingerGuideProxy.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/CaptionFit.h"

#include <algorithm>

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
    // With both overflows on, a text larger than size spills out instead of being wrapped or cut.
    text->horizontalOverflow = eng::Text::HorizontalOverflow::Overflow;
    text->verticalOverflow = eng::Text::VerticalOverflow::Overflow;
    text->color = ToolMgr::HexToColor(hex);
    // Off, so a caption lying over a button doesn't take the tap meant for it.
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
    // Panel turns raycasts off, but a button needs its image to catch the tap.
    image->raycastTarget = true;
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    Label(image->gameObject(), "Text", {0, 0}, size, 26, "#FFFFFF");
    return button;
}

eng::Image* SceneWidgets::Sprite(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                                 const std::string& sprite, bool sliced) {
    // White leaves the sprite's own colours untinted.
    eng::Image* image = Panel(parent, name, pos, size, "#FFFFFF");
    ToolMgr::SetSprite(image, sprite, "UI");
    // Nine-slicing keeps the corners undistorted when the size differs from the sprite's own.
    if (sliced) image->type = eng::Image::Type::Sliced;
    return image;
}

eng::Button* SceneWidgets::SpriteButton(eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                                        glm::vec2 size, const std::string& sprite, const std::string& icon,
                                        int fontSize) {
    eng::Image* image = Sprite(parent, name, pos, size, sprite, true);
    image->raycastTarget = true;
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    // Traced for a 200 by 60 button: the icon is min(46, 44) = 44 wide and centred at x -70, so it
    // ends at -48. textLeft is then 48, which centres the text at 24 with a width of 140, from -46
    // to 94. Without an icon textLeft stays 0 and the text is centred, 188 wide.
    float iconSize = std::min(size.y - 14, 44.0f);
    float textLeft = 0;
    if (!icon.empty()) {
        Sprite(image->gameObject(), "icon", {-size.x / 2 + 8 + iconSize / 2, 3}, {iconSize, iconSize}, icon);
        textLeft = iconSize + 4;
    }
    eng::Text* text = Label(image->gameObject(), "Text", {textLeft / 2, 3}, {size.x - textLeft - 12, size.y}, fontSize,
                            "#FFFFFF");
    text->gameObject()->AddComponent<CaptionFit>();
    return button;
}

eng::GameObject* SceneWidgets::GuideFinger(eng::GameObject* parent, glm::vec2 pos, const std::string& sprite) {
    eng::GameObject* finger = Node(parent, "Click", pos, {40, 40});
    // Sprite leaves raycasts off, so the hand doesn't block taps on what it points at.
    Sprite(finger, "hand", {0, 0}, {44, 44}, sprite);
    finger->AddComponent<FingerGuideProxy>();
    return finger;
}

void SceneWidgets::ShowIcon(eng::Button* button, bool shown) {
    eng::GameObject* icon = button ? button->gameObject()->Find("icon") : nullptr;
    // Ends here for a button without an icon or one already in the asked state, so the text moves
    // only on a change.
    if (!icon || icon->activeSelf() == shown) return;
    icon->SetActive(shown);
    // The text takes the middle while the icon is away.
    auto* iconRect = icon->GetComponent<eng::RectTransform>();
    eng::Text* text = ButtonText(button);
    auto* textRect = text ? text->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    if (!iconRect || !textRect) return;
    // Repeats the offset from SpriteButton, (iconSize + 4) / 2, so a 44 wide icon gives 24; the
    // gap of 4 must stay the same in both. Only x changes: the text keeps its height on the button
    // and the width it was built with.
    float shift = (iconRect->sizeDelta.x + 4) / 2;
    glm::vec2 at = textRect->anchoredPosition();
    textRect->SetAnchoredPosition({shown ? shift : 0.0f, at.y});
}

eng::Image* SceneWidgets::CreamPanel(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    return Sprite(parent, name, pos, size, "panel", true);
}

eng::Text* SceneWidgets::ButtonText(eng::Button* button) {
    // Gives null for a null button or one without a Text child, so callers must check the result.
    eng::GameObject* child = button ? button->gameObject()->Find("Text") : nullptr;
    return child ? child->GetComponent<eng::Text>() : nullptr;
}

void SceneWidgets::SetPlain(eng::Text* label, const std::string& text) {
    if (!label) return;
    // A label without a LangProxy just gets the new text.
    if (auto* proxy = label->gameObject()->GetComponent<LangProxy>()) label->gameObject()->DestroyComponent(proxy);
    label->SetText(text);
}
