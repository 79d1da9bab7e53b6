// Tone judgement: time to analyse a 3 s take (pitch track, syllables and judgement), and how many
// syllables of the tone takes of the build (low and high voice, with and without noise) are judged
// right.
//
//   bench_tones [TAKES_DIR]

#include "takefile.h"
#include "tones/pitchtrack.h"
#include "tones/tonejudgement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Three seconds of a voice-like take: eight syllables of the four tones in turn.
std::vector<float> threeSecondTake(int rate)
{
    // Each syllable is 0.3 s of tone followed by a short silence; all eight are appended here and
    // then padded to exactly three seconds.
    std::vector<float> samples;
    double phase = 0;
    for (int syllable = 0; syllable < 8; ++syllable) {
        const int length = rate * 3 / 10;
        for (int i = 0; i < length; ++i) {
            const double t = double(i) / length;
            // Pitch contours in semitones above 100 Hz for tones 1 to 4, over t from 0 to 1: level
            // at 14 (about 224 Hz), rising from 9 to 17, dipping from 10 to 3 at mid-syllable and
            // ending at 12, and falling from 17 to 6.
            const double contour[] = {14, 9 + 8 * t, 10 - 8 * std::sin(M_PI * t) + 2 * t, 17 - 11 * t};
            // The phase is accumulated sample by sample, so the gliding pitch never jumps between
            // samples.
            phase += 2 * M_PI * 100 * std::pow(2.0, contour[syllable % 4] / 12) / rate;
            double value = 0;
            // Six harmonics at amplitude 1/h give the sound a voice-like spectrum instead of a
            // pure sine.
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                value += std::sin(harmonic * phase) / harmonic;
            // The sin(pi t) envelope fades each syllable in and out, which keeps the syllables
            // apart for the syllable finder.
            samples.push_back(float(0.4 * std::sin(M_PI * t) * value));
        }
        // At 16 kHz this adds 1066 silent samples, about 67 ms, after each 4800-sample syllable.
        samples.insert(samples.end(), size_t(rate / 15), 0.0f);
    }
    // Eight syllables of 5866 samples make 46928, so 1072 zeros bring the take to 48000 samples, 3
    // s.
    samples.resize(size_t(rate * 3), 0.0f);
    return samples;
}

void timeAnalysis()
{
    constexpr int rate = 16000;
    const std::vector<float> take = threeSecondTake(rate);
    const QList<int> expected = tones::spokenTones(QStringLiteral("ma1 ma2 ma3 ma4 ma1 ma2 ma3 ma4"));
    std::vector<double> ms;
    int right = 0;
    for (int run = 0; run < 30; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Each timed run covers both pitch tracking and judgement, as the page does them in turn.
        const QList<tones::HeardSyllable> heard = tones::judgeTake(tones::trackPitch(take, rate), expected);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The count is overwritten on every run; because the input is the same each time, the last
        // run's count is reported.
        right = int(std::count_if(heard.begin(), heard.end(), [](const tones::HeardSyllable& h) {
            return h.verdict == tones::HeardSyllable::Verdict::Right;
        }));
    }
    // With 30 sorted runs, index 15 is the upper of the two middle values.
    std::sort(ms.begin(), ms.end());
    std::printf("analysis of a 3 s take at 16 kHz: median %.1f ms, slowest %.1f ms (target 30 ms); %d of 8 right\n",
                ms[ms.size() / 2], ms.back(), right);
}

void accuracy(const QString& folder)
{
    for (const char* set : {"low", "high", "low-noisy", "high-noisy"}) {
        QFile manifest(folder + u'/' + QLatin1String(set) + QStringLiteral("/manifest.tsv"));
        if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::printf("%s: no takes in %s\n", set, qPrintable(folder));
            continue;
        }
        int syllables = 0, right = 0;
        while (!manifest.atEnd()) {
            // Each manifest line holds the take's file name, a tab, then the pinyin spoken in it.
            const QStringList fields = QString::fromUtf8(manifest.readLine()).trimmed().split(u'\t');
            const tones::TakeFile take =
                tones::readTakeFile(folder + u'/' + QLatin1String(set) + u'/' + fields.value(0));
            for (const tones::HeardSyllable& heard :
                 tones::judgeTake(tones::trackPitch(take.samples, take.rate), tones::spokenTones(fields.value(1)))) {
                ++syllables;
                right += heard.verdict == tones::HeardSyllable::Verdict::Right;
            }
        }
        // Using the larger of 1 and the syllable count avoids dividing by zero, so a set without
        // syllables prints 0.0 %.
        std::printf("%-11s %4d syllables, %5.1f %% judged right\n", set, syllables,
                    100.0 * right / std::max(1, syllables));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    timeAnalysis();
    // The first argument replaces the build's fixture folder.
    accuracy(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PELORIN_TONE_FIXTURES));
    return 0;
}
