/*
 * Passes typed reads and writes straight on to LocalSave and keeps no state, so values saved here
 * and through LocalSave share the same keys and the same fallback rules.
 */
#include "framework/save/TavoLocalDataSave.h"

#include "framework/save/LocalSave.h"

void TavoLocalDataSave::SaveInt(std::string_view key, int value) { LocalSave::SetInt(key, value); }
int TavoLocalDataSave::GetInt(std::string_view key, int defaultValue) { return LocalSave::GetInt(key, defaultValue); }
void TavoLocalDataSave::SaveFloat(std::string_view key, float value) { LocalSave::SetFloat(key, value); }
float TavoLocalDataSave::GetFloat(std::string_view key, float defaultValue) {
    return LocalSave::GetFloat(key, defaultValue);
}
void TavoLocalDataSave::SaveString(std::string_view key, std::string_view value) { LocalSave::SetString(key, value); }
std::string TavoLocalDataSave::GetString(std::string_view key, std::string_view defaultValue) {
    return LocalSave::GetString(key, defaultValue);
}
void TavoLocalDataSave::SaveBool(std::string_view key, bool value) { LocalSave::SetBool(key, value); }
// Bools share the int kind: after SaveInt with 1 under a key, this returns true for it.
bool TavoLocalDataSave::GetBool(std::string_view key, bool defaultValue) {
    return LocalSave::GetBool(key, defaultValue);
}
