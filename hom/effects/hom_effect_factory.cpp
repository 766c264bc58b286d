// The effect kinds by the Type key of their row.
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/effects/hom_effect_pictures.h"

namespace hom {

namespace {

using Record = const EffectInfo*;

// Each set of flags makes a separate function with one common signature, so the factory can be
// given a plain function pointer and the flags need no storage of their own.
template <bool Trigger, bool Point, bool Trail> HOMEffect* Part(Record r)
{
    return new HOMEffectPart2D(r, Trigger, Point, Trail);
}
template <bool Trail> HOMEffect* Fuzzy(Record r) { return new HOMEffectFuzzyPart2D(r, Trail); }
template <bool NoEnterLeave, bool Square, bool Oval> HOMEffect* Hint(Record r)
{
    return new HOMEffectHint(r, NoEnterLeave, Square, Oval);
}
template <bool Sequential, bool Loops> HOMEffect* Line(Record r)
{
    return new HOMEffectPart2DLine(r, Sequential, Loops);
}
template <bool Trigger, bool Inside> HOMEffect* Points(Record r)
{
    return new HOMEffectPointEmitter(r, Trigger, Inside);
}
// Serves the kinds whose constructor needs nothing but the record.
template <typename Kind> HOMEffect* Plain(Record r) { return new Kind(r); }
template <bool Centred> HOMEffect* Video(Record r) { return new HOMEffectVideo(r, Centred); }

} // namespace

// Several keys share a class and differ only in their flags. The flags are told apart by position
// alone, so swapping two of them still compiles.
void RegisterEffectKinds(HOMEffectManager::Factory& factory)
{
    factory.Register("part", &Part<false, false, false>);
    factory.Register("part_trigger", &Part<true, false, false>);
    factory.Register("part_point", &Part<false, true, false>);
    factory.Register("part_trigpoint", &Part<true, true, false>);
    // A trail is registered as a point kind too, with both flags set.
    factory.Register("part_trail", &Part<false, true, true>);
    factory.Register("hint", &Hint<false, true, false>);
    // Differs from hint only in NoEnterLeave; both are square.
    factory.Register("hint2", &Hint<true, true, false>);
    factory.Register("hint_oval", &Hint<false, false, true>);
    factory.Register("sprite", &Plain<HOMEffectSprite>);
    factory.Register("video", &Video<false>);
    factory.Register("video_centered", &Video<true>);
    factory.Register("edge_trigger", &Points<true, false>);
    factory.Register("edge_part", &Points<false, false>);
    factory.Register("inside_trigger", &Points<true, true>);
    factory.Register("inside_part", &Points<false, true>);
    factory.Register("text", &Plain<HOMEffectText>);
    factory.Register("fadeimage", &Plain<HOMEffectFadeImage>);
    factory.Register("shatter", &Plain<HOMEffectShatter>);
    // The four line kinds cover every pair of Sequential and Loops: line_move is sequential
    // without looping, line loops without being sequential, line_loop is both and line_trigger
    // neither.
    factory.Register("line_move", &Line<true, false>);
    factory.Register("line", &Line<false, true>);
    factory.Register("line_loop", &Line<true, true>);
    factory.Register("line_trigger", &Line<false, false>);
    factory.Register("stream", &Plain<HOMEffectStream>);
    factory.Register("fuzzypart", &Fuzzy<false>);
    factory.Register("fuzzytrail", &Fuzzy<true>);
}

} // namespace hom
