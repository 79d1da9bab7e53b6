/*
 * Picks the main reading a learner should see for a character from Unihan fields, with reviewed
 * exceptions taking precedence. ReadingChooser::of gathers all readings from the first non-empty
 * field of kTGHZ2013, kMandarin and kHanyuPinyin. It then takes the exception when it is among
 * them, or else ruleChoice on the kHanyuPinlu counts, and moves the main reading to the front. The
 * constructor runs of over every exception at once, so an exception that is not among its
 * character's readings makes construction throw. parseReadingExceptions builds the map the
 * constructor takes.
 */
#include "readings.h"

#include "core/error.h"
#include "unihan.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace pack {

namespace {

// A neutral reading is the main one only where it is met at least this many times as often as all
// toned readings together: 的 de, 了 le, 着 zhe and 得 de are particles first, while 地 (de 7394 against
// dì 4976) is still learnt as dì.
constexpr int neutralDominance = 2;

bool isToned(const QString& reading)
{
    // NFD splits a precomposed vowel such as ǎ into a plus a combining caron, so one loop covers
    // every marked vowel. ü becomes u plus a diaeresis, which is not counted.
    const QString decomposed = reading.normalized(QString::NormalizationForm_D);
    for (QChar c : decomposed) {
        // Macron, acute, caron and grave; the diaeresis of ü is no tone.
        if (c == u'\u0304' || c == u'\u0301' || c == u'\u030C' || c == u'\u0300')
            return true;
    }
    return false;
}

void appendNew(QStringList& list, const QString& reading)
{
    // Keeps first-seen order, skipping duplicates and empty strings.
    if (!reading.isEmpty() && !list.contains(reading))
        list.append(reading);
}

// kTGHZ2013: "069.070:de 072.060:dì" (a reading may name several places: "223.010,223.020:liǎo").
QStringList tableReadings(const QString& value)
{
    QStringList readings;
    for (const QString& entry : value.split(u' ', Qt::SkipEmptyParts))
        appendNew(readings, entry.section(u':', -1));
    return readings;
}

// kHanyuPinyin: "10048.060:liǎo,le,liào" entries.
QStringList hanyuPinyinReadings(const QString& value)
{
    QStringList readings;
    for (const QString& entry : value.split(u' ', Qt::SkipEmptyParts)) {
        // "10048.060:liǎo,le,liào" gives liǎo, le and liào. A reading already taken from an
        // earlier entry is skipped.
        for (const QString& reading : entry.section(u':', -1).split(u','))
            appendNew(readings, reading);
    }
    return readings;
}

// kHanyuPinlu: "de(7394) dì(4976)", the counts of a corpus of spoken and written Mandarin.
QHash<QString, int> pinluCounts(const QString& value)
{
    // The anchored count captures the last parenthesised number and the reading before it. Parts
    // not in this form are ignored.
    static const QRegularExpression entry(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    QHash<QString, int> counts;
    for (const QString& part : value.split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = entry.match(part);
        if (match.hasMatch())
            counts.insert(match.captured(1), match.captured(2).toInt());
    }
    return counts;
}

QString ruleChoice(const QStringList& all, const QHash<QString, int>& pinlu, const QString& mandarin)
{
    QString bestToned;
    QString bestNeutral;
    int tonedTotal = 0;
    for (const QString& reading : all) {
        // A reading missing from kHanyuPinlu counts 0. It can never become best, and it adds
        // nothing to tonedTotal.
        const int count = pinlu.value(reading);
        QString& best = isToned(reading) ? bestToned : bestNeutral;
        if (isToned(reading))
            tonedTotal += count;
        // Ties keep the reading that comes earlier in all.
        if (count > 0 && (best.isEmpty() || count > pinlu.value(best)))
            best = reading;
    }
    // Traced for 地: bestNeutral is de with 7394 and tonedTotal is 4976. Since 7394 < 2 × 4976 =
    // 9952, the toned dì is chosen.
    if (!bestNeutral.isEmpty() && pinlu.value(bestNeutral) >= neutralDominance * tonedTotal)
        return bestNeutral;
    if (!bestToned.isEmpty())
        return bestToned;
    // With no counts at all, the first kMandarin reading is taken when it is in all, else the
    // first of all. all is never empty here, because of returns early in that case.
    const QString first = mandarin.section(u' ', 0, 0);
    return all.contains(first) ? first : all.first();
}

} // namespace

ReadingChooser::ReadingChooser(const Unihan& unihan, QHash<QString, QString> exceptions)
    : m_unihan(unihan)
    , m_exceptions(std::move(exceptions))
{
    // Runs of with the exceptions already stored, so each check also proves the exception wins
    // over the rule.
    for (auto it = m_exceptions.cbegin(); it != m_exceptions.cend(); ++it) {
        const Readings readings = of(it.key());
        if (readings.main != it.value())
            throw core::Error(QStringLiteral("The reviewed main reading \"%1\" of %2 is not one of its readings (%3).")
                                  .arg(it.value(), it.key(), readings.all.join(u' ')));
    }
}

Readings ReadingChooser::of(const QString& character) const
{
    const QString mandarin = m_unihan.field(character, QStringLiteral("kMandarin"));
    QStringList all = tableReadings(m_unihan.field(character, QStringLiteral("kTGHZ2013")));
    if (all.isEmpty())
        all = mandarin.split(u' ', Qt::SkipEmptyParts);
    if (all.isEmpty())
        all = hanyuPinyinReadings(m_unihan.field(character, QStringLiteral("kHanyuPinyin")));
    if (all.isEmpty())
        return {};

    // A character with no listed exception falls through to the rule.
    const QString exception = m_exceptions.value(character);
    const QString main =
        all.contains(exception)
            ? exception
            : ruleChoice(all, pinluCounts(m_unihan.field(character, QStringLiteral("kHanyuPinlu"))), mandarin);
    // Moves main to the front and keeps the other readings in their order.
    all.removeOne(main);
    all.prepend(main);
    return {main, all};
}

QHash<QString, QString> parseReadingExceptions(const QString& text)
{
    QHash<QString, QString> exceptions;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Everything from # on is dropped and whitespace collapsed, so blank and comment-only
        // lines are skipped.
        const QString line = lines[i].section(u'#', 0, 0).simplified();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u' ');
        // NFC turns a decomposed mark in the file into a precomposed vowel before it is compared
        // with the database readings.
        const QString reading = fields.value(1).normalized(QString::NormalizationForm_C);
        const bool letters = std::all_of(reading.cbegin(), reading.cend(), [](QChar c) { return c.isLetter(); });
        // Requires exactly two fields, a single code point for the character, letters only, and no
        // earlier line for the same character. Errors give the line number counted from 1.
        if (fields.size() != 2 || fields[0].toUcs4().size() != 1 || !letters || exceptions.contains(fields[0]))
            throw core::Error(QStringLiteral("Line %1 of the reading exceptions is not \"<character> <reading>\" "
                                             "for a new character: \"%2\".")
                                  .arg(i + 1)
                                  .arg(lines[i].trimmed()));
        exceptions.insert(fields[0], reading);
    }
    return exceptions;
}

} // namespace pack
