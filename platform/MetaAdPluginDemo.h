#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

// A developer's test panel for the ad layer: placed by hand on a canvas of buttons, it triggers
// each kind of ad, a typed strategy, a click for the click ads, the privacy prompt and the log
// viewer through the platform front. Nothing in the game places it.
class MetaAdPluginDemo : public eng::Component {
public:
    // The typed ad list. The engine has no text entry: the tester's text is this label's.
    eng::Text* InputType = nullptr;

    void ShowPrivacy();
    void ShowCustomAd();
    void ShowVideoAd();
    void ShowInterstitialAd();
    void ShowBannerAd();
    void ShowAd();
    void ClickAd();
    void OpenLog();

protected:
    void Start() override;

private:
    eng::Routine StartPanel();
};
