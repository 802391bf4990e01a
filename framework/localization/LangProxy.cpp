/*
 * Keeps a label in step with the current language. Init finds the label and subscribes once,
 * SetData swaps the key and arguments, and each LangChange message renders them again.
 */
#include "framework/localization/LangProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefLanguage.h"

void LangProxy::Init() {
    if (hasInit) return;
    hasInit = true;
    txt = gameObject()->GetComponent<eng::Text>();
    // A key already set wins over the label's own text.
    if (baseKey.empty() && txt) baseKey = txt->text();
    Render();
    Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&LangProxy::OnLangChange>(this));
}

void LangProxy::SetData(const std::string& key, const LangArgs& args) {
    // Makes sure the label is found even when SetData comes before Awake.
    Init();
    baseKey = key;
    objs = args;
    Render();
}

void LangProxy::Render() {
    if (baseKey.empty() || !txt) return;
    txt->SetText(RefLanguage::GetValueParam(baseKey, objs));
}

void LangProxy::OnLangChange(const Payload&) { Render(); }

void LangProxy::OnDestroy() {
    if (hasInit) Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Of<&LangProxy::OnLangChange>(this));
}
