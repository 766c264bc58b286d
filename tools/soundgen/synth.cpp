/*
 * Generates and processes mono float samples, and parses the notes that recipes name. AddNote
 * mixes into a buffer and grows it as needed, MakeNoise creates one, and the other sample
 * functions change theirs in place without altering its length. EnvelopeAt serves both single
 * notes, through AddNote, and whole sounds, through Shape. All randomness comes from the seeds
 * passed in, so equal arguments repeat the same result.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "tools/common/recipe_params.h"

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// `phase` in cycles, [0, 1).
double WaveAt(Wave wave, double phase)
{
    switch (wave) {
    case Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle:
        // 0 at phase 0, like the sine, so that notes start without a step.
        return phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4;
    default:
        return std::sin(2 * kPi * phase);
    }
}

double EnvelopeAt(const Envelope& envelope, double t, double length)
{
    double level = 1.0;
    // A zero attack or release skips its ramp, which also avoids dividing by zero. With length 1
    // and release 0.2, t = 0.9 gives a level of 0.5.
    if (envelope.attack > 0 && t < envelope.attack)
        level = t / envelope.attack;
    if (envelope.release > 0 && t > length - envelope.release)
        level = std::min(level, (length - t) / envelope.release);
    return std::max(level, 0.0);
}

} // namespace

size_t FramesFor(double seconds, uint32_t rate) { return static_cast<size_t>(std::llround(seconds * rate)); }

void AddNote(std::vector<float>& out, const Note& note, Wave wave, const Envelope& envelope, uint32_t rate)
{
    const size_t first = FramesFor(note.start, rate);
    const size_t frames = FramesFor(note.length, rate);
    if (out.size() < first + frames)
        out.resize(first + frames, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Computed afresh from the frame index rather than summed step by step, so rounding errors
        // do not build up over a long note.
        const double cycles = note.hz * t;
        out[first + i] += static_cast<float>(note.level * EnvelopeAt(envelope, t, note.length) *
                                             WaveAt(wave, cycles - std::floor(cycles)));
    }
}

bool ParseNote(const std::string& text, double* hz)
{
    // A leading digit decides that the text is a frequency; no note name starts with one.
    if (!text.empty() && text[0] >= '0' && text[0] <= '9')
        return toolkit::ParseNumber(text, hz) && *hz >= 20 && *hz <= 20000;
    // Each letter's place here picks its entry in kSemitones, so both must keep the same order.
    // Only capitals match, which leaves a small `b` free to mean flat.
    static const std::string kLetters = "CDEFGAB";
    static const int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    const size_t letter = text.empty() ? std::string::npos : kLetters.find(text[0]);
    if (letter == std::string::npos)
        return false;
    size_t at = 1;
    int semitone = kSemitones[letter];
    if (at < text.size() && (text[at] == '#' || text[at] == 'b'))
        semitone += text[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain, so "A", "A10" and "C##4" all fail.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '8')
        return false;
    // C#5 gives 12 * 6 + 1 = 73, four semitones above A4 at 69, so about 554.4 Hz. Cb4 gives 59,
    // the B below it.
    const int midi = 12 * (text[at] - '0' + 1) + semitone;
    *hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

bool ParseSteps(const std::string& text, std::vector<std::vector<double>>* steps)
{
    steps->clear();
    std::istringstream list(text);
    for (std::string step; std::getline(list, step, ',');) {
        std::vector<double> chord;
        std::istringstream notes(step);
        for (std::string note; std::getline(notes, note, '+');) {
            double hz = 0;
            if (!ParseNote(note, &hz))
                return false;
            chord.push_back(hz);
        }
        // getline yields no empty last piece after a trailing separator, so "C5+" has to be caught
        // here and "C5," at the end. An empty step, as in "C5,,E5", leaves the chord empty.
        if (chord.empty() || step.back() == '+')
            return false;
        steps->push_back(std::move(chord));
    }
    return !steps->empty() && text.back() != ',';
}

std::vector<float> MakeNoise(size_t frames, bool pink, uint32_t seed)
{
    std::mt19937 generator(seed);
    std::vector<float> samples(frames);
    // Three leaky integrators of the white noise tilt it towards pink.
    double b0 = 0, b1 = 0, b2 = 0;
    for (float& s : samples) {
        // Maps the 32-bit output onto -1 to 1. The generator's raw numbers are fixed by the C++
        // standard, while its distributions may differ between libraries.
        const double white = generator() / 2147483648.0 - 1.0;
        if (!pink) {
            s = static_cast<float>(white);
            continue;
        }
        b0 = 0.99765 * b0 + white * 0.0990460;
        b1 = 0.96300 * b1 + white * 0.2965164;
        b2 = 0.57000 * b2 + white * 1.0526913;
        // The sum can go well beyond 1, so pink noise needs Normalise before it is encoded or
        // mixed at a set level.
        s = static_cast<float>(b0 + b1 + b2 + white * 0.1848);
    }
    return samples;
}

void AddPops(std::vector<float>& samples, size_t count, double decay, uint32_t seed, uint32_t rate)
{
    // Also keeps the modulo below from dividing by zero.
    if (samples.empty())
        return;
    std::mt19937 generator(seed);
    // After four decay times a pop is down to about 2% of its level (e to the -4) and is cut off
    // there. A decay of 0.004 at 44100 Hz gives 706 frames.
    const size_t length = FramesFor(decay * 4, rate);
    const double fall = std::exp(-1.0 / (decay * rate));
    for (size_t i = 0; i < count; ++i) {
        const size_t at = generator() % samples.size();
        double level = 0.5 + 0.5 * (generator() / 4294967296.0);
        for (size_t f = at; f < samples.size() && f < at + length; ++f) {
            // Each frame draws a number from the generator that also places the pops, so changing
            // the decay or rate moves the later pops too.
            samples[f] += static_cast<float>(level * (generator() / 2147483648.0 - 1.0));
            level *= fall;
        }
    }
}

void LowPass(std::vector<float>& samples, double cutoffHz, uint32_t rate)
{
    // The share of the gap closed per sample: about 0.055 for 400 Hz at 44100 Hz.
    const double k = 1.0 - std::exp(-2 * kPi * cutoffHz / rate);
    double first = 0, second = 0;
    for (float& s : samples) {
        first += k * (s - first);
        second += k * (first - second);
        s = static_cast<float>(second);
    }
}

void Shape(std::vector<float>& samples, const Envelope& envelope, uint32_t rate)
{
    // Taken from the samples, not from the requested seconds, so the release ends exactly with the
    // buffer.
    const double length = static_cast<double>(samples.size()) / rate;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(EnvelopeAt(envelope, static_cast<double>(i) / rate, length));
}

void Normalise(std::vector<float>& samples, float peak)
{
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by, and the division below would fail on it.
    if (loudest <= 0)
        return;
    for (float& s : samples)
        s *= peak / loudest;
}

} // namespace soundgen
