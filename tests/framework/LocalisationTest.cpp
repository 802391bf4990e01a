/*
 * Checks how a key and the current language become the text on a label, and how live labels follow
 * a language change. The fixture puts five rows straight into the language table, and the first
 * tests look texts up through RefLanguage alone. The later ones give labels their text through
 * Util or a LangProxy, then switch the language through SettingsMgr or by pressing a row of the
 * picker window. The current language is shared state, so an expected text holds only for the
 * language set last before it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/localization/LangProxy.h"
#include "framework/localization/LanguageWindow.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/save/LocalSave.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/Util.h"
#include "framework/window/UIRootTwoD.h"
#include "support/UiFixture.h"

namespace {

using eng::SystemLanguage;

class LocalisationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The empty cells in these rows are deliberate: each one forces a lookup in that language
        // to fall back to the key.
        Row("Collect", "收集", "Einsammeln");
        Row("Level {0} of {1}", "第{0}级，共{1}级", "");
        // The doubled backslash leaves two characters in the key, a backslash and an n, not a line
        // feed. A lookup must spell the key the same way to find the row.
        Row("Line 1\\nLine 2", "", "");
        Row("Not much cash", "", "Zu wenig Geld");
        Row("Farmer_{0}", "", "Bauer {0}");
    }
    // Fills only the Chinese and German columns and hands the row to the table, which owns it from
    // then on.
    static void Row(const std::string& key, const std::string& cn, const std::string& de) {
        auto row = std::make_unique<RefLanguage>();
        row->Key = key;
        row->CN = cn;
        row->DE = de;
        RefLanguage::Table().Put(key, std::move(row));
    }
    eng::Text* Label(const std::string& name, eng::GameObject* parent = nullptr) {
        auto* object = eng::GameObject::Create(name, parent);
        return object->AddComponent<eng::Text>();
    }
};

TEST_F(LocalisationTest, TextsFallBackToTheKey) {
    SettingsMgr::SetCurLang(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RefLanguage::GetValue("Collect"), "收集");
    EXPECT_EQ(RefLanguage::GetValue("Not much cash"), "Not much cash");  // empty CN cell
    EXPECT_EQ(RefLanguage::GetValue("Missing key"), "Missing key");
    EXPECT_EQ(RefLanguage::GetValue(""), "");
    SettingsMgr::SetCurLang(SystemLanguage::English);
    // The two characters backslash and n in the key come out as one real line feed.
    EXPECT_EQ(RefLanguage::GetValue("Line 1\\nLine 2"), "Line 1\nLine 2");
    SettingsMgr::SetCurLang(SystemLanguage::Swedish);  // not offered: the Key column
    EXPECT_EQ(RefLanguage::GetValue("Collect"), "Collect");
}

// A key's underscore joins its words: the English text, and the fallback for an empty
// translation, show a space; a key missing from the table stays as it is.
TEST_F(LocalisationTest, AKeysUnderscoreShowsAsASpaceInItsEnglishText) {
    SettingsMgr::SetCurLang(SystemLanguage::English);
    EXPECT_EQ(RefLanguage::GetValueParam("Farmer_{0}", {1}), "Farmer 1");
    SettingsMgr::SetCurLang(SystemLanguage::German);
    EXPECT_EQ(RefLanguage::GetValueParam("Farmer_{0}", {2}), "Bauer 2");
    SettingsMgr::SetCurLang(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RefLanguage::GetValueParam("Farmer_{0}", {3}), "Farmer 3");
    EXPECT_EQ(RefLanguage::GetValue("Missing_key"), "Missing_key");
}

TEST_F(LocalisationTest, PlaceholdersAreFilledByPositionAndNeverInterpreted) {
    struct Case {
        std::string key;
        LangArgs args;
        std::string expected;
    };
    // The last two keys have no row, so the key itself is the pattern. In the printf case the text
    // "%d" replaces {0} unread, and 1.5 is dropped because no {1} asks for it.
    for (const Case& c : std::vector<Case>{
             {"Level {0} of {1}", {3, 10}, "Level 3 of 10"},
             {"Level {0} of {1}", {}, "Level {0} of {1}"},          // no arguments: as written
             {"Level {0} of {1}", {7}, "Level 7 of {1}"},           // a missing argument keeps its placeholder
             {"%s%n {0} {x} {", {"%d", 1.5}, "%s%n %d {x} {"},      // printf marks and odd braces are text
             {"{1}{0}", {"a", "b"}, "ba"},
         }) {
        EXPECT_EQ(RefLanguage::GetValueParam(c.key, c.args), c.expected) << c.key;
    }
    // The translation carries its own placeholders, so 2 and 5 go into the Chinese sentence and
    // not into the key.
    SettingsMgr::SetCurLang(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RefLanguage::GetValueParam("Level {0} of {1}", {2, 5}), "第2级，共5级");
}

TEST_F(LocalisationTest, ALanguageChangeRendersEveryLiveLabelAgain) {
    auto* root = eng::GameObject::Create("Hidden");
    eng::Text* shown = Label("Shown");
    eng::Text* hidden = Label("Inner", root);
    eng::Text* placed = Label("Placed");
    // The text has to be set before the proxy is added, because the proxy takes its key from it.
    placed->SetText("Not much cash");
    placed->gameObject()->AddComponent<LangProxy>();  // a template label: its own text is the key
    // Switched off before its label gets a text, so Inner goes through both language changes while
    // inactive.
    root->SetActive(false);
    Util::SetText(shown, "Collect");
    // The arguments stay with the label: each later render puts 4 and 9 into the pattern of the
    // new language. German has an empty cell here, so that render uses the key.
    Util::SetText(hidden, "Level {0} of {1}", {4, 9});
    SettingsMgr::SetCurLang(SystemLanguage::German);
    EXPECT_EQ(shown->text(), "Einsammeln");
    EXPECT_EQ(hidden->text(), "Level 4 of 9");
    EXPECT_EQ(placed->text(), "Zu wenig Geld");
    SettingsMgr::SetCurLang(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(shown->text(), "收集");
    EXPECT_EQ(hidden->text(), "第4级，共9级");
    eng::GameObject::Destroy(shown->gameObject());
    // The frame lets the destruction finish before the next change is sent out.
    Frames(1);
    SettingsMgr::SetCurLang(SystemLanguage::English);  // a destroyed label has unsubscribed
    EXPECT_EQ(placed->text(), "Not much cash");
}

TEST_F(LocalisationTest, ThePickerListsTheLanguagesAndAChoiceSwitchesAndCloses) {
    eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
    WindowMgr::RegisterWindow<LanguageWindow>();
    // Replaced before Init, so the starting language does not depend on the machine that runs the
    // test.
    SettingsMgr::Instance().deviceLanguage = [] { return SystemLanguage::English; };
    SettingsMgr::Instance().Init();
    eng::Text* label = Label("Label");
    Util::SetText(label, "Collect");
    WindowMgr::Instance().OpenWindow("LanguageWindow");
    LanguageWindow* picker = LanguageWindow::Instance();
    ASSERT_NE(picker, nullptr);
    // Rows count from 0: row 1 is Simplified Chinese and row 3 is German.
    ASSERT_EQ(picker->btnViewList.size(), 15u);
    EXPECT_EQ(picker->btnViewList[3]->txtDesc->text(), "Deutsch");
    Frames(30);
    EXPECT_FALSE(picker->rowTemplate->activeSelf());
    // No frame passes after the press, so the language, the saved number, the label and the closed
    // window must all be settled when Press returns.
    picker->btnViewList[1]->button->Press();
    EXPECT_EQ(SettingsMgr::CurLang(), SystemLanguage::ChineseSimplified);
    // The default of -1 would show up here if the choice had not been saved.
    EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), 40);
    EXPECT_EQ(label->text(), "收集");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("LanguageWindow"));
}

}  // namespace
