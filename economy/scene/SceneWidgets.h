#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small builders for the scene's overlay panels: every element is centred on its parent.
class SceneWidgets {
public:
    static eng::GameObject* Node(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size);
    static eng::Text* Label(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                            int fontSize, const std::string& hex);
    static eng::Image* Panel(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                             const std::string& hex);
    // A coloured button with a centred "Text" child.
    static eng::Button* MakeButton(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                                   const std::string& hex);
    static eng::Text* ButtonText(eng::Button* button);
    // A sprite of the interface atlas ("panel", "coin_02"), nine-sliced when sliced.
    static eng::Image* Sprite(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                              const std::string& sprite, bool sliced = false);
    // A glossy atlas button ("btn_green") with a centred "Text" child; with an icon ("coin_02",
    // "diamond_11", "ad_badge") the icon sits at the left and the text beside it.
    static eng::Button* SpriteButton(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                                     const std::string& sprite, const std::string& icon = {}, int fontSize = 26);
    // The guide finger "Click": its "hand" (an atlas arrow) traces a figure eight.
    static eng::GameObject* GuideFinger(eng::GameObject* parent, glm::vec2 pos, const std::string& sprite);
    // Shows or hides a sprite button's price icon (hidden on "Free" and "Max").
    static void ShowIcon(eng::Button* button, bool shown);
    // The cream, outlined panel of the interface's bars.
    static eng::Image* CreamPanel(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size);
    static constexpr const char* kInk = "#7A4A24";        // text on cream
    static constexpr const char* kIncomeInk = "#3C8C2A";  // income on cream
    // A plain (number) text: the label's localisation key is dropped so a language change keeps it.
    static void SetPlain(eng::Text* label, const std::string& text);
};
