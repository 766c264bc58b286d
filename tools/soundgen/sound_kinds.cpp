/*
 * Turns a kind's name and parameters into unscaled mono samples. MakeKind looks the name up in a
 * table and hands over to one maker, which reads its parameters, calls Finish, and only then
 * synthesises with the functions of synth.h. Tone, Jingle and Music build up notes with AddNote,
 * while Noise and Crackle fill a buffer with noise and process it in place.
 */
#include "tools/soundgen/sound_kinds.h"

#include <map>

#include "tools/soundgen/synth.h"

namespace soundgen {

namespace {

using toolkit::RecipeParams;

// Bounds the `seconds` parameters and the whole of a jingle; the jingle's error message spells the
// number out, so the two must change together.
constexpr double kMaxSeconds = 60.0;
// The fade at both ends of every chord of a music loop.
constexpr double kChordFade = 0.03;

Wave ReadWave(RecipeParams& p, const char* fallback)
{
    const std::string name = p.Choice("wave", {"sine", "square", "triangle"}, fallback);
    return name == "square" ? Wave::Square : name == "triangle" ? Wave::Triangle : Wave::Sine;
}

// A bad note is recorded with Fail and 0 is returned, so the result may only be used once Finish
// has succeeded. ReadSteps works the same way, with a list that may be empty or cut short.
double ReadFrequency(RecipeParams& p, const std::string& key)
{
    const std::optional<std::string> text = p.Text(key, true);
    double hz = 0;
    if (text && !ParseNote(*text, &hz))
        p.Fail(key, "'" + *text + "' is not a note (A4, C#5, Eb3) or a frequency from 20 to 20000 Hz");
    return hz;
}

std::vector<std::vector<double>> ReadSteps(RecipeParams& p, const std::string& key)
{
    const std::optional<std::string> text = p.Text(key, true);
    std::vector<std::vector<double>> steps;
    if (text && !ParseSteps(*text, &steps))
        p.Fail(key, "'" + *text + "' is not a list of notes and chords (C5,E5,G5+C6)");
    return steps;
}

// Attack and release of a sound `seconds` long; they must fit inside it.
Envelope ReadEnvelope(RecipeParams& p, double seconds, double attack, double release)
{
    Envelope envelope;
    envelope.attack = p.Number("attack", 0, kMaxSeconds, attack);
    envelope.release = p.Number("release", 0, kMaxSeconds, release);
    // EnvelopeAt takes the lower of the two ramps, so with an overlap the sound would never reach
    // its full level.
    if (envelope.attack + envelope.release > seconds)
        p.Fail("release", "attack and release are longer than the sound");
    return envelope;
}

bool Tone(RecipeParams& p, uint32_t rate, std::vector<float>* out, std::string* error)
{
    const double hz = ReadFrequency(p, "freq");
    const double seconds = p.Number("seconds", 0.001, kMaxSeconds);
    const Wave wave = ReadWave(p, "sine");
    const Envelope envelope = ReadEnvelope(p, seconds, 0.005, 0.02);
    if (!p.Finish(error))
        return false;
    AddNote(*out, {hz, 0.0, seconds, 1.0f}, wave, envelope, rate);
    return true;
}

bool Noise(RecipeParams& p, uint32_t rate, std::vector<float>* out, std::string* error)
{
    const double seconds = p.Number("seconds", 0.001, kMaxSeconds);
    const bool pink = p.Choice("colour", {"white", "pink"}, "white") == "pink";
    // Without the key no filter runs at all; `cutoff` has no default value. Its upper limit is
    // half the sample rate, the highest frequency the samples can hold.
    const bool filtered = p.Has("cutoff");
    const double cutoff = filtered ? p.Number("cutoff", 20, rate / 2.0) : 0.0;
    const uint32_t seed = static_cast<uint32_t>(p.Integer("seed", 0, UINT32_MAX, 1));
    const Envelope envelope = ReadEnvelope(p, seconds, 0.005, 0.05);
    if (!p.Finish(error))
        return false;
    *out = MakeNoise(FramesFor(seconds, rate), pink, seed);
    if (filtered)
        LowPass(*out, cutoff, rate);
    // Shaped after the filter, whose output lags its input: fading first would let the filter
    // carry sound on into the faded end.
    Shape(*out, envelope, rate);
    return true;
}

// A quiet room: a low bed of filtered pink noise at `bed` of the pops'
// level, and small pops scattered over it, `pops` a second on average.
bool Crackle(RecipeParams& p, uint32_t rate, std::vector<float>* out, std::string* error)
{
    const double seconds = p.Number("seconds", 0.001, kMaxSeconds);
    const double pops = p.Number("pops", 0, 100, 8);
    const double decay = p.Number("decay", 0.0005, 0.1, 0.004);
    const double bed = p.Number("bed", 0, 1, 0.3);
    const double cutoff = p.Number("cutoff", 20, rate / 2.0, 400);
    const uint32_t seed = static_cast<uint32_t>(p.Integer("seed", 0, UINT32_MAX, 1));
    const Envelope envelope = ReadEnvelope(p, seconds, 0.05, 0.05);
    if (!p.Finish(error))
        return false;
    *out = MakeNoise(FramesFor(seconds, rate), true, seed);
    LowPass(*out, cutoff, rate);
    // The pops start at a level from 0.5 to 1, so the bed must be scaled to its own peak before
    // they are added; scaling afterwards would change both together and lose the balance that
    // `bed` sets.
    Normalise(*out, static_cast<float>(bed));
    // The count is rounded to the nearest whole pop: 8 a second over 2.5 seconds gives 20. The
    // next seed gives the pops random numbers other than those the bed was made from; at the
    // largest seed it wraps to 0.
    AddPops(*out, static_cast<size_t>(pops * seconds + 0.5), decay, seed + 1, rate);
    Shape(*out, envelope, rate);
    return true;
}

bool Jingle(RecipeParams& p, uint32_t rate, std::vector<float>* out, std::string* error)
{
    const std::vector<std::vector<double>> steps = ReadSteps(p, "notes");
    const double step = p.Number("step", 0.01, 10, 0.12);
    const double length = p.Number("length", 0.01, 10, 0.3);
    const Wave wave = ReadWave(p, "sine");
    // Read ahead of ReadEnvelope because the default release depends on it: length 0.3 and attack
    // 0.005 leave 0.295. An attack longer than the note gives a default release of 0, and
    // ReadEnvelope then reports the misfit.
    const double attack = p.Number("attack", 0, 10, 0.005);
    const Envelope envelope = ReadEnvelope(p, length, attack, std::max(length - attack, 0.0));
    if (!p.Finish(error))
        return false;
    // Only the start of the last step counts, plus one note length. This has to follow Finish,
    // since `steps.size() - 1` needs at least one step.
    if ((steps.size() - 1) * step + length > kMaxSeconds) {
        *error = "the jingle is longer than 60 seconds";
        return false;
    }
    // Notes longer than `step` overlap the following ones, and AddNote sums them.
    for (size_t i = 0; i < steps.size(); ++i)
        for (double hz : steps[i])
            AddNote(*out, {hz, i * step, length, 1.0f}, wave, envelope, rate);
    return true;
}

bool Music(RecipeParams& p, uint32_t rate, std::vector<float>* out, std::string* error)
{
    const double seconds = p.Number("seconds", 0.5, kMaxSeconds);
    const std::vector<std::vector<double>> chords = ReadSteps(p, "chords");
    const int64_t arp = p.Integer("arp", 0, 32, 4);
    const Wave wave = ReadWave(p, "triangle");
    if (!p.Finish(error))
        return false;
    const double span = seconds / chords.size();
    // The two fades may take up at most half of a chord. A loop of 0.5 seconds holds four chords
    // (0.125 each) but not five (0.1 is under 0.12).
    if (span < 4 * kChordFade) {
        *error = "too many chords for the length of the loop";
        return false;
    }
    // Sized first: the last chord's end rounds to exactly the loop length.
    out->assign(FramesFor(seconds, rate), 0.0f);
    for (size_t c = 0; c < chords.size(); ++c) {
        const std::vector<double>& chord = chords[c];
        // Shared among the notes, so that a chord of any size has the same weight against the
        // plucks at 0.4.
        const float padLevel = 0.6f / chord.size();
        for (double hz : chord)
            AddNote(*out, {hz, c * span, span, padLevel}, wave, {kChordFade, kChordFade}, rate);
        const double pluck = arp > 0 ? span / arp : 0.0;
        for (int64_t i = 0; i < arp; ++i) {
            // The plucks cycle through the chord: four over a chord of three notes play its notes
            // 1, 2, 3, 1, each at double the frequency.
            const Note note{2 * chord[i % chord.size()], c * span + i * pluck, pluck, 0.4f};
            // A quarter at most for the attack and three quarters for the release always fit in
            // the pluck, however short `arp` makes it.
            AddNote(*out, note, Wave::Sine, {std::min(0.005, pluck / 4), pluck * 0.75}, rate);
        }
    }
    // Start and length are rounded to frames separately, so a note may end a frame past the loop
    // and grow the buffer; this cuts it back to the exact length.
    out->resize(FramesFor(seconds, rate));
    return true;
}

using Maker = bool (*)(RecipeParams&, uint32_t, std::vector<float>*, std::string*);

const std::map<std::string, Maker>& Makers()
{
    static const std::map<std::string, Maker> makers = {
        {"tone", Tone}, {"noise", Noise}, {"crackle", Crackle}, {"jingle", Jingle}, {"music", Music}};
    return makers;
}

} // namespace

bool MakeKind(const std::string& kind, RecipeParams& params, uint32_t rate, std::vector<float>* samples,
              std::string* error)
{
    const auto it = Makers().find(kind);
    if (it == Makers().end()) {
        *error = "unknown kind '" + kind + "'";
        return false;
    }
    // AddNote adds to whatever the buffer holds, so a maker must start from an empty one.
    samples->clear();
    return it->second(params, rate, samples, error);
}

} // namespace soundgen
