#pragma once
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

// Made-up leaderboard names from three shipped lists of common US names.
class RandomName : public Singleton<RandomName> {
public:
    static constexpr size_t ListSize = 200;

    RandomName();
    // A first name of the asked sex, followed half of the time by a space and a family name.
    std::string RandomSpawn(bool isMale);

    std::vector<std::string> FEMALE_FIRST_NAMES;
    std::vector<std::string> MALE_FIRST_NAMES;
    std::vector<std::string> LAST_NAMES;
};
