#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"

// Typed access to the preference store of the current runtime. Static operations only.
// Keys made of an enumeration member take the member's name as text. The saveData
// argument of the readers has no effect. A set is written at the end of the frame.
class LocalSave {
public:
    static int GetInt(std::string_view key, int defaultValue, bool saveData = false);
    static float GetFloat(std::string_view key, float defaultValue, bool saveData = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue, bool saveData = false);
    // True exactly when the stored int is 1.
    static bool GetBool(std::string_view key, bool defaultValue, bool saveData = false);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    // Makes every value durable at once.
    static void SaveData();
    static void DeleteAll();

    // Doubles as en-US text; text that does not parse, or reads as infinity, reads as 0.
    static double GetDouble(std::string_view key, double defaultValue);
    static void SetDouble(std::string_view key, double value);
    // Whole amounts as text without fraction (format "0").
    static void SetDoubleWhole(std::string_view key, double value);
    static double ParseDouble(std::string_view key, std::string_view text);
    // An amount of money kept as whole text: a missing key reads 0; text that is not a finite
    // number of at least zero reads 0 with an error line.
    static double GetAmount(std::string_view key);

    // Unix seconds as decimal text; text that does not parse reads as 0.
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static void SetLong(std::string_view key, int64_t value);

    // Calendar dates as en-US general date text; text that does not parse reads as the default.
    static eng::culture::DateTime GetDate(std::string_view key, const eng::culture::DateTime& defaultValue);
    static void SetDate(std::string_view key, const eng::culture::DateTime& value);
};
