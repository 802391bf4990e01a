#pragma once
#include <string>
#include <string_view>

#include "framework/save/TavoBaseDataSave.h"

// A double cell, stored as en-US text; its default is given as text.
class TavoDouble : public TavoBaseDataSave<double> {
public:
    TavoDouble(std::string key, std::string_view defaultValue);
    using TavoBaseDataSave<double>::operator=;

    // Binds the cell to another key and reads it; writes nothing.
    void SetKey(std::string key, std::string_view defaultValue);
    void SaveValue() override;
};
