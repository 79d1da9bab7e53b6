/*
 * Builds the tone-mark table once as a single string of "code(form)/" entries, and finds a
 * syllable's sound-file stem by searching that string for the syllable's tails, longest first.
 */
#include "tonemarktable.h"

#include "core/textpos.h"

namespace speech {

namespace {

struct Row {
    const char* code;
    const char16_t* forms[5]; ///< tones 0 to 4
};

// Stored row by row in this order.
constexpr Row rows[] = {
    {"ang", {u"ang", u"āng", u"áng", u"ǎng", u"àng"}},
    {"eng", {u"eng", u"ēng", u"éng", u"ěng", u"èng"}},
    {"ing", {u"ing", u"īng", u"íng", u"ǐng", u"ìng"}},
    {"ong", {u"ong", u"ōng", u"óng", u"ǒng", u"òng"}},
    {"an", {u"an", u"ān", u"án", u"ǎn", u"àn"}},
    {"en", {u"en", u"ēn", u"én", u"ěn", u"èn"}},
    {"in", {u"in", u"īn", u"ín", u"ǐn", u"ìn"}},
    {"un", {u"un", u"ūn", u"ún", u"ǔn", u"ùn"}},
    {"ai", {u"ai", u"āi", u"ái", u"ǎi", u"ài"}},
    {"ei", {u"ei", u"ēi", u"éi", u"ěi", u"èi"}},
    {"ao", {u"ao", u"āo", u"áo", u"ǎo", u"ào"}},
    {"ou", {u"ou", u"ōu", u"óu", u"ǒu", u"òu"}},
    {"er", {u"er", u"ēr", u"ér", u"ěr", u"èr"}},
    {"a", {u"a", u"ā", u"á", u"ǎ", u"à"}},
    {"e", {u"e", u"ē", u"é", u"ě", u"è"}},
    {"o", {u"o", u"ō", u"ó", u"ǒ", u"ò"}},
    {"v", {u"ü", u"ǖ", u"ǘ", u"ǚ", u"ǜ"}},
    {"i", {u"i", u"ī", u"í", u"ǐ", u"ì"}},
    {"u", {u"u", u"ū", u"ú", u"ǔ", u"ù"}},
    {"ve", {u"üe", u"üē", u"üé", u"üě", u"üè"}},
    {"vn", {u"ün", u"ǖn", u"ǘn", u"ǚn", u"ǜn"}},
};

QString buildTable()
{
    QString text;
    for (const Row& row : rows) {
        const QString code = QString::fromLatin1(row.code);
        // The rows of ü keep the order in which they were first written: tones 1, 2, 3, 0, 4.
        const bool umlaut = code.startsWith(u'v');
        const int order[] = {umlaut ? 1 : 0, umlaut ? 2 : 1, umlaut ? 3 : 2, umlaut ? 0 : 3, 4};
        for (int tone : order)
            text += code + QString::number(tone) + u'(' + QString::fromUtf16(row.forms[tone]) + u")/";
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

const QString& toneMarkTable()
{
    // Built on the first call; every later call returns the same string.
    static const QString text = buildTable();
    return text;
}

QStringList soundStems(const QString& syllable)
{
    const QString& table = toneMarkTable();
    QStringList stems;
    for (qsizetype k = syllable.size(); k >= 1; --k) {
        const QString tail = syllable.right(k);
        // The brackets let only a whole form match, so "(é)" never matches inside "(üé)"; find
        // returns 0 when the text is absent.
        const int at = core::find(QString(u'(' + tail + u')'), table);
        if (at == 0)
            continue;
        // Every form is as long as its plain code, so the code is the k+1 characters before the
        // bracket: for "xué", k=1 finds "(é)" and takes "e2", giving "xue2".
        const QString code = core::take(table, at - (k + 1), k + 1);
        const QString stem = syllable.left(syllable.size() - k) + code;
        // A tone-0 code marks an unmarked form, so the syllable keeps its own spelling: "lü" gives
        // "lv0", which is stored as "lü0".
        stems << (stem.contains(u'0') ? syllable + u'0' : stem);
    }
    return stems;
}

std::optional<QString> soundStem(const QString& syllable)
{
    const QStringList stems = soundStems(syllable);
    if (stems.isEmpty())
        return std::nullopt;
    return stems.first();
}

} // namespace speech
