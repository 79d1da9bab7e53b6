/*
 * Builds one CharacterRecord per character. The readings and components come from the choosers,
 * the stroke count and definition from the Unihan data, and a fallback English from a map keyed by
 * character. shortEnglish strips line breaks, brackets and code-point references from the English,
 * keeps the glosses useful to a learner, and cuts the result to fit one line of longestEnglish
 * characters.
 */
#include "characterrecords.h"

#include "speech/tonemarktable.h"
#include "unihan.h"

#include <QRegularExpression>

namespace pack {

namespace {

// The character page shows the English on one line.
constexpr qsizetype longestEnglish = 60;

// "xué" gives "xue2", neutral "de" gives "de0", "lǜ" gives "lv4".
QString soundNameOf(const QString& reading)
{
    // Lowercasing and NFC composition come before soundStem, so a capitalised or decomposed
    // reading still gives a stem; when soundStem gives none, the name is empty.
    const std::optional<QString> stem = speech::soundStem(reading.toLower().normalized(QString::NormalizationForm_C));
    return stem ? QString(*stem).replace(u'ü', u'v') : QString();
}

// Glosses for other languages and notes about the script say nothing to a learner of Mandarin.
bool isForLearners(const QString& gloss)
{
    static const QRegularExpression otherUse(
        QStringLiteral("^\\((Cant|J|Korean)\\.?\\)|\\(Japanese\\)|\\bradical \\d+|^CL:"));
    // Called on trimmed glosses; rejecting empty ones keeps "a;;b" from adding a blank gloss.
    return !gloss.isEmpty() && !otherUse.match(gloss).hasMatch();
}

// Splits at ", " outside parentheses, so "(element 80, Hg)" stays whole.
QStringList commaParts(const QString& gloss)
{
    QStringList parts;
    qsizetype start = 0;
    int depth = 0;
    for (qsizetype i = 0; i < gloss.size(); ++i) {
        if (gloss[i] == u'(')
            ++depth;
        else if (gloss[i] == u')')
            --depth;
        else if (depth == 0 && gloss[i] == u',' && i + 1 < gloss.size() && gloss[i + 1] == u' ') {
            parts.append(gloss.mid(start, i - start));
            start = i + 2;
        }
    }
    parts.append(gloss.mid(start));
    return parts;
}

// Joins the leading parts that fit; empty when the first one alone is too long.
QString leadingParts(const QStringList& parts, const QString& separator)
{
    QString text;
    for (const QString& part : parts) {
        const QString longer = text.isEmpty() ? part : text + separator + part;
        // Stops at the first part that would overflow, so later shorter parts are not tried: parts
        // of 40, 30 and 5 characters give only the first.
        if (longer.size() > longestEnglish)
            break;
        text = longer;
    }
    return text;
}

QString shortEnglish(QString text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    static const QRegularExpression brackets(QStringLiteral("\\s*\\[[^\\]]*\\]|[\\[\\]]"));
    static const QRegularExpression references(
        QStringLiteral("\\s*\\(U\\+[0-9A-F]+[^)]*\\)|\\(simp\\. for [^)]*\\)\\s*"));
    // Line breaks become spaces first; then whole "[...]" groups with their leading whitespace and
    // any stray bracket are removed, and then the code-point and "simp. for" references.
    text.replace(lineBreaks, QStringLiteral(" ")).replace(brackets, QString()).replace(references, QString());

    QStringList glosses;
    for (const QString& gloss : text.split(u';'))
        if (isForLearners(gloss.trimmed()))
            glosses.append(gloss.trimmed());
    if (glosses.isEmpty())
        return {};
    // First try: all glosses that fit, joined with "; ". Then the comma parts of the first gloss.
    // Last, the first gloss cut at its last space at or before index 60, or cut at 60 when there
    // is none; an 80-character gloss with no ", " and a space at 55 gives its first 55 characters.
    QString english = leadingParts(glosses, QStringLiteral("; "));
    if (english.isEmpty())
        english = leadingParts(commaParts(glosses.first()), QStringLiteral(", "));
    if (english.isEmpty()) {
        const qsizetype space = glosses.first().lastIndexOf(u' ', longestEnglish);
        english = glosses.first().left(space > 0 ? space : longestEnglish);
    }
    return english;
}

} // namespace

QList<CharacterRecord> characterRecords(const QStringList& characters, const Unihan& unihan,
                                        const ReadingChooser& readings, const ComponentChooser& components,
                                        const QHash<QString, QString>& englishFallback)
{
    QList<CharacterRecord> records;
    records.reserve(characters.size());
    for (const QString& character : characters) {
        CharacterRecord record;
        record.character = character;
        record.readings = readings.of(character);
        record.soundName = soundNameOf(record.readings.main);
        const Components parts = components.of(character);
        record.radical = parts.radical;
        record.structure = parts.structure;
        // Only the first listed count is taken; a missing field gives 0 through toInt.
        record.strokes = unihan.field(character, QStringLiteral("kTotalStrokes")).section(u' ', 0, 0).toInt();
        record.english = shortEnglish(unihan.field(character, QStringLiteral("kDefinition")));
        // The fallback is used only when the Unihan definition filters down to nothing.
        if (record.english.isEmpty())
            record.english = shortEnglish(englishFallback.value(character));
        records.append(record);
    }
    return records;
}

} // namespace pack
