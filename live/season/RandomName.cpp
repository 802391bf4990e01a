/*
 * Loads three name lists once in the constructor and builds random names from them. LoadList turns
 * a text resource into a vector with at least one entry, which Pick needs for its draw.
 */
#include "live/season/RandomName.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"

namespace {
// One name a line; a missing or short list is reported and padded so draws stay valid.
std::vector<std::string> LoadList(const std::string& path, const char* fallback) {
    std::vector<std::string> names;
    if (const std::string* text = eng::Resources::Current().LoadText(path)) {
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            // Strips the carriage return that getline leaves on files with Windows line endings.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) names.push_back(line);
        }
    }
    // A wrong count is logged and the list is used as read; the fallback is added just when it is
    // empty.
    if (names.size() != RandomName::ListSize)
        eng::Log::Error("RandomName: " + path + " holds " + std::to_string(names.size()) + " names, not " +
                        std::to_string(RandomName::ListSize));
    if (names.empty()) names.push_back(fallback);
    return names;
}

// The list must not be empty: the bound is its size, so 200 names give indexes 0 to 199.
const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<size_t>(eng::Runtime::Current().random().Range(0, static_cast<int>(list.size())))];
}
}  // namespace

RandomName::RandomName()
    : FEMALE_FIRST_NAMES(LoadList("names/female_first_names", "Mary")),
      MALE_FIRST_NAMES(LoadList("names/male_first_names", "James")),
      LAST_NAMES(LoadList("names/last_names", "Smith")) {}

std::string RandomName::RandomSpawn(bool isMale) {
    std::string name = Pick(isMale ? MALE_FIRST_NAMES : FEMALE_FIRST_NAMES);
    if (eng::Runtime::Current().random().Range(0.0f, 1.0f) >= 0.5f) name += " " + Pick(LAST_NAMES);
    return name;
}
