#pragma once
#include <string>
#include <string_view>

// Typed access to the preference store (temporary minimal form).
class LocalSave {
public:
    static int GetInt(std::string_view key, int def, bool saveData = false);
    static std::string GetString(std::string_view key, const std::string& def, bool saveData = false);
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
};
