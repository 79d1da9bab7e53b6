/*
 * Cuts one HSK record out of the whole vocabulary text and splits a word's pinyin for reading.
 * Positions are 1-based, as take(…, 1, …) starts at the first character.
 */
#include "hskvocabulary.h"

#include "core/textpos.h"

namespace characters {

using core::cutAt;
using core::find;
using core::take;

HskWord hskWord(const QString& vocabulary, int n)
{
    const QString k = QString::number(n);
    const qsizetype L = k.size();
    const QString fromKey = take(vocabulary, find(k, vocabulary), vocabulary.size());
    // The count is the backslash's own position, so the record keeps its closing backslash.
    QString r = take(fromKey, 1, find(u"\\", fromKey));

    HskWord shown;
    shown.number = take(r, 1, L);
    r = take(r, L + 1, r.size());
    shown.word = cutAt(r, u"/");
    const QString chinesePart = cutAt(r, u"/");
    shown.pinyin = cutAt(r, u"/");
    shown.english = cutAt(r, u"/");
    const int b = find(u"\\", r);
    shown.partOfSpeech = chinesePart + u'(' + take(r, 1, b - 2) + u')';
    return shown;
}

HskReading hskReading(const QString& pinyin, bool readAloud)
{
    const int space = find(u" ", pinyin);
    // Example: "xué xí" has its space at 4, which gives "xué" and, when read aloud, "xí".
    if (space == 0)
        return {pinyin, {}};
    return {take(pinyin, 1, space - 1), readAloud ? take(pinyin, space + 1, pinyin.size()) : QString()};
}

} // namespace characters
