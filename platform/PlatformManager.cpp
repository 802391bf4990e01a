#include "platform/PlatformManager.h"

#include "engine/runtime/Runtime.h"

namespace {
constexpr const char* kAgreementKey = "agreeUserAgreement";
}

void PlatformManager::showFirstStartTip() {
    auto& store = eng::Runtime::Current().store();
    if (!HasAgreement()) store.SetInt(kAgreementKey, 1);
}

bool PlatformManager::HasAgreement() const {
    auto value = eng::Runtime::Current().store().GetInt(kAgreementKey);
    return value && *value != 0;
}

eng::Routine PlatformManager::waitAgreement() {
    co_await eng::WaitUntil{[this] { return HasAgreement(); }};
    co_await eng::WaitSeconds{0.5f};
}
