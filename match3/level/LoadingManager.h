#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match3/level/LevelData.h"

// Loads level assets ("Levels/Level_{n}" and friends) from the data folder.
class LoadingManager {
public:
    // The play copy of a level with its counters attached; nullptr (and an error line) when missing.
    static std::shared_ptr<LevelData> LoadForPlay(int currentLevel, const std::shared_ptr<LevelData>& previous);
    // The level as loaded, converted to layers, with the target catalogue.
    static std::shared_ptr<LevelData> LoadlLevel(int currentLevel);
    // A copy of the asset's level: "Levels/Level_{n}", else element n - 1 of "Levels/LevelScriptable".
    static std::shared_ptr<LevelData> LoadLevel(int level);

    static std::shared_ptr<LevelData> ParseLevel(const std::string& jsonText, const std::string& source);
    static std::vector<TargetContainer> LoadTargetCatalogue();
    static std::vector<TargetObject> LoadTargetLevel(int level);
    static std::string ToJson(const LevelData& level);

    static std::string DataPath(const std::string& relative);
    static void SetDataDir(std::string dir);
    static int GetLastLevelNum();

private:
    static std::string& DataDir();
};
