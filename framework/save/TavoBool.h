#pragma once
#include <string>
#include <string_view>

#include "framework/save/TavoBaseDataSave.h"

// A bool cell, stored as 1 or 0.
class TavoBool : public TavoBaseDataSave<bool> {
public:
    TavoBool(std::string key, bool defaultValue);
    using TavoBaseDataSave<bool>::operator=;

    // Binds the cell to another key and reads it; writes nothing.
    void SetKey(std::string key, bool defaultValue);
    void SaveValue() override;
};
