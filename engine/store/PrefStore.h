#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The key-value preference store: int, float and string values under text keys.
// Reads come from memory; writes are kept and committed by Commit (once a frame) and Flush.
class PrefStore {
public:
    enum class Kind { Int, Float, String };

    virtual ~PrefStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<Kind> KindOf(std::string_view key) const = 0;
    // A value of another kind than asked for reads as absent (nullopt).
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes what was set since the last commit; the runtime calls it at the end of each frame.
    virtual void Commit() {}
    // Commits at once and makes it durable (focus loss, exit, explicit save).
    virtual void Flush() { Commit(); }
    // The game's clock moved on by this much (the runtime calls it each frame before the commit).
    virtual void AdvanceClock(double /*seconds*/) {}
    // True while what was set cannot be written (a full disk): the values are kept and retried.
    virtual bool writeFailing() const { return false; }
    virtual size_t Size() const = 0;
};

}  // namespace eng
