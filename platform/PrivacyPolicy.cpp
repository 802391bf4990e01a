/*
 * Handles the buttons of the first-start dialog and the user agreement page through
 * PlatformManager; agreeing, declining or closing also destroys the overlay.
 */
#include "platform/PrivacyPolicy.h"

#include "engine/scene/GameObject.h"
#include "platform/PlatformManager.h"

void PrivacyPolicy::OnClickUserAgreement() { PlatformManager::Instance().ShowUserAgreement(); }

void PrivacyPolicy::OnClickPrivacyPolicy() { PlatformManager::Instance().ShowPrivacyPolicy(); }

void PrivacyPolicy::OnClickAgree() {
    PlatformManager::Instance().agreeAgreement();
    eng::GameObject::Destroy(gameObject());
}

void PrivacyPolicy::OnClickDisagree() {
    PlatformManager::Instance().exitGame();
    eng::GameObject::Destroy(gameObject());
}

// Stores no choice, so closing the first-start dialog leaves waitAgreement waiting.
void PrivacyPolicy::OnClickClose() { eng::GameObject::Destroy(gameObject()); }
