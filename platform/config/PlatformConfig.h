#pragma once
#include <memory>
#include <string>
#include <vector>

// The product configuration record: identity of the shipped product and the ad network's ids.
// Loaded from the data folder ("platform/PlatformConfig.json") on first use.
class PlatformConfig {
public:
    PlatformConfig();

    // The loaded record; loads it on first use (or after Reset).
    static PlatformConfig& Instance();
    // Loads a record from a file; a missing or broken file gives the defaults and an error line.
    static PlatformConfig Load(const std::string& path);
    // Replaces the loaded record (tests and tools); an empty pointer forces a reload.
    static void Reset(std::unique_ptr<PlatformConfig> record = nullptr);
    static std::string DefaultPath();

    std::string ProjectID = "P00000";
    std::string ProjectName;
    std::string ProjectNameEn;
    std::string VersionName = "1.0.1";
    int VersionCode = 0;
    std::string OperatingCompany;
    std::string OperatingCompanyEmail;
    std::string OperatingCompanyAddr;
    std::string Author = "著作权人：";
    std::string AuthorNumber = "著作权登记号：";
    std::string PackageName;
    std::vector<std::string> RewardedId{std::string(32, '0')};
    std::vector<std::string> BannerId{std::string(32, '0')};
    std::vector<std::string> InterstitialId{std::string(32, '0')};
    std::vector<std::string> CustomId{std::string(32, '0')};
    std::string AppId;
    std::string AppKey;
    std::string AppSecret;
    std::string AdAppId;

private:
    static std::unique_ptr<PlatformConfig>& Slot();
};
