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

#include "takefile.h"

#include "core/error.h"
#include "tones/pitchtrack.h"
#include "tones/tonejudgement.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: pelorin-tones FILE [--expect \"ma1 ma2\"]\n";
    return 2;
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

    tones::TakeFile take;
    try {
        take = tones::readTakeFile(arguments.first());
    } catch (const core::Error& error) {
        QTextStream(stderr) << "pelorin-tones: " << error.text() << "\n";
        return 1;
    }
    QTextStream out(stdout);
    const QList<tones::HeardSyllable> heard = tones::judgeTake(tones::trackPitch(take.samples, take.rate), expected);
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const tones::HeardSyllable& syllable = heard[i];
        out << i + 1 << ' ' << (syllable.expected == 0 ? QStringLiteral("-") : QString::number(syllable.expected))
            << ' ' << syllable.heard;
        for (double point : syllable.contour)
            out << ' ' << QString::number(point, 'f', 1);
        out << ' ' << verdictText(syllable.verdict) << '\n';
    }
    return 0;
}
