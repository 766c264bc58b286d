#pragma once
// The pieces the sound kinds are built from: mono float samples at a given
// rate, notes with a linear attack/release envelope, noise and a filter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle };

// Seconds; the level rises from 0 over `attack` and falls back to 0 over
// the last `release` of a note.
struct Envelope {
    double attack = 0.0;
    double release = 0.0;
};

struct Note {
    double hz = 0.0;
    double start = 0.0;  // seconds
    double length = 0.0; // seconds
    float level = 1.0f;
};

size_t FramesFor(double seconds, uint32_t rate);

// Adds the note to `out` (which is grown to hold it), phase 0 at its start.
void AddNote(std::vector<float>& out, const Note& note, Wave wave, const Envelope& envelope, uint32_t rate);

// "A4" (440 Hz), "C#5", "Eb3" (octaves 0 to 8), or a frequency in Hz.
bool ParseNote(const std::string& text, double* hz);
// Steps separated by ',', each one note or a chord of notes joined by '+':
// "C5,E5,G5,C5+E5+G5". False on an empty step or a bad note.
bool ParseSteps(const std::string& text, std::vector<std::vector<double>>* steps);

// White noise in [-1, 1), or pink-ish noise (falling by about 3 dB an
// octave), the same for the same seed.
std::vector<float> MakeNoise(size_t frames, bool pink, uint32_t seed);
// A low-pass filter falling by 12 dB an octave above the cutoff (two
// one-pole stages).
void LowPass(std::vector<float>& samples, double cutoffHz, uint32_t rate);
// Adds `count` pops at seeded random places: each a burst of white noise
// that dies away over `decay` seconds, at a random level from half to full.
void AddPops(std::vector<float>& samples, size_t count, double decay, uint32_t seed, uint32_t rate);
// Multiplies every sample by the envelope over the whole sound.
void Shape(std::vector<float>& samples, const Envelope& envelope, uint32_t rate);
// Scales the sound so that its loudest sample is `peak`; silence stays.
void Normalise(std::vector<float>& samples, float peak);

} // namespace soundgen
