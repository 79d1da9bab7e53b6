#include "hskwords.h"

#include "core/error.h"
#include "numberwords.h"
#include "pinyinmarks.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <tuple>

namespace pack {

namespace {

// The page shows about this many characters of English without scrolling.
constexpr qsizetype EnglishLength = 60;
constexpr int MeaningCount = 3;

struct PartOfSpeech {
    QStringView code; ///< as the HSK 3.0 list writes it
    QStringView chinese;
    QStringView english;
};

constexpr PartOfSpeech partsOfSpeech[] = {
    {u"N", u"名", u"n."},
    {u"V", u"动", u"v."},
    {u"Adj", u"形", u"adj."},
    {u"Adv", u"副", u"adv."},
    {u"Pron", u"代", u"pron."},
    {u"Num", u"数", u"num."},
    {u"M", u"量", u"m."},
    {u"Prep", u"介", u"prep."},
    {u"Conj", u"连", u"conj."},
    {u"Aux", u"助", u"aux."},
    {u"Intj", u"叹", u"interj."},
    {u"Prefix", u"前缀", u"prefix"},
    {u"Suffix", u"后缀", u"suffix"},
    {u"Phonetic", u"拟声", u"onom."},
};

// The HSK 2.0 list's tags (lower-case word-class codes) in HSK 3.0 codes; the tags of morphemes,
// idioms and abbreviations have none.
constexpr std::pair<QStringView, QStringView> tagCodes[] = {
    {u"n", u"N"},      {u"nr", u"N"},     {u"ns", u"N"},  {u"nz", u"N"},   {u"nt", u"N"},   {u"ng", u"N"},
    {u"t", u"N"},      {u"tg", u"N"},     {u"f", u"N"},   {u"s", u"N"},    {u"v", u"V"},    {u"vg", u"V"},
    {u"vd", u"V"},     {u"vn", u"V/N"},   {u"a", u"Adj"}, {u"ad", u"Adj"}, {u"an", u"Adj"}, {u"ag", u"Adj"},
    {u"b", u"Adj"},    {u"z", u"Adj"},    {u"d", u"Adv"}, {u"dg", u"Adv"}, {u"r", u"Pron"}, {u"rg", u"Pron"},
    {u"m", u"Num"},    {u"mq", u"Num"},   {u"q", u"M"},   {u"qv", u"M"},   {u"qt", u"M"},   {u"p", u"Prep"},
    {u"c", u"Conj"},   {u"cc", u"Conj"},  {u"u", u"Aux"}, {u"y", u"Aux"},  {u"e", u"Intj"}, {u"o", u"Phonetic"},
    {u"h", u"Prefix"}, {u"k", u"Suffix"},
};

// The rows of a CSV text; quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> csvRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (quoted || (c != u',' && c != u'\n' && c != u'\r')) {
            field += c;
        } else if (c == u',') {
            row << std::exchange(field, {});
        } else if (c == u'\n') {
            row << std::exchange(field, {});
            rows << std::exchange(row, {});
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

// The forms a cell of the HSK 3.0 list stands for: "爸爸|爸" is two words, "有（一）些" is 有些 and
// 有一些, "称1" is 称, "子（桌子）" is 子 (with an example).
QStringList cellForms(const QString& cell)
{
    static const QRegularExpression alternatives(QStringLiteral("[|/｜]"));
    static const QRegularExpression homographNumber(QStringLiteral("\\d+$"));
    static const QRegularExpression bracketed(QStringLiteral("[（(][^）)]*[）)]"));
    static const QRegularExpression bracket(QStringLiteral("[（()）]"));
    QStringList forms;
    for (QString alternative : cell.split(alternatives, Qt::SkipEmptyParts)) {
        alternative.remove(homographNumber);
        forms << QString(alternative).remove(bracketed) << QString(alternative).remove(bracket);
    }
    forms.removeDuplicates();
    return forms;
}

// Pinyin as it is compared between the lists: lower case, without spaces and separators.
QString comparable(QString pinyin)
{
    static const QRegularExpression separators(QStringLiteral("[\\s'’∥-]"));
    return pinyin.toLower().remove(separators);
}

// A row of the HSK 3.0 list: one reading and use of a word.
struct Hsk30Row {
    QStringList readings; ///< comparable pinyin
    QStringList traditional;
    QStringList codes; ///< parts of speech ("V", "N"), empty for phrases
    QString level;     ///< "1" to "6" or "7-9"; the list is in level order
};

// The rows of the HSK 3.0 list by the words they list, in list order.
using Hsk30 = QHash<QString, QList<Hsk30Row>>;

Hsk30 parseHsk30(const QString& csv)
{
    const QList<QStringList> rows = csvRows(csv);
    const QStringList header = rows.value(0);
    const qsizetype wordColumn = header.indexOf(QStringLiteral("Simplified"));
    const qsizetype traditionalColumn = header.indexOf(QStringLiteral("Traditional"));
    const qsizetype pinyinColumn = header.indexOf(QStringLiteral("Pinyin"));
    const qsizetype posColumn = header.indexOf(QStringLiteral("POS"));
    const qsizetype levelColumn = header.indexOf(QStringLiteral("Level"));
    if (std::ranges::min({wordColumn, traditionalColumn, pinyinColumn, posColumn, levelColumn}) < 0)
        throw core::Error(QStringLiteral(
            "The HSK 3.0 list lacks one of the columns Simplified, Traditional, Pinyin, POS and Level."));
    Hsk30 hsk30;
    for (const QStringList& row : rows.mid(1)) {
        Hsk30Row parsed;
        for (const QString& reading : cellForms(row.value(pinyinColumn)))
            parsed.readings << comparable(reading);
        parsed.traditional = cellForms(row.value(traditionalColumn));
        parsed.codes = row.value(posColumn).split(u'/', Qt::SkipEmptyParts);
        parsed.level = row.value(levelColumn);
        for (const QString& word : cellForms(row.value(wordColumn)))
            hsk30[word] << parsed;
    }
    return hsk30;
}

// The row that describes the word of the HSK 2.0 list. Of a word listed several times (得 as dé, de
// and děi) it is a row of the lowest level: the one whose part of speech the HSK 2.0 list names first,
// else the first that names one; a phrase listed without one (一会儿) takes the part of speech of a
// later row. Nullptr when the HSK 3.0 list does not have the word.
const Hsk30Row* matchingRow(const QList<Hsk30Row>& rows, const QStringList& tagCodes)
{
    const auto named = std::ranges::find_if(rows, [](const Hsk30Row& row) { return !row.codes.isEmpty(); });
    for (const Hsk30Row& row : rows) {
        if (row.level != rows.first().level)
            break;
        if (!tagCodes.isEmpty() && row.codes.contains(tagCodes.first()))
            return &row;
    }
    if (named != rows.end())
        return &*named;
    return rows.isEmpty() ? nullptr : &rows.first();
}

// The Chinese and English parts of speech of "/"-separated HSK 3.0 codes, in their order.
std::pair<QString, QString> partOfSpeechOf(const QStringList& codes)
{
    QStringList chinese;
    QStringList english;
    for (const QString& code : codes) {
        const auto known = std::ranges::find(partsOfSpeech, QStringView(code), &PartOfSpeech::code);
        if (known != std::end(partsOfSpeech) && !chinese.contains(known->chinese)) {
            chinese << known->chinese.toString();
            english << known->english.toString();
        }
    }
    return {chinese.join(u"、"), english.join(QStringLiteral(" 、"))};
}

QStringList codesOfTags(const QJsonArray& tags)
{
    QStringList codes;
    for (const QJsonValue& tag : tags) {
        const QString name = tag.toString();
        const auto known = std::ranges::find(tagCodes, QStringView(name), &std::pair<QStringView, QStringView>::first);
        if (known != std::end(tagCodes))
            codes << known->second.toString().split(u'/');
    }
    return codes;
}

// A dictionary meaning that only points at another word or reading.
bool isReference(const QString& meaning)
{
    static const QRegularExpression reference(
        QStringLiteral("^(\\(\\w+\\) )?((old |archaic )?variant of|see |used in|also (pr\\.|written)|Taiwan pr\\.)"));
    return reference.match(meaning).hasMatch();
}

// The pinyin of a form, erhua joined to its syllable as it is written ("yī huìr").
QString hskPinyin(const QString& numbered)
{
    QStringList syllables;
    for (const QString& syllable : numbered.split(u' ', Qt::SkipEmptyParts)) {
        const QString marked = markedSyllable(syllable);
        if (marked == u"r" && !syllables.isEmpty())
            syllables.back() += marked;
        else
            syllables << marked;
    }
    return syllables.join(u' ');
}

// The HSK 2.0 list gives every dictionary form of a word (都 as a surname, as dū and as dōu; 当 as
// 噹 and 當). The one taught has a reading the HSK 3.0 list gives, is more than a variant of another,
// has a traditional form the HSK 3.0 list gives and is written in lower case; of the rest, one that
// points at no other word.
QJsonObject chosenForm(const QJsonArray& forms, const QStringList& readings, const QStringList& traditional)
{
    QJsonObject chosen;
    std::tuple<qsizetype, bool, bool, bool, bool> best;
    for (const QJsonValue& value : forms) {
        const QJsonObject form = value.toObject();
        const QString numbered = form[u"i"][u"n"].toString();
        const qsizetype rank = readings.indexOf(comparable(hskPinyin(numbered)));
        const QJsonArray meanings = form[u"m"].toArray();
        const auto reference = [](const QJsonValue& meaning) { return isReference(meaning.toString()); };
        const std::tuple score{
            rank < 0 ? std::numeric_limits<qsizetype>::max() : rank, std::ranges::all_of(meanings, reference),
            !traditional.isEmpty() && !traditional.contains(form[u"t"].toString()),
            numbered.isEmpty() || numbered.front().isUpper(), std::ranges::any_of(meanings, reference)};
        if (chosen.isEmpty() || score < best) {
            chosen = form;
            best = score;
        }
    }
    return chosen;
}

// The first one to three meanings that fit the page, numbers spelled out, a repeated meaning
// ("eight; 8") once. A measure word shows its use as a classifier first (本: books, not "root").
QString hskEnglish(const QJsonArray& meanings, bool measureWord)
{
    static const QRegularExpression aside(QStringLiteral("\\s*\\([^()]*\\)"));
    QStringList candidates;
    for (const QJsonValue& meaning : meanings) {
        if (!isReference(meaning.toString()))
            candidates << meaning.toString();
    }
    if (candidates.isEmpty() && !meanings.isEmpty())
        candidates << meanings.first().toString();
    if (measureWord)
        std::ranges::stable_partition(candidates,
                                      [](const QString& meaning) { return meaning.contains(u"classifier"); });
    QStringList parts;
    int taken = 0;
    for (const QString& meaning : std::as_const(candidates)) {
        if (taken == MeaningCount)
            break;
        QStringList fresh;
        for (const QString& part : spellOutNumbers(meaning).replace(u'/', QStringLiteral(" or ")).split(u';')) {
            QString plain = QString(part).replace(u'\\', u' ').simplified();
            // An explanation in brackets is the first thing a long meaning can do without.
            if (const QString bare = QString(plain).remove(aside).simplified();
                plain.size() > EnglishLength && !bare.isEmpty())
                plain = bare;
            if (!plain.isEmpty() && !parts.contains(plain) && !fresh.contains(plain))
                fresh << plain;
        }
        if (fresh.isEmpty())
            continue;
        if (parts.isEmpty()) {
            // The first meaning stays, as much of it as fits and at least its first part.
            for (const QString& part : fresh) {
                if (!parts.isEmpty() && (parts + QStringList{part}).join(QStringLiteral("; ")).size() > EnglishLength)
                    return parts.join(QStringLiteral("; "));
                parts << part;
            }
        } else if ((parts + fresh).join(QStringLiteral("; ")).size() > EnglishLength) {
            break;
        } else {
            parts << fresh;
        }
        ++taken;
    }
    return parts.join(QStringLiteral("; "));
}

// The lowest level of each word of a level table ("word<TAB>level" lines).
QHash<QString, int> parseLevels(const QString& text)
{
    QHash<QString, int> levels;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        const QString word = line.section(u'\t', 0, 0);
        bool isNumber = false;
        const int level = line.section(u'\t', 1, 1).trimmed().toInt(&isNumber);
        if (!isNumber || word.isEmpty())
            throw core::Error(
                QStringLiteral("The HSK level table has a line that is not \"word<TAB>level\": %1").arg(line));
        if (!levels.contains(word) || level < levels.value(word))
            levels.insert(word, level);
    }
    return levels;
}

HskEntry hskEntry(const QJsonObject& word, int level, const Hsk30& hsk30)
{
    HskEntry entry;
    entry.word = word[u"s"].toString();
    entry.level = level;
    const QStringList tagCodes = codesOfTags(word[u"p"].toArray());
    const QList<Hsk30Row> rows = hsk30.value(entry.word);
    const Hsk30Row* row = matchingRow(rows, tagCodes);
    QStringList readings = row ? row->readings : QStringList();
    QStringList traditional;
    for (const Hsk30Row& other : rows) {
        readings << other.readings;
        traditional << other.traditional;
    }
    const QJsonObject form = chosenForm(word[u"f"].toArray(), readings, traditional);
    entry.pinyin = hskPinyin(form[u"i"][u"n"].toString());
    if (entry.word.isEmpty() || entry.pinyin.isEmpty())
        throw core::Error(QStringLiteral("The HSK 2.0 list has a word without a reading: \"%1\".").arg(entry.word));
    std::tie(entry.partOfSpeech, entry.englishPartOfSpeech) =
        partOfSpeechOf(row && !row->codes.isEmpty() ? row->codes : tagCodes);
    // Set phrases (不客气, 打篮球) have no part of speech in either list; the page shows every field.
    if (entry.partOfSpeech.isEmpty())
        std::tie(entry.partOfSpeech, entry.englishPartOfSpeech) =
            std::pair(QStringLiteral("短语"), QStringLiteral("phr."));
    entry.english = hskEnglish(form[u"m"].toArray(), entry.partOfSpeech.contains(u"量"));
    // The page finds a record by its number and cuts it at slashes and a backslash.
    static const QRegularExpression forbidden(QStringLiteral("[0-9/\\\\]"));
    for (const QString& field :
         {entry.word, entry.partOfSpeech, entry.pinyin, entry.english, entry.englishPartOfSpeech}) {
        if (field.contains(forbidden))
            throw core::Error(
                QStringLiteral("The HSK word %1 gives the field \"%2\", which holds a digit, a \"/\" or a \"\\\".")
                    .arg(entry.word, field));
    }
    return entry;
}

} // namespace

QList<HskEntry> hskEntries(const QByteArray& hsk20Json, const QString& hsk30Csv, const QString& hsk20Levels, int count)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(hsk20Json, &error);
    if (!document.isArray())
        throw core::Error(QStringLiteral("The HSK 2.0 list is not a JSON array. %1").arg(error.errorString()));
    const Hsk30 hsk30 = parseHsk30(hsk30Csv);
    const QHash<QString, int> levels = parseLevels(hsk20Levels);

    struct Word {
        QJsonObject object;
        int level = 0;
        qsizetype index = 0;
    };
    QList<Word> basic;  // levels 1 to 3: all of them
    QList<Word> level4; // as many of the most frequent as are needed
    const QJsonArray words = document.array();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QJsonObject word = words[i].toObject();
        const int level = levels.value(word[u"s"].toString());
        if (level >= 1 && level <= 3)
            basic << Word{word, level, i};
        else
            level4 << Word{word, 4, i};
    }
    if (basic.size() + level4.size() < count)
        throw core::Error(QStringLiteral("The HSK 2.0 list gives %1 words; %2 are needed.")
                              .arg(basic.size() + level4.size())
                              .arg(count));

    std::ranges::stable_sort(basic, {}, &Word::level);
    const auto rank = [](const Word& word) { return word.object[u"q"].toInteger(std::numeric_limits<qint64>::max()); };
    std::ranges::stable_sort(level4, {}, rank);
    level4.resize(std::max<qsizetype>(count - basic.size(), 0));
    std::ranges::sort(level4, {}, &Word::index);

    QList<HskEntry> entries;
    for (const Word& word : basic + level4) {
        if (entries.size() == count)
            break;
        entries << hskEntry(word.object, word.level, hsk30);
    }
    return entries;
}

QHash<QString, int> hsk30Levels(const QString& hsk30Csv)
{
    QHash<QString, int> levels;
    const Hsk30 hsk30 = parseHsk30(hsk30Csv);
    // The list is in level order: a word's first row is its lowest level.
    for (auto word = hsk30.cbegin(); word != hsk30.cend(); ++word)
        levels.insert(word.key(), word->first().level == u"7-9" ? 7 : word->first().level.toInt());
    // The list writes some words with the 儿 of Beijing speech (面条儿, 一下儿) that texts leave out.
    QHash<QString, int> plain;
    for (auto word = levels.cbegin(); word != levels.cend(); ++word) {
        const QString withoutEr = word.key().chopped(1);
        if (word.key().size() > 1 && word.key().endsWith(u'儿') && !levels.contains(withoutEr))
            plain.insert(withoutEr, std::min(word.value(), plain.value(withoutEr, word.value())));
    }
    levels.insert(plain);
    return levels;
}

} // namespace pack
