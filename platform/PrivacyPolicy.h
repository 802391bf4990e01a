#pragma once
#include "engine/scene/Component.h"

// The buttons of the privacy dialogs.
class PrivacyPolicy : public eng::Component {
public:
    void OnClickUserAgreement();
    void OnClickPrivacyPolicy();
    void OnClickAgree();
    void OnClickDisagree();
    void OnClickClose();
};
