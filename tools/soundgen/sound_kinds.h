#pragma once
// The kinds of sound a sound recipe can ask for, by name. Each reads its
// own key=value parameters (times in seconds, frequencies in Hz or as
// notes such as "A4" or "C#5") and gives mono samples:
//   tone   freq seconds [wave=sine|square|triangle] [attack=0.005] [release=0.02]
//   noise  seconds [colour=white|pink] [cutoff] [seed=1] [attack=0.005] [release=0.05]
//   crackle seconds [pops=8] [decay=0.004] [bed=0.3] [cutoff=400] [seed=1] [attack=0.05] [release=0.05]
//          a low bed of pink noise below `cutoff`, `bed` loud, with about `pops` small
//          pops a second scattered over it, each a burst of noise dying over `decay`
//   jingle notes [step=0.12] [length=0.3] [wave=sine] [attack=0.005] [release]
//          notes: steps separated by ',', chords joined by '+' ("C5,E5,G5,C5+E5+G5");
//          step i starts at i x step; each note decays over `release` (default: all
//          of its length after the attack)
//   music  seconds chords [arp=4] [wave=triangle]
//          a loop: the chords share its length, each a soft pad with `arp` plucked
//          notes of its chord an octave up; it starts and ends in silence, so it
//          repeats without a click
// The caller scales the result to the recipe's volume.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/recipe_params.h"

namespace soundgen {

// False with the problem for an unknown kind or bad parameters.
bool MakeKind(const std::string& kind, toolkit::RecipeParams& params, uint32_t rate, std::vector<float>* samples,
              std::string* error);

} // namespace soundgen
