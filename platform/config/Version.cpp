/*
 * Composes the version text, fills the label and counts taps on the element's button towards
 * opening the log viewer. Without a button the label is still set, but no taps are counted.
 */
#include "platform/config/Version.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "platform/PlatformManager.h"
#include "platform/config/PlatformConfig.h"

void Version::Start() {
    const auto& config = PlatformConfig::Instance();
    text_ = "版本号:" + std::to_string(config.VersionCode) + ",版本名称:" + config.VersionName;
    if (auto* button = gameObject()->GetComponent<eng::Button>()) Util::AddListener(button, [this] { AddClickTimes(); });
    // The label in the player's language: the Chinese row is the text above.
    Util::SetText(gameObject()->GetComponent<eng::Text>(), "Version {1} ({0})", {config.VersionCode, config.VersionName});
}

void Version::AddClickTimes() {
    clickTimes += 1;
    if (clickTimes > 6) PlatformManager::Instance().openLogView();
}
