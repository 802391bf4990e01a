#pragma once
#include <string>

#include "framework/refdata/AnimalType.h"

namespace EventText {
// Latin letters in upper or lower case; other scripts unchanged.
std::string ChangeCase(std::string text, bool upper);
// The localised format of key filled with the localised animal name in lower case.
std::string WithAnimal(const std::string& key, AnimalType type);
// The game-wide toast with a localisation key.
void Tip(const std::string& key);
}  // namespace EventText
