#pragma once
#include <string>
#include <string_view>

#include "framework/save/TavoBaseDataSave.h"

// A string cell.
class TavoString : public TavoBaseDataSave<std::string> {
public:
    TavoString(std::string key, std::string_view defaultValue);
    using TavoBaseDataSave<std::string>::operator=;

    // Binds the cell to another key and reads it; writes nothing.
    void SetKey(std::string key, std::string_view defaultValue);
    void SaveValue() override;
};
