#pragma once
#include <memory>
#include <vector>

#include "engine/core/SystemLanguage.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// One row of the language picker.
class LangBtnView {
public:
    LangBtnView(eng::GameObject* row, eng::SystemLanguage language);
    void OnClick();

    eng::GameObject* go = nullptr;
    eng::SystemLanguage lang;
    eng::Button* button = nullptr;
    eng::Text* txtDesc = nullptr;
};

// The language picker: one row per offered language; a choice switches the language and closes.
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnClose = nullptr;
    eng::GameObject* rowTemplate = nullptr;
    std::vector<std::unique_ptr<LangBtnView>> btnViewList;

private:
    void OnCloseClick();
};
