#pragma once
#include <string>

namespace eng {

// A loaded sound: its resource path ("Sound/click") and the file it came from.
struct AudioClip {
    std::string path;
    std::string file;
};

}  // namespace eng
