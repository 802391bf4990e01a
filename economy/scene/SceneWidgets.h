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
    // A plain (number) text: the label's localisation key is dropped so a language change keeps it.
    static void SetPlain(eng::Text* label, const std::string& text);
};
