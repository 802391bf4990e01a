/*
 * Ties a double to a key holding text.
 */
#include "framework/save/TavoDouble.h"

#include <utility>

#include "framework/save/LocalSave.h"

TavoDouble::TavoDouble(std::string key, std::string_view defaultValue) : TavoBaseDataSave(std::string()) {
    SetKey(std::move(key), defaultValue);
}

void TavoDouble::SetKey(std::string key, std::string_view defaultValue) {
    KEY = std::move(key);
    // The default takes the same parse as stored text, so a default that is not a number is logged
    // and reads 0.
    m_value = LocalSave::ParseDouble(KEY, LocalSave::GetString(KEY, defaultValue));
}

void TavoDouble::SaveValue() {
    TavoBaseDataSave::SaveValue();
    LocalSave::SetDouble(KEY, m_value);
}
