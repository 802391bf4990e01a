#pragma once
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

struct Sound {
    std::string name;  // written as Sound/<name>.wav
    std::vector<float> samples;
};

// The game's sounds: the music loop "bgm" and the effects.
std::vector<Sound> MakeSounds();

}  // namespace assetgen
