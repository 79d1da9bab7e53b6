/*
 * Checks the tone pipeline on synthetic input with known answers. contour builds F0 curves in Hz
 * through three semitone points, and take renders syllables of such curves as a harmonic,
 * voice-like signal with silences. The tests pass these through trackPitch, toneShape,
 * classifyTone, findSyllables and judgeTake, each checking one stage or the whole chain.
 * spokenTones is checked on its own against pinyin strings, including the changes of third tones
 * and of yi and bu. Every synthetic take and every trackPitch call share the same sample rate, and
 * the tests count one track frame per rate / 100 samples.
 */
#include "tones/pitchtrack.h"
#include "tones/syllablespans.h"
#include "tones/tonejudgement.h"
#include "tones/toneshape.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Samples per second of every synthetic take; at rate / 100 = 160 samples a track frame lasts 10
// ms.
constexpr int rate = 16000;

// F0 in Hz along a contour from `startSt` through `middleSt` to `endSt` (semitones over 100 Hz),
// `frames` frames long.
QList<double> contour(double startSt, double middleSt, double endSt, int frames = 40)
{
    QList<double> hz;
    for (int i = 0; i < frames; ++i) {
        // t runs from 0 at the first frame to 1 at the last, so frames must be at least 2.
        const double t = double(i) / (frames - 1);
        // A parabola through the three points.
        const double st = startSt * (1 - t) * (1 - 2 * t) + middleSt * 4 * t * (1 - t) + endSt * t * (2 * t - 1);
        // Semitones to Hz over 100 Hz: 12 st gives 200 Hz, 14 st about 224.5 Hz.
        hz.append(100.0 * std::pow(2.0, st / 12.0));
    }
    return hz;
}

// One spoken syllable of a synthetic take: its pitch contour (semitones over 100 Hz at its start,
// middle and end), its length and the silence after it.
struct Syllable {
    double start, middle, end;
    // Seconds of voice, then of silence; a pause of 0 joins this syllable straight to the next.
    double seconds = 0.3;
    double pause = 0.12;
};

// A voice-like take (a pulse train's first harmonics, rising and falling in loudness within each
// syllable) between 0.2 s of silence.
std::vector<float> take(const QList<Syllable>& syllables)
{
    // rate / 5 = 3200 samples, the leading 0.2 s of silence.
    std::vector<float> samples(rate / 5, 0.0f);
    // The phase carries over from syllable to syllable, so the signal has no phase jump where
    // syllables join.
    double phase = 0;
    for (const Syllable& s : syllables) {
        const int length = int(s.seconds * rate);
        // One contour point per sample, so the pitch glides smoothly through the syllable.
        const QList<double> hz = contour(s.start, s.middle, s.end, length);
        for (int i = 0; i < length; ++i) {
            // The phase advances by the instantaneous frequency, so a changing F0 gives a
            // continuous glide.
            phase += 2 * M_PI * hz[i] / rate;
            double value = 0;
            // Harmonics 1 to 6 weighted 1/n give the tracker overtones as in a voice; their
            // weights sum to about 2.45, so with the 0.4 factor the samples stay below 0.98 in
            // magnitude.
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                value += std::sin(harmonic * phase) / harmonic;
            // A half sine over the syllable, near 0 at both ends and 1 in the middle; the square
            // root taken below keeps the loudness high for most of the syllable.
            const double envelope = std::sin(M_PI * (i + 0.5) / length);
            samples.push_back(float(0.4 * std::sqrt(envelope) * value));
        }
        samples.insert(samples.end(), size_t(s.pause * rate), 0.0f);
    }
    samples.insert(samples.end(), rate / 5, 0.0f);
    return samples;
}

// Tones 1 to 4 in semitones over 100 Hz: level holds 14, rising goes from 9 to 17, dipping drops
// to 6 and climbs to 12, falling goes from 17 to 6.
const Syllable level{14, 14, 14}, rising{9, 10.5, 17}, dipping{10, 6, 12}, falling{17, 12, 6};

} // namespace

// Lets Syllable and QList<Syllable> travel in QTest data columns.
Q_DECLARE_METATYPE(Syllable)

class TestTones : public QObject {
    Q_OBJECT

private slots:
    void classifiesContours_data()
    {
        QTest::addColumn<QList<double>>("hz");
        QTest::addColumn<int>("tone");
        QTest::newRow("high level") << contour(6, 6.2, 6) << 1;
        QTest::newRow("rise") << contour(2, 3.5, 7) << 2;
        QTest::newRow("rise after a small dip") << contour(3, 2.5, 8) << 2;
        QTest::newRow("full dip") << contour(2, -2, 3) << 3;
        QTest::newRow("low level") << contour(-2, -2.2, -2) << 3;
        QTest::newRow("fall") << contour(7, 3, -3) << 4;
        QTest::newRow("unvoiced") << QList<double>(40, 0.0) << 0;
    }
    void classifiesContours()
    {
        QFETCH(QList<double>, hz);
        QFETCH(int, tone);
        // Every row passes the same pair {-4.0, 8.0}, so only the contour decides: a level at -2
        // st is read as a third tone, a level at 6 st as a first, and all-zero frames as 0.
        QCOMPARE(tones::classifyTone(tones::toneShape(hz), {-4.0, 8.0}), tone);
    }

    // Before another syllable a third tone is low and does not rise; a fourth tone falls from high.
    void halfThirdToneBeforeAnother()
    {
        // Falls from 1 to -3 st without the final rise: before another syllable it is read as a
        // third tone, last in a word as a fourth.
        const tones::ToneShape halfThird = tones::toneShape(contour(1, -2, -3));
        QCOMPARE(tones::classifyTone(halfThird, {-4.0, 8.0}, tones::SyllablePlace::BeforeAnother), 3);
        QCOMPARE(tones::classifyTone(halfThird, {-4.0, 8.0}, tones::SyllablePlace::Last), 4);
        const tones::ToneShape fourth = tones::toneShape(contour(8, 5, 2));
        QCOMPARE(tones::classifyTone(fourth, {-4.0, 8.0}, tones::SyllablePlace::BeforeAnother), 4);
    }

    // Unvoiced frames and a stray frame do not move the figures.
    void shapeIgnoresGapsAndStrayFrames()
    {
        QList<double> hz = contour(0, 0, 0);
        // A zero-Hz frame is added at each end.
        hz.prepend(0);
        hz.append(0);
        hz[20] = 50; // one frame an octave low
        const tones::ToneShape shape = tones::toneShape(hz);
        QVERIFY(shape.voiced);
        // Rounding ten times change() to 0 means under 0.05 st, even with a frame at -12 st in the
        // middle.
        QCOMPARE(std::lround(shape.change() * 10), 0L);
        QVERIFY(shape.dip() < 0.5);
    }

    void tracksAVoice_data()
    {
        QTest::addColumn<double>("startSt");
        QTest::addColumn<double>("endSt");
        QTest::newRow("low voice, rising") << 0.0 << 6.0;
        QTest::newRow("high voice, falling") << 22.0 << 12.0;
    }
    void tracksAVoice()
    {
        QFETCH(double, startSt);
        QFETCH(double, endSt);
        // One 0.5 s syllable with its middle halfway between start and end, so the parabola is a
        // straight line in semitones, and no pause.
        const std::vector<float> samples = take({{startSt, (startSt + endSt) / 2, endSt, 0.5, 0}});
        const QList<tones::PitchFrame> track = tones::trackPitch(samples, rate);
        // 3200 + 8000 + 3200 = 14400 samples at 160 per frame gives 90 frames, silences included.
        QCOMPARE(track.size(), qsizetype(samples.size() / (rate / 100)));
        QList<double> hz;
        for (const tones::PitchFrame& frame : track)
            hz << frame.hz;
        const tones::ToneShape shape = tones::toneShape(hz);
        // The quarters' medians sit an eighth of the way in from each end of the straight contour.
        const double eighth = (endSt - startSt) / 8;
        // For the low voice rising from 0 to 6 st the eighth is 0.75, so start must lie near 0.75
        // and end near 5.25, each within a semitone.
        QVERIFY2(std::abs(shape.start - (startSt + eighth)) < 1.0, qPrintable(QString::number(shape.start)));
        QVERIFY2(std::abs(shape.end - (endSt - eighth)) < 1.0, qPrintable(QString::number(shape.end)));
        // The first frame lies in the leading silence, so it must be unvoiced with loudness below
        // -60.
        QVERIFY(track.first().hz == 0 && track.first().loudness < -60); // the silence before
    }

    void findsSyllables_data()
    {
        QTest::addColumn<QList<Syllable>>("syllables");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("found");
        // An expected count of 0 leaves findSyllables to count the syllables from the voicing
        // alone.
        QTest::newRow("two apart, as found") << QList<Syllable>{level, falling} << 0 << 2;
        QTest::newRow("three apart") << QList<Syllable>{rising, level, dipping} << 3 << 3;
        Syllable joined = level;
        joined.pause = 0;
        // With no pause, the only break between the two syllables is the envelope sinking toward
        // zero at the join, which is where the split must fall.
        QTest::newRow("two joined, split where quiet") << QList<Syllable>{joined, falling} << 2 << 2;
        QTest::newRow("three joined") << QList<Syllable>{joined, joined, rising} << 3 << 3;
        // When fewer syllables are expected than spoken, exactly the expected number of spans
        // comes back.
        QTest::newRow("one expected of two") << QList<Syllable>{level, falling} << 1 << 1;
    }
    void findsSyllables()
    {
        QFETCH(QList<Syllable>, syllables);
        QFETCH(int, expected);
        const QList<tones::FrameSpan> spans = tones::findSyllables(tones::trackPitch(take(syllables), rate), expected);
        QTEST(int(spans.size()), "found");
        // Each syllable is found about where it is: 0.2 s in, then a syllable and its pause each.
        if (expected == syllables.size()) {
            // Positions are checked only where the expected count equals the spoken one, so spans
            // and syllables pair one to one.
            double at = 0.2;
            for (qsizetype i = 0; i < syllables.size(); ++i) {
                // spans[i].first is a frame index at 0.01 s a frame; in the three-apart row the
                // syllables start at 0.2, 0.62 and 1.04 s, each to be met within 0.08 s.
                QVERIFY2(std::abs(spans[i].first * 0.01 - at) < 0.08, qPrintable(QString::number(spans[i].first)));
                at += syllables[i].seconds + syllables[i].pause;
            }
        }
    }

    void spokenTones_data()
    {
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QList<int>>("tones");
        QTest::newRow("as written") << "ma1 ma2 ma3 ma4" << QList<int>{1, 2, 3, 4};
        // Neutral written as 0 or 5 comes out as 5 either way.
        QTest::newRow("neutral as 0 or 5") << "xie4 xie0 ma5" << QList<int>{4, 5, 5};
        // A third tone before another third tone is spoken as a second.
        QTest::newRow("two third tones") << "ni3 hao3" << QList<int>{2, 3};
        // In a run of three third tones, every one but the last becomes a second.
        QTest::newRow("three third tones") << "zhan3 lan3 guan3" << QList<int>{2, 2, 3};
        QTest::newRow("yi before a fourth tone") << "yi1 ge4" << QList<int>{2, 4};
        // yi1 becomes 2 before a fourth tone, 4 before other tones, and stays 1 at the end.
        QTest::newRow("yi before others") << "yi1 tian1" << QList<int>{4, 1};
        QTest::newRow("yi at the end") << "shi2 yi1" << QList<int>{2, 1};
        QTest::newRow("bu before a fourth tone") << "bu4 shi4" << QList<int>{2, 4};
        // One syllable without a tone digit empties the whole result, which the fixture test
        // treats as a bad manifest line.
        QTest::newRow("no tone digit") << "ma1 ma" << QList<int>{};
    }
    void spokenTones()
    {
        QFETCH(QString, pinyin);
        QTEST(tones::spokenTones(pinyin), "tones");
    }

    void judgesATake_data()
    {
        QTest::addColumn<QList<Syllable>>("syllables");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QList<int>>("heard");
        QTest::addColumn<QString>("verdicts");
        QTest::newRow("four tones right") << QList<Syllable>{level, rising, dipping, falling} << QList<int>{1, 2, 3, 4}
                                          << QList<int>{1, 2, 3, 4} << "RRRR";
        QTest::newRow("a fall for a rise")
            << QList<Syllable>{level, falling} << QList<int>{1, 2} << QList<int>{1, 4} << "RW";
        Syllable light = falling;
        // Shortened to 0.1 s; the row expects it heard as neutral (5) despite its falling contour.
        light.seconds = 0.1;
        QTest::newRow("a light syllable where neutral is expected")
            << QList<Syllable>{falling, light} << QList<int>{4, 5} << QList<int>{4, 5} << "RR";
        // With no expected tones, a syllable is still heard and classified but gets neither Right
        // nor Wrong.
        QTest::newRow("nothing expected") << QList<Syllable>{rising} << QList<int>{} << QList<int>{2} << "-";
    }
    void judgesATake()
    {
        QFETCH(QList<Syllable>, syllables);
        QFETCH(QList<int>, expected);
        const QList<tones::HeardSyllable> heard = tones::judgeTake(tones::trackPitch(take(syllables), rate), expected);
        QList<int> heardTones;
        QString verdicts;
        for (const tones::HeardSyllable& syllable : heard) {
            heardTones << syllable.heard;
            // One character per heard syllable: R for Right, W for Wrong, - for any other verdict.
            verdicts += syllable.verdict == tones::HeardSyllable::Verdict::Right   ? u'R'
                        : syllable.verdict == tones::HeardSyllable::Verdict::Wrong ? u'W'
                                                                                   : u'-';
        }
        QTEST(heardTones, "heard");
        QTEST(verdicts, "verdicts");
    }

    // The contour is given over the speaker's base: the calibrated one, or the take's own.
    void contourOverTheSpeakersBase()
    {
        const QList<tones::PitchFrame> track = tones::trackPitch(take({level}), rate);
        const QList<tones::HeardSyllable> own = tones::judgeTake(track, {1});
        // Over the take's own base, the level syllable's third contour point sits near 0.
        QVERIFY2(std::abs(own.first().contour[2]) < 1.0, qPrintable(QString::number(own.first().contour[2])));
        const QList<tones::HeardSyllable> calibrated = tones::judgeTake(track, {1}, {4.0, 16.0});
        // Over the calibrated base of 4 st, the same 14 st syllable sits near 14 - 4 = 10.
        QVERIFY2(std::abs(calibrated.first().contour[2] - 10.0) < 1.0,
                 qPrintable(QString::number(calibrated.first().contour[2])));
        // The calibrated pair still hears the level syllable as a first tone.
        QCOMPARE(calibrated.first().heard, 1);
    }
};

QTEST_GUILESS_MAIN(TestTones)
#include "tst_tones.moc"
