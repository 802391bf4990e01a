#pragma once

namespace eng {
class Runtime;
}

// Tells the player once, when the main screen is up, that this session's progress will not be
// kept: the save folder cannot be written, or another running copy of the game holds the save.
class ReadOnlySaveNotice {
public:
    static constexpr const char* kReadOnly = "The save folder cannot be written: progress will not be kept";
    static constexpr const char* kInUse = "The save is in use by another running copy of the game: progress will not be kept";

    // No notice for a null key.
    explicit ReadOnlySaveNotice(const char* key) : key_(key) {}
    // Called after each frame; shows the toast on the first frame of the main screen.
    void Poll(eng::Runtime& runtime);

private:
    const char* key_;
};
