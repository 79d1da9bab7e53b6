/*
 * Derives the spoken tones of numbered pinyin, then judges a take against them. The pitch track is
 * cut into as many syllables as are expected, each span is classified through toneShape and
 * classifyTone, and its contour and verdict are recorded.
 */
#include "tonejudgement.h"

#include "syllablespans.h"
#include "toneshape.h"

#include <QRegularExpression>

#include <algorithm>

namespace tones {

QList<int> spokenTones(const QString& pinyin)
{
    // A word is lower-case letters, ü, v or a colon, followed by exactly one tone digit.
    static const QRegularExpression syllable(QStringLiteral("^([a-zü:v]+)([0-5])$"));
    const QStringList words = pinyin.toLower().split(u' ', Qt::SkipEmptyParts);
    QStringList bases;
    QList<int> spoken;
    for (const QString& word : words) {
        const QRegularExpressionMatch match = syllable.match(word);
        if (!match.hasMatch())
            return {};
        bases << match.captured(1);
        const int tone = match.captured(2).toInt();
        spoken << (tone == 0 ? neutralTone : tone);
    }
    // The rules read the written tones: "3 3 3" gives 2 2 3, and yi1 before a neutral tone or at
    // the end keeps 1.
    const QList<int> written = spoken;
    for (qsizetype i = 0; i + 1 < spoken.size(); ++i) {
        const int next = written[i + 1];
        if (written[i] == 3 && next == 3)
            spoken[i] = 2;
        else if (bases[i] == u"yi" && written[i] == 1 && next != neutralTone)
            spoken[i] = next == 4 ? 2 : 4;
        else if (bases[i] == u"bu" && written[i] == 4 && next == 4)
            spoken[i] = 2;
    }
    return spoken;
}

QList<HeardSyllable> judgeTake(const QList<PitchFrame>& track, const QList<int>& expected, SpeakerRange range)
{
    const QList<FrameSpan> spans = findSyllables(track, int(expected.size()));
    if (!range.known()) {
        // The take's own range: its 5th and 95th percentiles.
        QList<double> voiced;
        for (const PitchFrame& frame : track)
            if (frame.hz > 0)
                voiced << semitones(frame.hz);
        range = SpeakerRange::spanning(voiced);
    }
    QList<qsizetype> lengths;
    for (const FrameSpan& span : spans)
        lengths << span.length();
    std::sort(lengths.begin(), lengths.end());
    // The middle length after sorting, the upper one for an even count: lengths 10, 20 and 30 give
    // 20.
    const qsizetype typicalLength = lengths.isEmpty() ? 0 : lengths[lengths.size() / 2];

    QList<HeardSyllable> heard;
    // Spans beyond the expected tones get expected 0; expected tones with no span get heard 0 and
    // a zero contour.
    const qsizetype count = std::max(spans.size(), expected.size());
    for (qsizetype i = 0; i < count; ++i) {
        HeardSyllable syllable;
        syllable.expected = i < expected.size() ? expected[i] : 0;
        if (i < spans.size()) {
            QList<double> hz;
            for (qsizetype f = spans[i].first; f <= spans[i].last; ++f)
                hz << track[f].hz;
            const bool beforeAnother = i + 1 < count;
            syllable.heard =
                classifyTone(toneShape(hz), range, beforeAnother ? SyllablePlace::BeforeAnother : SyllablePlace::Last);
            // A syllable after another and much shorter than the others of its take is light: the
            // neutral tone.
            if (i > 0 && spans[i].length() * 3 < typicalLength)
                syllable.heard = neutralTone;
            hz.removeIf([](double f) { return f <= 0; });
            // Five points at fractions 0, 1/4, 1/2, 3/4 and 1 of the voiced frames, rounded: nine
            // frames give indices 0, 2, 4, 6 and 8.
            for (int k = 0; k < 5 && !hz.isEmpty(); ++k)
                syllable.contour[k] = semitones(hz[qsizetype(k * (hz.size() - 1) / 4.0 + 0.5)]) - range.base;
        }
        // The verdict stays None when nothing was expected.
        if (syllable.expected != 0)
            syllable.verdict = syllable.expected == neutralTone || syllable.heard == syllable.expected
                                   ? HeardSyllable::Verdict::Right
                                   : HeardSyllable::Verdict::Wrong;
        heard << syllable;
    }
    return heard;
}

QString toneShapeName(int tone)
{
    switch (tone) {
    case 1:
        return QStringLiteral("level");
    case 2:
        return QStringLiteral("rising");
    case 3:
        return QStringLiteral("dipping");
    case 4:
        return QStringLiteral("falling");
    case neutralTone:
        return QStringLiteral("neutral");
    default:
        // Covers 0, the heard value of an unvoiced syllable, and any other number.
        return QStringLiteral("nothing voiced");
    }
}

} // namespace tones
