#pragma once
#include <string>
#include <vector>

#include "match3/core/M3Types.h"

// The goal texts of a target kind.
struct LocalizationIndexFolder {
    std::string description;
    std::string failed;
};

// A target kind of the catalogue ("Levels/TargetEditorScriptable").
struct TargetContainer {
    std::string name;
    LocalizationIndexFolder localization;
    SSCollectingTypes collectAction = SSCollectingTypes::Destroy;
    SSSetCount setCount = SSSetCount::Manually;
    bool CanSwithSublevel = false;
    std::vector<std::string> templates;  // first: the template naming the board objects of the kind

    const std::string& GetDescription() const { return localization.description; }
    const std::string& GetFailedDescription() const { return localization.failed; }
};

struct SpriteObject {
    std::string icon;
    bool uiSprite = false;
};

// One target row of a level ("Levels/Targets/TargetLevel{n}").
struct TargetObject {
    int targetType = 0;  // index into the catalogue
    std::vector<SpriteObject> sprites;
    int count = 0;
    bool NotFinishUntilMoveOut = false;
    bool ShowTheScore = false;
};

// A per-level sub-target.
struct SubTargetContainer {
    std::string targetTemplate;
    int count = 0;
    int Savecount = 0;
    int preCount = 0;
    std::string extraObject;
    int color = 0;
    SSCollectingTypes collectingAction = SSCollectingTypes::Destroy;

    SubTargetContainer DeepCopy() const {
        SubTargetContainer c;
        c.targetTemplate = targetTemplate;
        c.count = c.preCount = count;
        c.extraObject = extraObject;
        return c;
    }
    int GetCount() const { return count; }
    void changeCount(int i) {
        count = count + i < 0 ? 0 : count + i;
        preCount = count;
    }
};
