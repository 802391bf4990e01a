#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace eng {

// A file's bytes mapped read-only into memory, unmapped when the owner goes. Pages are read
// from the file as they are first touched, so a large file costs only what is used of it.
class MappedFile {
public:
    // nullptr, and why in error, when the file cannot be opened or mapped (an empty one cannot).
    static std::unique_ptr<MappedFile> Open(const std::string& file, std::string& error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    MappedFile(void* data, size_t size) : data_(data), size_(size) {}

    void* data_;
    size_t size_;
};

}  // namespace eng
