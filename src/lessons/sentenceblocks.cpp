#include "sentenceblocks.h"

#include "core/textpos.h"

namespace lessons {

namespace {

// The text files come from many editors: blanks, tabs, stray control characters and the wider
// Unicode spaces all count as blanks at the ends of a field.
bool isBlank(QChar c)
{
    return c.unicode() <= u' ' || c.isSpace();
}

QString trimmed(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toString();
}

constexpr int lineStep = 25;
constexpr int blockStep = 32; // after the last line of each three-line block
constexpr int sentenceLeft = 10;

LineRole roleOf(int line)
{
    if (line == 2)
        return LineRole::Title;
    if (line <= 3)
        return LineRole::TitleCompanion;
    return (line - 2) % 3 == 0 ? LineRole::Sentence : LineRole::Companion;
}

LineLayout layoutOf(const QString& text, int line, Viewer viewer)
{
    LineLayout layout;
    layout.role = roleOf(line);
    switch (layout.role) {
    case LineRole::TitleCompanion:
    case LineRole::Title:
        layout.caption = text;
        layout.timesFont = layout.role == LineRole::TitleCompanion;
        layout.pointSize = 14;
        layout.bold = true;
        layout.centred = true;
        if (layout.role == LineRole::Title && viewer == Viewer::Lesson) {
            layout.playable = true;
            layout.sentence = 0;
            layout.tag = 1;
        }
        break;
    case LineRole::Sentence: {
        const int k = (line - 2) / 3;
        layout.caption = QString::number(k) + u'.' + text;
        layout.left = sentenceLeft;
        layout.pointSize = 12;
        layout.playable = true;
        layout.sentence = k;
        layout.tag = viewer == Viewer::Lesson ? k + 1 : k;
        break;
    }
    case LineRole::Companion:
        layout.caption = u"    " + text;
        layout.left = sentenceLeft;
        layout.timesFont = true;
        layout.pointSize = 13;
        break;
    }
    return layout;
}

} // namespace

QList<LineLayout> sentenceBlocks(const QStringList& lines, Viewer viewer)
{
    QList<LineLayout> layouts;
    layouts.reserve(lines.size());
    int top = 0;
    for (int line = 1; line <= lines.size(); ++line) {
        if (line > 1)
            top += (line - 1) % 3 == 0 ? blockStep : lineStep;
        LineLayout layout = layoutOf(lines[line - 1], line, viewer);
        layout.top = top;
        layouts.append(layout);
    }
    return layouts;
}

int titleSpeakerLeft(int viewWidth)
{
    int half = viewWidth / 2;
    // Half an odd width lies between two integers; the even one is taken.
    if (viewWidth % 2 != 0 && half % 2 != 0)
        half += viewWidth > 0 ? 1 : -1;
    return half + 100;
}

QPoint sentenceSpeakerAt(const LineLayout& sentence, int labelWidth)
{
    return {labelWidth + 5, sentence.top - 5};
}

int lineOfSpeaker(int tag)
{
    return 1 + 3 * tag;
}

LessonWord lessonWord(const QString& line)
{
    QString rest = line;
    const QString word = core::cutAt(rest, u" ");
    return {trimmed(word), trimmed(rest)};
}

bool playsByWord(const QString& caption)
{
    return !caption.isEmpty() && caption[0] >= u'1' && caption[0] <= u'9';
}

DialogueWord dialogueWord(const QString& line)
{
    QString rest = line;
    const QString word = core::cutAt(rest, u":");
    rest = trimmed(rest);
    const QString pinyin = core::cutAt(rest, u":");
    return {trimmed(word), trimmed(pinyin), trimmed(rest)};
}

WritingEntry writingEntry(const QString& line)
{
    QString name = line;
    const QString label = core::cutAt(name, u" ");
    return {trimmed(label), name + u".swf"};
}

WritingPlace writingPlace(int j)
{
    const int y = 20 + 100 * j;
    // Odd entries go to the right half of the row their even neighbour opened.
    if (j % 2 == 0)
        return {{50, y}, {80, y - 25}};
    return {{350, y - 100}, {380, y - 125}};
}

int lessonWordTop(int i)
{
    return 10 + 30 * i;
}

int dialogueWordTop(int i)
{
    return 60 + 70 * i;
}

QList<NewWordLayout> newWordRows(const QStringList& lines, Viewer viewer)
{
    QList<NewWordLayout> rows;
    rows.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        NewWordLayout row;
        if (viewer == Viewer::Lesson) {
            const LessonWord word = lessonWord(lines[i]);
            row.word = word.word;
            row.beside = word.pinyin;
            row.top = lessonWordTop(i);
            row.tag = i;
        } else {
            const DialogueWord word = dialogueWord(lines[i]);
            row.word = u"中文:   " + word.word;
            row.stacked = {{-20, u"PinYin:   " + word.pinyin}, {15, u"English:   " + word.english}};
            row.top = dialogueWordTop(i);
            row.tag = i + 1;
        }
        rows.append(row);
    }
    return rows;
}

} // namespace lessons
