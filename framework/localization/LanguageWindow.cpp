/*
 * Builds the language picker and handles its clicks. InitCtrl finds the controls and creates one
 * LangBtnView per entry of languageDic, each row instantiated from the window's JSON template. A
 * row click sets the language and closes the window, while the close button leaves the language as
 * it was.
 */
#include "framework/localization/LanguageWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/UITemplate.h"

namespace {

// A copy of a built node: its tree is rebuilt from the template that made the window.
eng::GameObject* CopyRow(eng::GameObject& rowTemplate, const nlohmann::json* tree) {
    // Without a template tree no row is made, and InitCtrl skips that language.
    if (!tree) return nullptr;
    return eng::Prefab::Instantiate(*tree, rowTemplate.parent());
}

// The template node at a slash path below a tree's root.
const nlohmann::json* NodeAt(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* node = &root;
    // Takes one path segment per round: "Root/BG" first looks for "Root", then for "BG" among its
    // children. An empty path returns the root itself.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const nlohmann::json* next = nullptr;
        if (auto kids = node->find("children"); kids != node->end() && kids->is_array()) {
            for (const auto& child : *kids) {
                // The search does not stop at a match, so of several children with the same name
                // the last one is taken.
                if (child.is_object() && child.value("name", std::string()) == name) next = &child;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

}  // namespace

LangBtnView::LangBtnView(eng::GameObject* row, eng::SystemLanguage language) : go(row), lang(language) {
    button = go->GetComponent<eng::Button>();
    txtDesc = Util::GetChildControl<eng::Text>(go, "Text");
    if (txtDesc) txtDesc->SetText(SettingsMgr::Instance().GetLanguageDesc(lang));
    go->SetActive(true);
    // The listener captures this, so the view must keep its address. The window holds views by
    // unique_ptr, which lets btnViewList grow without moving them.
    Util::AddListener(button, [this] { OnClick(); }, true);
}

void LangBtnView::OnClick() {
    SoundMgr::Instance().PlaySound("click");
    SettingsMgr::SetCurLang(lang);
    WindowMgr::Instance().CloseWindow("LanguageWindow");
}

void LanguageWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    rowTemplate = root->Find("Root/BG/Bg/Layout/Button");
    if (!rowTemplate) return;
    // The placed row serves only to locate the parent for the copies, so it is hidden and does not
    // show as an extra entry.
    rowTemplate->SetActive(false);
    const nlohmann::json* windowTree = UITemplate::Load("ui/Win_LanguageWindow");
    // Must name the same node as the Find above, so that the copies match the row they stand in
    // for.
    const nlohmann::json* rowTree = windowTree ? NodeAt(*windowTree, "Root/BG/Bg/Layout/Button") : nullptr;
    for (const auto& [language, name] : SettingsMgr::Instance().languageDic) {
        eng::GameObject* row = CopyRow(*rowTemplate, rowTree);
        if (row) btnViewList.push_back(std::make_unique<LangBtnView>(row, language));
    }
}

void LanguageWindow::InitMsg() { Util::AddListener(btnClose, [this] { OnCloseClick(); }, true); }

void LanguageWindow::ClearMsg() { Util::RemoveListener(btnClose); }

void LanguageWindow::OnCloseClick() {
    SoundMgr::Instance().PlaySound("click");
    CloseWindow();
}
