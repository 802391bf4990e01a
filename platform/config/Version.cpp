#include "platform/config/Version.h"

#include "platform/PlatformManager.h"
#include "platform/config/PlatformConfig.h"

void Version::Start() {
    const auto& config = PlatformConfig::Instance();
    text_ = "版本号:" + std::to_string(config.VersionCode) + ",版本名称:" + config.VersionName;
}

void Version::AddClickTimes() {
    clickTimes += 1;
    if (clickTimes > 6) PlatformManager::Instance().openLogView();
}
