#include "hskvocabulary.h"

#include "core/textpos.h"

namespace characters {

using core::find;
using core::take;

namespace {

// Cuts `r` at its first slash: returns the text before it and leaves the text after it in `r`.
QString cutAtSlash(QString& r)
{
    const int slash = find(u"/", r);
    const QString field = take(r, 1, slash - 1);
    r = take(r, slash + 1, r.size());
    return field;
}

} // namespace

HskWord hskWord(const QString& vocabulary, int n)
{
    const QString k = QString::number(n);
    const qsizetype L = k.size();
    const QString fromKey = take(vocabulary, find(k, vocabulary), vocabulary.size());
    QString r = take(fromKey, 1, find(u"\\", fromKey));

    HskWord shown;
    shown.number = take(r, 1, L);
    r = take(r, L + 1, r.size());
    shown.word = cutAtSlash(r);
    const QString chinesePart = cutAtSlash(r);
    shown.pinyin = cutAtSlash(r);
    shown.english = cutAtSlash(r);
    const int b = find(u"\\", r);
    shown.partOfSpeech = chinesePart + u'(' + take(r, 1, b - 2) + u')';
    return shown;
}

HskReading hskReading(const QString& pinyin, bool readAloud)
{
    const int space = find(u" ", pinyin);
    if (space == 0)
        return {pinyin, {}};
    return {take(pinyin, 1, space - 1), readAloud ? take(pinyin, space + 1, pinyin.size()) : QString()};
}

} // namespace characters
