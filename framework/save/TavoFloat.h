#pragma once
#include <string>
#include <string_view>

#include "framework/save/TavoBaseDataSave.h"

// A float cell.
class TavoFloat : public TavoBaseDataSave<float> {
public:
    TavoFloat(std::string key, float defaultValue);
    using TavoBaseDataSave<float>::operator=;

    // Binds the cell to another key and reads it; writes nothing.
    void SetKey(std::string key, float defaultValue);
    void SaveValue() override;
};
