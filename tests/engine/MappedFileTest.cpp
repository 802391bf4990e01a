/*
 * Maps files from a temporary folder and checks both outcomes of Open: a mapping with the exact
 * bytes, or null and an error that starts with the path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/core/MappedFile.h"
#include "support/TempFolder.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(MappedFileTest, HoldsTheFilesBytes) {
    TempFolder dir;
    std::string bytes(70000, '\0');
    // The multiplier alone repeats every 256 bytes, which would make 4096-byte blocks alike; i /
    // 251 shifts the pattern, so byte 4096 is 16 where byte 0 is 0.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    Write(dir.path() / "font.ttf", bytes);
    std::string error;
    auto mapped = eng::MappedFile::Open((dir.path() / "font.ttf").string(), error);
    ASSERT_NE(mapped, nullptr) << error;
    ASSERT_EQ(mapped->size(), bytes.size());
    EXPECT_EQ(std::memcmp(mapped->data(), bytes.data(), bytes.size()), 0);
}

TEST(MappedFileTest, NamesTheFileItCannotMap) {
    TempFolder dir;
    Write(dir.path() / "empty.ttf", "");
    for (const std::string name : {"missing.ttf", "empty.ttf", ""}) {
        SCOPED_TRACE(name);
        const std::string file = (dir.path() / name).string();  // "" names the folder itself
        std::string error;
        EXPECT_EQ(eng::MappedFile::Open(file, error), nullptr);
        // Finding the prefix at position 0 is a starts-with test.
        EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    }
}

}  // namespace
