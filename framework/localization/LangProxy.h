#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/localization/LangArg.h"

namespace eng {
class Text;
}

// Shows a localisation key on its label, with its arguments, in the current language, and
// renders again on every language change. A label placed with its English text needs no code.
class LangProxy : public eng::Component {
public:
    void SetData(const std::string& key, const LangArgs& args = {});
    // Renders the key again (the language may have changed).
    void Render();

    std::string baseKey;
    eng::Text* txt = nullptr;
    LangArgs objs;
    bool hasInit = false;

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

private:
    void Init();
    void OnLangChange(const Payload& payload);
};
