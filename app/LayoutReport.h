#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {
class Runtime;
}

// What the frame shows where: one record per visible interface element and per object a
// screen camera draws, with its rect in output pixels (a screenshot's, origin top-left).
class LayoutReport {
public:
    struct Record {
        std::string path;    // as a script's click takes it; the scene path of a 3D object
        std::string kind;    // "button", "text", "image" or "object3d"
        eng::PixelRect rect;
        std::string window;  // the window (or canvas) of an element; the camera of an object
    };

    // Lays the interface out as it stands and reads it, then the 3D pass.
    static std::vector<Record> Collect(eng::Runtime& runtime);
    // A JSON array of {"path", "kind", "rect": [x, y, w, h], "window"}; false with an error text
    // when the file cannot be written.
    static bool Write(const std::vector<Record>& records, const std::string& file, std::string& error);
};
