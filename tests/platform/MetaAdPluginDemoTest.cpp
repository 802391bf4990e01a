/*
 * Builds the panel's object tree by hand, attaches the demo component and presses its buttons,
 * then looks for the effect in the captured log or in the front's views. The path given to Button
 * and Press is relative to the Layout object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/MetaAdPluginDemo.h"
#include "support/PlatformFixture.h"

namespace {

// The test panel placed by hand on a canvas, as a developer would, over the desktop stub.
class MetaAdPluginDemoTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        panel = eng::GameObject::Create("panel");
        for (const char* path : {"ShowPrivacy", "ShowCustomAdButton", "ShowVideoAdButton", "ShowInterstitialAdButton",
                                 "ShowBannerAdButton", "ClickAd", "OpenLog"})
            Button(path);
        // This call also creates Layout/Ad, which the input field on the next line needs as its
        // parent.
        Button("Ad/ShowAdButton");
        input = eng::GameObject::Create("InputField", panel->Find("Layout/Ad"))->AddComponent<eng::Text>();
        // The component is added once its buttons and input exist, and two frames then let it
        // start and show the privacy prompt.
        demo = panel->AddComponent<MetaAdPluginDemo>();
        Frames(2);
    }
    // Creates the parents on demand, so "ClickAd" becomes Layout/ClickAd and "Ad/ShowAdButton"
    // becomes Layout/Ad/ShowAdButton.
    void Button(const std::string& path) {
        eng::GameObject* parent = panel->Find("Layout");
        if (!parent) parent = eng::GameObject::Create("Layout", panel);
        if (path.rfind("Ad/", 0) == 0) {
            eng::GameObject* ad = parent->Find("Ad");
            parent = ad ? ad : eng::GameObject::Create("Ad", parent);
        }
        eng::GameObject::Create(path.substr(path.rfind('/') + 1), parent)->AddComponent<eng::Button>();
    }
    void Press(const std::string& path) { panel->Find("Layout/" + path)->GetComponent<eng::Button>()->Press(); }

    eng::GameObject* panel = nullptr;
    eng::Text* input = nullptr;
    MetaAdPluginDemo* demo = nullptr;
};

TEST_F(MetaAdPluginDemoTest, ButtonsReachTheFrontAndThePrivacyPromptComesBack) {
    ASSERT_NE(PlatformManager::Instance().FirstStartTip(), nullptr);  // shown at the panel's start
    // Agreeing removes the prompt shown at the start, so the one found after ShowPrivacy is a new
    // one.
    ASSERT_TRUE(PlatformManager::Instance().AgreePrivacy());
    Frames(2);
    eng::LogCapture log;
    Press("ShowVideoAdButton");
    EXPECT_TRUE(log.Contains("code:0, msg:"));
    EXPECT_NE(PlatformManager::Instance().canvas()->Find("ADTip"), nullptr);
    // The empty entry between the two commas is dropped from the strategy that gets logged.
    input->SetText("customAd,,rewardedAd");
    Press("Ad/ShowAdButton");
    EXPECT_TRUE(log.Contains("广告场景:inputAd,策略:customAd,rewardedAd"));
    Press("ClickAd");
    EXPECT_TRUE(log.Contains("点击次数:1"));
    Press("OpenLog");
    EXPECT_NE(PlatformManager::Instance().logView(), nullptr);
    Press("ShowPrivacy");
    EXPECT_NE(PlatformManager::Instance().FirstStartTip(), nullptr);
}

}  // namespace
