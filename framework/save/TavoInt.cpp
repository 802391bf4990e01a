/*
 * Ties an int to a LocalSave key; the constructor starts with an empty key and leaves both binding
 * and first read to SetKey.
 */
#include "framework/save/TavoInt.h"

#include <utility>

#include "framework/save/LocalSave.h"

TavoInt::TavoInt(std::string key, int defaultValue) : TavoBaseDataSave(std::string()) {
    SetKey(std::move(key), defaultValue);
}

void TavoInt::SetKey(std::string key, int defaultValue) {
    KEY = std::move(key);
    m_value = LocalSave::GetInt(KEY, defaultValue);
}

void TavoInt::SaveValue() {
    TavoBaseDataSave::SaveValue();
    LocalSave::SetInt(KEY, m_value);
}
