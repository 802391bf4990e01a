#pragma once
#include <string>
#include <string_view>

#include "framework/save/TavoBaseDataSave.h"

// An int cell.
class TavoInt : public TavoBaseDataSave<int> {
public:
    TavoInt(std::string key, int defaultValue);
    using TavoBaseDataSave<int>::operator=;

    // Binds the cell to another key and reads it; writes nothing.
    void SetKey(std::string key, int defaultValue);
    void SaveValue() override;
};
