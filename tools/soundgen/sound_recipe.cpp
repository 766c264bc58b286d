/*
 * Takes one recipe line from words to finished file bytes. The path is checked before any sound is
 * made, then MakeKind synthesises, Normalise sets the loudness, and the encoder chosen by the
 * extension produces the bytes.
 */
#include "tools/soundgen/sound_recipe.h"

#include <vector>

#include "tools/common/output_path.h"
#include "tools/common/recipe_params.h"
#include "tools/common/sound_encode.h"
#include "tools/soundgen/sound_kinds.h"
#include "tools/soundgen/synth.h"

namespace soundgen {

bool MakeSound(const toolkit::RecipeLine& line, toolkit::MadeFile* out, std::string* error)
{
    const std::vector<std::string>& words = line.words;
    if (words.size() < 2) {
        *error = "expected <path.ogg|path.wav> <kind> [key=value ...]";
        return false;
    }
    if (!toolkit::CheckOutputPath(words[0], error))
        return false;
    const std::string extension = toolkit::ExtensionOf(words[0]);
    if (extension != "ogg" && extension != "wav") {
        *error = "'" + words[0] + "' ends in neither .ogg nor .wav";
        return false;
    }

    toolkit::RecipeParams params(words, 2);
    // `rate` and `volume` share the parameter object with the kind's own keys and are read before
    // MakeKind, because the makers call Finish and nothing here does.
    const uint32_t rate = static_cast<uint32_t>(params.Integer("rate", 8000, 96000, 44100));
    const float volume = static_cast<float>(params.Number("volume", 0, 1, 0.5));
    std::vector<float> samples;
    if (!MakeKind(words[1], params, rate, &samples, error))
        return false;
    // The kinds give samples at differing levels, some beyond 1, so scaling must come before
    // encoding.
    Normalise(samples, volume);

    const toolkit::PcmFormat format{rate, 1, 16};
    out->path = words[0];
    out->bytes = extension == "ogg" ? toolkit::EncodeOgg(samples, format) : toolkit::EncodeWav(samples, format);
    // Empty output is how an encoder's failure shows; `out->path` is already set by then.
    if (out->bytes.empty()) {
        *error = "the " + extension + " encoder refused the sound";
        return false;
    }
    return true;
}

} // namespace soundgen
