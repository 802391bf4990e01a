#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// One voice: partials (harmonic number and weight), a short attack and an exponential decay.
struct Voice {
    std::vector<std::pair<float, float>> partials{{1, 1}};
    float attack = 0.005f;
    float decay = 0.2f;  // seconds to fall to 1/e
    float release = 0;   // when > 0, a fade to silence over the last seconds of the note
};

// Adds a note into the buffer; with wrap, the tail continues from the start (seamless loops).
void AddNote(std::vector<float>& out, float startSec, float lengthSec, float hz, float gain, const Voice& v,
             bool wrap = false) {
    int start = static_cast<int>(startSec * kSampleRate);
    int length = static_cast<int>(lengthSec * kSampleRate);
    int size = static_cast<int>(out.size());
    for (int i = 0; i < length; ++i) {
        int index = start + i;
        if (index >= size) {
            if (!wrap) break;
            index %= size;
        }
        float t = static_cast<float>(i) / kSampleRate;
        float env = std::min(1.0f, t / v.attack) * std::exp(-t / v.decay);
        if (v.release > 0) env *= std::clamp((lengthSec - t) / v.release, 0.0f, 1.0f);
        float s = 0;
        for (auto [harmonic, weight] : v.partials) s += weight * std::sin(kTwoPi * hz * harmonic * t);
        out[index] += gain * env * s;
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::abs(s));
    if (top > 0)
        for (float& s : samples) s *= peak / top;
}

// Effects end in silence, with no click.
std::vector<float> FadeOut(std::vector<float> samples, float seconds = 0.015f) {
    size_t n = std::min(samples.size(), static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / n;
    return samples;
}

std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

std::vector<float> Click() {
    auto out = Buffer(0.07f);
    AddNote(out, 0, 0.07f, 1760, 1.0f, {{{1, 1}, {2.5f, 0.3f}}, 0.001f, 0.012f});
    AddNote(out, 0, 0.07f, 880, 0.4f, {{{1, 1}}, 0.001f, 0.02f});
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> Cost() {
    Voice blip{{{1, 1}, {3, 0.25f}}, 0.004f, 0.09f};
    auto out = Buffer(0.34f);
    AddNote(out, 0.00f, 0.16f, NoteHz(88), 1.0f, blip);  // E6
    AddNote(out, 0.12f, 0.22f, NoteHz(81), 1.0f, blip);  // A5
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> Up() {
    Voice bell{{{1, 1}, {2, 0.35f}, {3, 0.12f}}, 0.004f, 0.16f};
    auto out = Buffer(0.6f);
    int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) AddNote(out, i * 0.08f, 0.6f - i * 0.08f, NoteHz(notes[i]), 1.0f, bell);
    Normalize(out, 0.75f);
    return out;
}

std::vector<float> CoinGet() {
    Voice ding{{{1, 1}, {2, 0.5f}, {4, 0.15f}}, 0.002f, 0.14f};
    auto out = Buffer(0.45f);
    AddNote(out, 0.00f, 0.09f, NoteHz(83), 0.8f, {ding.partials, 0.002f, 0.05f});  // B5
    AddNote(out, 0.07f, 0.38f, NoteHz(88), 1.0f, ding);                            // E6
    Normalize(out, 0.75f);
    return out;
}

// Eight seconds at 120 beats a minute: C, A minor, F, G, with bass, pad and a
// marimba-like arpeggio. Note tails wrap round, so the loop has no seam.
std::vector<float> Bgm() {
    constexpr float beat = 0.5f;
    auto out = Buffer(16 * beat);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};  // chord tones of the eighth notes
    Voice bass{{{1, 1}, {2, 0.3f}}, 0.01f, 0.35f, 0.05f};
    Voice pad{{{1, 1}, {2, 0.15f}}, 0.4f, 3.0f, 0.4f};
    Voice marimba{{{1, 1}, {4, 0.12f}}, 0.003f, 0.18f};
    for (int c = 0; c < 4; ++c) {
        float chordStart = c * 4 * beat;
        for (int b = 0; b < 4; ++b)
            AddNote(out, chordStart + b * beat, beat, NoteHz(chords[c][0] - 24 + (b % 2 ? 12 : 0)), 0.5f, bass, true);
        for (int note : chords[c]) AddNote(out, chordStart, 4 * beat, NoteHz(note), 0.12f, pad, true);
        for (int e = 0; e < 8; ++e) {
            int tone = chords[c][pattern[e]] + 12;
            AddNote(out, chordStart + e * beat / 2, 1.0f, NoteHz(tone), e % 2 ? 0.22f : 0.3f, marimba, true);
        }
    }
    Normalize(out, 0.6f);
    return out;
}

}  // namespace

std::vector<Sound> MakeSounds() {
    return {{"bgm", Bgm()},
            {"click", FadeOut(Click())},
            {"cost", FadeOut(Cost())},
            {"up", FadeOut(Up())},
            {"coinGet", FadeOut(CoinGet())}};
}

}  // namespace assetgen
