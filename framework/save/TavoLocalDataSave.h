/*
 * Declares a second, stateless way into LocalSave, with Save and Get pairs for int, float, string
 * and bool.
 */
#pragma once
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

// Forwards to LocalSave.
class TavoLocalDataSave : public Singleton<TavoLocalDataSave> {
public:
    static void SaveInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SaveFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SaveString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SaveBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);

private:
    // The constructor is private, so the base needs this friendship to create the instance; the
    // static methods work without one.
    friend class Singleton<TavoLocalDataSave>;
    TavoLocalDataSave() = default;
};
