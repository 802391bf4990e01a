/*
 * Opens a file, takes its size and maps it whole, with each failure reported through error and a
 * null result.
 */
#include "engine/core/MappedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// Closes the descriptor on every way out: the mapping outlives it.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& file, std::string& error) {
    auto fail = [&](const char* what) {
        // Reads errno, so it must run before another call can change it.
        error = file + ": " + what + ": " + std::strerror(errno);
        return nullptr;
    };
    const Descriptor opened{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (opened.fd < 0) return fail("cannot open");
    struct stat info {};
    if (fstat(opened.fd, &info) != 0) return fail("cannot read its size");
    // mmap refuses a length of zero. No system call failed here, so the message is built without
    // errno.
    if (!S_ISREG(info.st_mode) || info.st_size <= 0) {
        error = file + ": not a file with bytes in it";
        return nullptr;
    }
    const auto size = static_cast<size_t>(info.st_size);
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, opened.fd, 0);
    if (data == MAP_FAILED) return fail("cannot map");
    // The new object owns the mapping from here and unmaps it with this same size.
    return std::unique_ptr<MappedFile>(new MappedFile(data, size));
}

MappedFile::~MappedFile() { munmap(data_, size_); }

}  // namespace eng
