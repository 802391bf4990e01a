/*
 * Reads and writes typed values in the current runtime's preference store, which itself holds
 * ints, floats and strings. Bools travel as ints; doubles, longs and dates travel as text made and
 * parsed with fixed formats. A typed read first passes through Holds, which tells a missing key
 * from one of the wrong kind, and then parses the text where needed. Unusable values are logged
 * and replaced, so the readers report no failure to their callers.
 */
#include "framework/save/LocalSave.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

using eng::PrefStore;

// Looks the store up on each call, so a change of the current runtime is followed at once.
PrefStore& Store() { return eng::Runtime::Current().store(); }

const char* KindName(PrefStore::Kind kind) {
    switch (kind) {
        case PrefStore::Kind::Int: return "an int";
        case PrefStore::Kind::Float: return "a float";
        case PrefStore::Kind::String: return "a string";
    }
    return "a value";
}

// Whether the key holds a value of the wanted kind; another kind is logged once per read.
bool Holds(std::string_view key, PrefStore::Kind wanted) {
    auto kind = Store().KindOf(key);
    // A missing key is normal, as on a first start, so it gives the default without a log line.
    if (!kind) return false;
    if (*kind == wanted) return true;
    eng::Log::Error("LocalSave: \"" + std::string(key) + "\" holds " + KindName(*kind) + ", not " +
                    KindName(wanted) + "; using the default");
    return false;
}

void BadText(std::string_view key, std::string_view text, const char* what) {
    eng::Log::Error("LocalSave: \"" + std::string(key) + "\" holds \"" + std::string(text) + "\", not " + what);
}

}  // namespace

int LocalSave::GetInt(std::string_view key, int defaultValue, bool) {
    // The result of the store's GetInt is dereferenced unchecked, which relies on Holds having
    // just confirmed that the key exists with this kind.
    return Holds(key, PrefStore::Kind::Int) ? *Store().GetInt(key) : defaultValue;
}

float LocalSave::GetFloat(std::string_view key, float defaultValue, bool) {
    return Holds(key, PrefStore::Kind::Float) ? *Store().GetFloat(key) : defaultValue;
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue, bool) {
    return Holds(key, PrefStore::Kind::String) ? *Store().GetString(key) : std::string(defaultValue);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue, bool) {
    // The default passes through the same test as a stored int: true becomes 1 and reads true. A
    // stored 2 reads false, even with a default of true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }

void LocalSave::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void LocalSave::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void LocalSave::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void LocalSave::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

void LocalSave::SaveData() { Store().Flush(); }
void LocalSave::DeleteAll() { Store().DeleteAll(); }

double LocalSave::ParseDouble(std::string_view key, std::string_view text) {
    auto value = eng::culture::ParseDouble(text);
    if (value && std::isfinite(*value)) return *value;
    // The message tells two cases apart: text that parsed to infinity or NaN, and text that did
    // not parse at all.
    BadText(key, text, value ? "a finite number; reading 0" : "a number; reading 0");
    return 0;
}

double LocalSave::GetAmount(std::string_view key) {
    if (!Holds(key, PrefStore::Kind::String)) return 0;
    std::string text = *Store().GetString(key);
    double value = ParseDouble(key, text);
    // Unparsable text has already been logged and turned into 0, which passes here, so it gives
    // one error line, not two. A stored "-5" reaches the line below and reads 0.
    if (value >= 0) return value;
    BadText(key, text, "an amount (it is below zero); reading 0");
    return 0;
}

double LocalSave::GetDouble(std::string_view key, double defaultValue) {
    // The default covers a missing key or a wrong kind; bad text gives 0 instead, even when the
    // default is not 0.
    if (!Holds(key, PrefStore::Kind::String)) return defaultValue;
    return ParseDouble(key, *Store().GetString(key));
}

void LocalSave::SetDouble(std::string_view key, double value) {
    SetString(key, eng::culture::FormatDouble(value));
}

void LocalSave::SetDoubleWhole(std::string_view key, double value) {
    SetString(key, eng::culture::FormatWhole(value));
}

int64_t LocalSave::GetLong(std::string_view key, int64_t defaultValue) {
    if (!Holds(key, PrefStore::Kind::String)) return defaultValue;
    std::string text = *Store().GetString(key);
    if (auto value = eng::culture::ParseInt64(text)) return *value;
    BadText(key, text, "a whole number; reading 0");
    return 0;
}

void LocalSave::SetLong(std::string_view key, int64_t value) { SetString(key, std::to_string(value)); }

eng::culture::DateTime LocalSave::GetDate(std::string_view key, const eng::culture::DateTime& defaultValue) {
    if (!Holds(key, PrefStore::Kind::String)) return defaultValue;
    std::string text = *Store().GetString(key);
    if (auto value = eng::culture::ParseGeneralDate(text)) return *value;
    // Unlike the number readers, a bad date falls back to the caller's default, since a date has
    // no natural zero to return.
    BadText(key, text, "a date; using the default");
    return defaultValue;
}

void LocalSave::SetDate(std::string_view key, const eng::culture::DateTime& value) {
    SetString(key, eng::culture::FormatGeneralDate(value));
}
