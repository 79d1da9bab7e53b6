#include "characterstudy.h"

#include "content/datatexts.h"
#include "core/textpos.h"

#include <QRandomGenerator>

#include <algorithm>

namespace characters {

using core::cutAt;
using core::find;
using core::take;

namespace {

// The text between the first occurrence of `c` in `text` and the space that follows it: the
// record shape of the pinyin and sound-name texts.
QString entryAfter(const QString& text, const QString& c)
{
    const QString rest = take(text, find(c, text), text.size());
    const int m = find(u" ", rest);
    return take(rest, 2, m - 2);
}

} // namespace

CharacterDetails characterDetails(const content::DataTexts& texts, int position)
{
    CharacterDetails shown;
    const QString c = take(texts.commonCharacters, position, 1);
    shown.character = c;

    if (const int f = find(c, texts.characterReadings); f > 0) {
        const QString after = take(texts.characterReadings, f + 1, 30);
        shown.readings = take(after, 1, find(u"\r\n", after) - 1);
    }

    const int d = find(QString(u"\r\n" + c), texts.characterDetails);
    QString w = take(texts.characterDetails, d + 4, 200);
    shown.radical = cutAt(w, u" ");
    shown.strokes = cutAt(w, u" ");
    shown.structure = cutAt(w, u" ");
    const int h = find(u"[", w);
    shown.english = take(w, 1, h - 2);
    const QString words = take(w, h + 1, w.size());
    shown.words = take(words, 1, find(u"\r\n", words) - 1);

    shown.soundName = entryAfter(texts.soundNames, c);
    shown.pinyin = entryAfter(texts.characterPinyin, c);
    if (shown.readings.isEmpty())
        shown.readings = shown.pinyin;
    return shown;
}

int drawRandom(int highest)
{
    return int(QRandomGenerator::global()->bounded(highest + 1));
}

CharacterSteps::CharacterSteps(const QString& list)
{
    qsizetype length = list.size();
    while (length > 0 && (list[length - 1] == u'\r' || list[length - 1] == u'\n'))
        --length;
    m_last = std::max(1, int(2 * ((length + 1) / 2) - 1));
}

int CharacterSteps::evenDraw(const Draw& draw) const
{
    int r = 0;
    do
        r = draw(std::max(0, m_last - 2));
    while (r % 2 != 0);
    return r;
}

int CharacterSteps::next(int position, bool random, const Draw& draw) const
{
    if (random)
        return evenDraw(draw) + 1;
    // A position past the list holds no character; stepping on from it would never find one.
    return std::min(position + 2, m_last);
}

int CharacterSteps::previous(int position, bool random, const Draw& draw) const
{
    if (random)
        return evenDraw(draw) - 1;
    return position - 2;
}

int CharacterSteps::positionOfBookmark(int value) const
{
    // The settings file is the learner's to edit: a value near the ends of int would overflow the
    // steps from it.
    const int stored = std::clamp(value, bookmarkOf(-1), m_last);
    return stored % 2 == 0 ? stored - 1 : stored;
}

HskSteps::Step HskSteps::step(int position, int delta, bool random, const Draw& draw) const
{
    if (random)
        return {draw(m_count - 1) + 1, false};
    if (position == (delta > 0 ? m_count : 1))
        return {position, true};
    return {position + delta, false};
}

} // namespace characters
