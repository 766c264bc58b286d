/*
 * Checks the easing functions and the text form of their kinds. A kind is one integer, a curve
 * ORed with a mode, and the tests build theirs that way. A table of expected values drives the
 * numeric tests, while the rest cover clamping, fallbacks for bits that name no curve or mode,
 * parsing and printing, and the steps from one kind to another. Parsing and printing are also run
 * against each other, so a change to the names or brackets on one side alone fails here.
 */
#include "engine/math/easing.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace math {
namespace {

// The loops over modes in this file run on this list, so a mode left out of it goes untested
// there.
const int32_t kModes[] = {EASE_IN, EASE_OUT, EASE_INOUT, EASE_OUTIN};

// One row per pairing of curve and mode. The two-part modes join half-size copies of the simple
// ones: quad-inout at 0.25 is quad-in at 0.5 halved, 0.25 / 2 = 0.125, and quad-outin there is
// 0.75 / 2 = 0.375. Both halves meet at 0.5.
struct EaseCase {
    int32_t kind;
    // Overshoot for back, period for elastic. Zero gives elastic its default period but leaves
    // back with no overshoot, so the back rows must pass 1.70158 themselves.
    float p1;
    float at[3]; // values at t = 0.25, 0.5, 0.75
};

// Worked from the curve formulas; back uses the classic overshoot 1.70158
// and elastic its default period.
const EaseCase kEaseCases[] = {
    {EASE_LINEAR | EASE_IN, 0.0f, {0.25f, 0.5f, 0.75f}},
    {EASE_LINEAR | EASE_OUT, 0.0f, {0.25f, 0.5f, 0.75f}},
    {EASE_LINEAR | EASE_INOUT, 0.0f, {0.25f, 0.5f, 0.75f}},
    {EASE_LINEAR | EASE_OUTIN, 0.0f, {0.25f, 0.5f, 0.75f}},
    {EASE_BACK | EASE_IN, 1.70158f, {-0.06413656f, -0.0876975f, 0.1825903f}},
    {EASE_BACK | EASE_OUT, 1.70158f, {0.8174097f, 1.087697f, 1.064137f}},
    {EASE_BACK | EASE_INOUT, 1.70158f, {-0.04384875f, 0.5f, 1.043849f}},
    {EASE_BACK | EASE_OUTIN, 1.70158f, {0.5438487f, 0.5f, 0.4561513f}},
    {EASE_BOUNCE | EASE_IN, 0.0f, {0.02734376f, 0.234375f, 0.5273438f}},
    {EASE_BOUNCE | EASE_OUT, 0.0f, {0.4726562f, 0.765625f, 0.9726562f}},
    {EASE_BOUNCE | EASE_INOUT, 0.0f, {0.1171875f, 0.5f, 0.8828125f}},
    {EASE_BOUNCE | EASE_OUTIN, 0.0f, {0.3828125f, 0.5f, 0.6171875f}},
    {EASE_CIRC | EASE_IN, 0.0f, {0.03175416f, 0.1339746f, 0.3385622f}},
    {EASE_CIRC | EASE_OUT, 0.0f, {0.6614378f, 0.8660254f, 0.9682458f}},
    {EASE_CIRC | EASE_INOUT, 0.0f, {0.0669873f, 0.5f, 0.9330127f}},
    {EASE_CIRC | EASE_OUTIN, 0.0f, {0.4330127f, 0.5f, 0.5669873f}},
    {EASE_CUBIC | EASE_IN, 0.0f, {0.015625f, 0.125f, 0.421875f}},
    {EASE_CUBIC | EASE_OUT, 0.0f, {0.578125f, 0.875f, 0.984375f}},
    {EASE_CUBIC | EASE_INOUT, 0.0f, {0.0625f, 0.5f, 0.9375f}},
    {EASE_CUBIC | EASE_OUTIN, 0.0f, {0.4375f, 0.5f, 0.5625f}},
    {EASE_ELASTIC | EASE_IN, 0.0f, {-0.005103761f, -0.02209709f, 0.06764949f}},
    {EASE_ELASTIC | EASE_OUT, 0.0f, {0.9323505f, 1.022097f, 1.005104f}},
    {EASE_ELASTIC | EASE_INOUT, 0.0f, {-0.01104855f, 0.5f, 1.011049f}},
    {EASE_ELASTIC | EASE_OUTIN, 0.0f, {0.5110485f, 0.5f, 0.4889515f}},
    {EASE_EXPO | EASE_IN, 0.0f, {0.005524272f, 0.03125f, 0.1767767f}},
    {EASE_EXPO | EASE_OUT, 0.0f, {0.8232233f, 0.96875f, 0.9944757f}},
    {EASE_EXPO | EASE_INOUT, 0.0f, {0.015625f, 0.5f, 0.984375f}},
    {EASE_EXPO | EASE_OUTIN, 0.0f, {0.484375f, 0.5f, 0.515625f}},
    {EASE_QUAD | EASE_IN, 0.0f, {0.0625f, 0.25f, 0.5625f}},
    {EASE_QUAD | EASE_OUT, 0.0f, {0.4375f, 0.75f, 0.9375f}},
    {EASE_QUAD | EASE_INOUT, 0.0f, {0.125f, 0.5f, 0.875f}},
    {EASE_QUAD | EASE_OUTIN, 0.0f, {0.375f, 0.5f, 0.625f}},
    {EASE_QUART | EASE_IN, 0.0f, {0.00390625f, 0.0625f, 0.3164062f}},
    {EASE_QUART | EASE_OUT, 0.0f, {0.6835938f, 0.9375f, 0.9960938f}},
    {EASE_QUART | EASE_INOUT, 0.0f, {0.03125f, 0.5f, 0.96875f}},
    {EASE_QUART | EASE_OUTIN, 0.0f, {0.46875f, 0.5f, 0.53125f}},
    {EASE_QUINT | EASE_IN, 0.0f, {0.0009765625f, 0.03125f, 0.2373047f}},
    {EASE_QUINT | EASE_OUT, 0.0f, {0.7626953f, 0.96875f, 0.9990234f}},
    {EASE_QUINT | EASE_INOUT, 0.0f, {0.015625f, 0.5f, 0.984375f}},
    {EASE_QUINT | EASE_OUTIN, 0.0f, {0.484375f, 0.5f, 0.515625f}},
    {EASE_SINE | EASE_IN, 0.0f, {0.07612047f, 0.2928932f, 0.6173166f}},
    {EASE_SINE | EASE_OUT, 0.0f, {0.3826834f, 0.7071068f, 0.9238795f}},
    {EASE_SINE | EASE_INOUT, 0.0f, {0.1464466f, 0.5f, 0.8535534f}},
    {EASE_SINE | EASE_OUTIN, 0.0f, {0.3535534f, 0.5f, 0.6464466f}},
};

// The ends are not in the table because they are the same for each row: 0 at t = 0 and 1 at t = 1.
TEST(Ease, EveryCurveInEveryModeAtItsKeyPoints)
{
    for (const EaseCase& c : kEaseCases) {
        // Names the kind in a failure message, since the row's numbers alone would not tell which
        // curve broke.
        SCOPED_TRACE(EaseToString(c.kind));
        EXPECT_NEAR(Ease(c.kind, 0.0f, c.p1), 0.0f, 1e-6f);
        EXPECT_NEAR(Ease(c.kind, 0.25f, c.p1), c.at[0], 2e-6f);
        EXPECT_NEAR(Ease(c.kind, 0.5f, c.p1), c.at[1], 2e-6f);
        EXPECT_NEAR(Ease(c.kind, 0.75f, c.p1), c.at[2], 2e-6f);
        EXPECT_NEAR(Ease(c.kind, 1.0f, c.p1), 1.0f, 1e-6f);
    }
}

// The parameter may reshape the middle of these two curves but must not move their ends, or an
// eased value would miss its start or target.
TEST(Ease, EndsHoldForAnyParameterOfBackAndElastic)
{
    for (int32_t curve : {EASE_BACK, EASE_ELASTIC})
        for (float p1 : {0.0f, 0.3f, 1.0f, 2.5f})
            for (int32_t mode : kModes) {
                EXPECT_NEAR(Ease(curve | mode, 0.0f, p1), 0.0f, 1e-6f) << curve << " " << p1 << " " << mode;
                EXPECT_NEAR(Ease(curve | mode, 1.0f, p1), 1.0f, 1e-6f) << curve << " " << p1 << " " << mode;
            }
}

// It is the progress that is clamped, not the result. Quad-out is 1 - (1 - t)^2, which at an
// unclamped t = 7 would give 1 - 36 = -35 instead of 1.
TEST(Ease, ClampsProgress)
{
    EXPECT_FLOAT_EQ(Ease(EASE_LINEAR, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Ease(EASE_LINEAR, -0.2f), 0.0f);
    EXPECT_FLOAT_EQ(Ease(EASE_QUAD | EASE_OUT, 7.0f), 1.0f);
}

// Single values worked by hand. Back-out with overshoot 1 at t = 2/3 has u = t - 1 = -1/3, so 1 +
// 2u^3 + u^2 = 1 - 2/27 + 3/27 = 1.037037.
TEST(Ease, WorkedValues)
{
    // Back-out overshoots and is returned unclamped.
    EXPECT_NEAR(Ease(EASE_BACK | EASE_OUT, 2.0f / 3.0f, 1.0f), 1.037037f, 1e-5f);
    // Back with no overshoot is the cube.
    EXPECT_NEAR(Ease(EASE_BACK, 0.5f, 0.0f), 0.125f, 1e-6f);
    // Bounce-in mirrors bounce-out: 1 - 0.765625 = 0.234375.
    EXPECT_NEAR(Ease(EASE_BOUNCE, 0.5f), 0.234375f, 1e-5f);
    // Expo jumps from 0 to 2^-10 just above 0.
    EXPECT_EQ(Ease(EASE_EXPO, 0.0f), 0.0f);
    // The curve is 2^(10(t - 1)), so a tiny t gives almost exactly 2^-10. The check at exactly 0
    // needs its own case in the curve to come out as 0.
    EXPECT_NEAR(Ease(EASE_EXPO, 1e-6f), 0.0009765625f, 1e-8f);
    // Elastic: period 4/13 without a parameter, the parameter otherwise.
    EXPECT_NEAR(Ease(EASE_ELASTIC, 0.9f, 0.0f), -0.2269952f, 1e-5f);
    // At t = 0.9 the amplitude is 2^-1 = 0.5 and the sine's angle is (-0.1 - 0.3 / 4) / 0.3 turns,
    // or -210 degrees, whose sine is 0.5. The negated product is -0.25.
    EXPECT_NEAR(Ease(EASE_ELASTIC, 0.9f, 0.3f), -0.25f, 1e-5f);
    // p2 is read by no curve.
    EXPECT_EQ(Ease(EASE_BACK | EASE_OUT, 0.3f, 1.2f, 0.0f), Ease(EASE_BACK | EASE_OUT, 0.3f, 1.2f, 99.0f));
}

TEST(Ease, OutOfRangeBitsReadAsLinearAndIn)
{
    // Curves count from 0 and the table above has eleven of them, so 11 is the first number past
    // the end.
    EXPECT_FLOAT_EQ(Ease(11, 0.3f), 0.3f);
    // Linear gives 0.3 in any mode, so this shows only that the curve falls back.
    EXPECT_FLOAT_EQ(Ease(0x0FFF | EASE_OUT, 0.3f), 0.3f);
    // Quad tells the modes apart at 0.5: in gives 0.25 and out gives 0.75.
    EXPECT_FLOAT_EQ(Ease(EASE_QUAD | 0x5000, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EASE_QUAD | 0x4000, 0.5f), 0.25f);
    // Bits above the low sixteen are not read.
    EXPECT_FLOAT_EQ(Ease(EASE_QUAD | EASE_OUT | 0x10000, 0.5f), 0.75f);
}

// The mode part is optional and defaults to in, also when the brackets are empty. An unknown curve
// or a missing closing bracket turns the whole text into 0, dropping even a valid mode, while an
// unknown mode still keeps the curve.
TEST(EaseNames, ParseDataText)
{
    struct Case {
        const char* text;
        int32_t kind;
    };
    const Case cases[] = {
        {"back[out]", EASE_BACK | EASE_OUT},
        {"Back[OUT]", EASE_BACK | EASE_OUT},
        {"quad", EASE_QUAD | EASE_IN},
        {"SINE[InOut]", EASE_SINE | EASE_INOUT},
        {"elastic[outin]", EASE_ELASTIC | EASE_OUTIN},
        {"linear[in]", EASE_LINEAR | EASE_IN},
        {"quint[]", EASE_QUINT | EASE_IN},
        {"[out]", 0},
        {"bogus[out]", 0},
        {"quad[out", 0},
        {"", 0},
        {"quad[sideways]", EASE_QUAD | EASE_IN},
    };
    // The quotes keep the empty text visible in a failure message.
    for (const Case& c : cases)
        EXPECT_EQ(EaseFromString(c.text), c.kind) << "'" << c.text << "'";
}

TEST(EaseNames, BadNamesAreLoggedErrorsAndAnEmptyOneIsNot)
{
    const char* bad[] = {"bogus[out]", "quad[out", "[out]", "quad[sideways]"};
    for (const char* text : bad) {
        // A capture for each text, so that one text's error is not counted for the next.
        testkit::LogCapture log;
        EaseFromString(text);
        EXPECT_EQ(log.Count("", util::MSG_ERROR), 1) << "'" << text << "'\n" << log.All();
    }
    testkit::LogCapture log;
    EaseFromString("back[out]");
    EaseFromString("quad");
    EXPECT_EQ(EaseFromString(""), 0);
    EXPECT_EQ(EaseCurveFromName(""), EASE_LINEAR);
    // Must come before the lookup of 'nope' below, which does log.
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    EaseCurveFromName("nope");
    EXPECT_EQ(log.Count("Unknown easing curve 'nope'", util::MSG_ERROR), 1) << log.All();
}

TEST(EaseNames, LookUpNamesWithoutRegardToCase)
{
    EXPECT_EQ(EaseCurveFromName("BOUNCE"), EASE_BOUNCE);
    EXPECT_EQ(EaseCurveFromName("nope"), EASE_LINEAR);
    EXPECT_EQ(EaseModeFromName("OutIn"), EASE_OUTIN);
    EXPECT_EQ(EaseModeFromName(""), EASE_IN);
    EXPECT_EQ(EaseModeFromName("up"), EASE_IN);
}

// Holds only while the default brackets of the printer are the ones the parser expects.
TEST(EaseNames, EveryKindRoundTripsThroughItsText)
{
    for (int32_t curve = 0; curve < EASE_CURVE_COUNT; ++curve)
        for (int32_t mode : kModes) {
            const int32_t kind = curve | mode;
            EXPECT_EQ(EaseFromString(EaseToString(kind)), kind) << EaseToString(kind);
        }
}

TEST(EaseNames, PrintWithTheGivenBrackets)
{
    EXPECT_EQ(EaseToString(EASE_ELASTIC | EASE_INOUT), "elastic[inout]");
    EXPECT_EQ(EaseToString(EASE_ELASTIC | EASE_INOUT, " (", ")"), "elastic (inout)");
    EXPECT_EQ(EaseToString(EASE_SINE | EASE_OUTIN), "sine[outin]");
    // Out-of-range parts print as the forms they act as.
    EXPECT_EQ(EaseToString(42 | EASE_OUT), "linear[out]");
    EXPECT_EQ(EaseToString(EASE_QUAD | 0x5000), "quad[in]");
    // These two return C strings, so the characters are compared; EXPECT_EQ would compare
    // pointers.
    EXPECT_STREQ(EaseCurveName(-1), "linear");
    EXPECT_STREQ(EaseModeName(0x7000), "in");
}

// Reversing swaps in with out and inout with outin, so doing it twice restores a valid kind. The
// next mode runs in, out, inout, outin and back to in. A mode out of range becomes plain in under
// both.
TEST(EaseKinds, ReverseNextModeAndStepCurve)
{
    struct Case {
        int32_t kind, reversed, nextMode;
    };
    const Case cases[] = {
        {EASE_BACK | EASE_IN, EASE_BACK | EASE_OUT, EASE_BACK | EASE_OUT},
        {EASE_BACK | EASE_OUT, EASE_BACK | EASE_IN, EASE_BACK | EASE_INOUT},
        {EASE_BACK | EASE_INOUT, EASE_BACK | EASE_OUTIN, EASE_BACK | EASE_OUTIN},
        {EASE_BACK | EASE_OUTIN, EASE_BACK | EASE_INOUT, EASE_BACK | EASE_IN},
        {EASE_QUAD | 0x6000, EASE_QUAD | EASE_IN, EASE_QUAD | EASE_IN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EaseReverse(c.kind), c.reversed) << c.kind;
        EXPECT_EQ(EaseNextMode(c.kind), c.nextMode) << c.kind;
    }

    EXPECT_EQ(EaseStepCurve(EASE_SINE | EASE_OUT, 1), EASE_LINEAR | EASE_OUT);
    // Steps wrap both ways and keep the mode. Here -12 is one full lap of eleven curves plus one
    // step back, from sine to quint.
    EXPECT_EQ(EaseStepCurve(EASE_SINE | EASE_OUT, -12), EASE_QUINT | EASE_OUT);
    EXPECT_EQ(EaseStepCurve(EASE_LINEAR | EASE_INOUT, -1), EASE_SINE | EASE_INOUT);
    // Two full laps end where they began.
    EXPECT_EQ(EaseStepCurve(EASE_QUAD, 22), EASE_QUAD);
    EXPECT_EQ(EaseStepCurve(EASE_CIRC | EASE_OUTIN, 3), EASE_EXPO | EASE_OUTIN);
}

} // namespace
} // namespace math
