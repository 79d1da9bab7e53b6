// pelorin-tones: says which tones a recorded take carries, as the program's tone practice hears them.
//
//   pelorin-tones FILE [--expect "ma1 ma2"]
//
// FILE is any sound file libsndfile reads (WAV, FLAC, …). One line per syllable:
//   INDEX EXPECTED HEARD S1 S2 S3 S4 S5 VERDICT
// tones as digits 1–4 and 5 for the neutral tone (0 heard: nothing voiced), "-" for EXPECTED when
// none was given; S1–S5 the contour in semitones over the speaker's base (the lowest of the take) at
// five even points; VERDICT right, wrong or "-". The expected tones are those spoken: third-tone
// sandhi and the changes of yi1 and bu4 are applied to the pinyin given.

#include "tones/pitchtrack.h"
#include "tones/tonejudgement.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <sndfile.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: pelorin-tones FILE [--expect \"ma1 ma2\"]\n";
    return 2;
}

// Reads the sound file at `path` as one channel; returns false with `error` set when it cannot.
bool readTake(const QString& path, std::vector<float>& samples, int& rate, QString& error)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info),
                                                      sf_close);
    if (!file) {
        error = QString::fromUtf8(sf_strerror(nullptr));
        return false;
    }
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_float(file.get(), frames.data(), info.frames);
    samples.assign(size_t(read), 0.0f);
    for (size_t i = 0; i < samples.size(); ++i) {
        for (int channel = 0; channel < info.channels; ++channel)
            samples[i] += frames[i * size_t(info.channels) + size_t(channel)];
        samples[i] /= float(info.channels);
    }
    rate = info.samplerate;
    return true;
}

QString verdictText(tones::HeardSyllable::Verdict verdict)
{
    switch (verdict) {
    case tones::HeardSyllable::Verdict::Right:
        return QStringLiteral("right");
    case tones::HeardSyllable::Verdict::Wrong:
        return QStringLiteral("wrong");
    case tones::HeardSyllable::Verdict::None:
        break;
    }
    return QStringLiteral("-");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QList<int> expected;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--expect")); at >= 0) {
        if (at + 1 >= arguments.size())
            return usage();
        expected = tones::spokenTones(arguments[at + 1]);
        if (expected.isEmpty()) {
            QTextStream(stderr) << "pelorin-tones: \"" << arguments[at + 1]
                                << "\" is not numbered pinyin (syllables such as ma1, ma0)\n";
            return 2;
        }
        arguments.remove(at, 2);
    }
    if (arguments.size() != 1 || arguments.first().startsWith(u'-'))
        return usage();

    std::vector<float> samples;
    int rate = 0;
    QString error;
    if (!readTake(arguments.first(), samples, rate, error)) {
        QTextStream(stderr) << "pelorin-tones: cannot read \"" << arguments.first() << "\": " << error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    const QList<tones::HeardSyllable> heard = tones::judgeTake(tones::trackPitch(samples, rate), expected);
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const tones::HeardSyllable& syllable = heard[i];
        out << i + 1 << ' ' << (syllable.expected == 0 ? QStringLiteral("-") : QString::number(syllable.expected)) << ' '
            << syllable.heard;
        for (double point : syllable.contour)
            out << ' ' << QString::number(point, 'f', 1);
        out << ' ' << verdictText(syllable.verdict) << '\n';
    }
    return 0;
}
