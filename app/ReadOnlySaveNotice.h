#pragma once

namespace eng {
class Runtime;
}

// Tells the player, when the main screen is up, that progress will not be kept: once at the
// start when the save folder cannot be written, another running copy of the game holds the save
// or the game's shipped data is broken; and during play each time the store stops being able
// to write (a full disk) and each time it writes again.
class ReadOnlySaveNotice {
public:
    static constexpr const char* kReadOnly = "The save folder cannot be written: progress will not be kept";
    static constexpr const char* kInUse = "The save is in use by another running copy of the game: progress will not be kept";
    static constexpr const char* kBrokenData = "Some of the game's data could not be loaded: progress will not be kept";
    static constexpr const char* kWriteFailing = "Progress cannot be saved for now: the disk may be full";
    static constexpr const char* kWritingAgain = "Progress is being saved again";

    // No start notice for a null key.
    explicit ReadOnlySaveNotice(const char* key) : key_(key) {}
    // Called after each frame; shows a toast only on the main screen.
    void Poll(eng::Runtime& runtime);

private:
    const char* key_;
    bool writeFailing_ = false;
};
