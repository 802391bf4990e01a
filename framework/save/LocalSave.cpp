#include "framework/save/LocalSave.h"

#include "engine/runtime/Runtime.h"

int LocalSave::GetInt(std::string_view key, int def, bool) {
    return eng::Runtime::Current().store().GetInt(key).value_or(def);
}
std::string LocalSave::GetString(std::string_view key, const std::string& def, bool) {
    return eng::Runtime::Current().store().GetString(key).value_or(def);
}
bool LocalSave::HasKey(std::string_view key) { return eng::Runtime::Current().store().HasKey(key); }
void LocalSave::SetInt(std::string_view key, int value) { eng::Runtime::Current().store().SetInt(key, value); }
void LocalSave::SetString(std::string_view key, std::string_view value) {
    eng::Runtime::Current().store().SetString(key, value);
}
