#pragma once

namespace eng {
class Runtime;
}

// Tells the player once, when the main screen is up, that the save folder cannot be written
// and this session's progress will not be kept.
class ReadOnlySaveNotice {
public:
    static constexpr const char* kKey = "The save folder cannot be written: progress will not be kept";

    explicit ReadOnlySaveNotice(bool readOnly) : pending_(readOnly) {}
    // Called after each frame; shows the toast on the first frame of the main screen.
    void Poll(eng::Runtime& runtime);

private:
    bool pending_;
};
