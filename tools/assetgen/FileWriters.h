#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// 8-bit RGBA PNG; false when the file cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgba);
// 16-bit mono PCM WAV from samples in -1..1.
bool WriteWav(const std::string& file, int sampleRate, const std::vector<float>& samples);

}  // namespace assetgen
