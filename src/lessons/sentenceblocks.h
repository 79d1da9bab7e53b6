#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace lessons {

/// Which viewer lays the text out: the lesson viewer plays its title and numbers sentence tags from
/// 2; the dialogues page plays sentences only and tags sentence k with k.
enum class Viewer { Lesson, Dialogue };

/// What a line of a lesson or dialogue text is, by its position.
enum class LineRole {
    TitleCompanion, ///< lines 1 and 3: beside the title, "Times New Roman"
    Title,          ///< line 2: the title, in the view's font
    Sentence,       ///< line 3k+2 from line 5 on: sentence k, numbered
    Companion,      ///< the other lines from line 4 on: indented, "Times New Roman"
};

/// The layout of one line label of the sentence-block layout.
struct LineLayout {
    LineRole role = LineRole::Companion;
    QString caption; ///< "1.你好" for sentence 1, "    " + line for companions, the line itself in the title block
    int top = 0;     ///< 0 for line 1; +25 per line, +32 after lines 3, 6, 9, ...
    int left = 0;    ///< 0 in the title block (centred over the full width), 10 from line 4 on
    bool timesFont = false; ///< "Times New Roman" instead of the view's font
    int pointSize = 0;      ///< 14 in the title block, 12 for sentences, 13 for companions
    bool bold = false;      ///< the title block
    bool centred = false;   ///< the title block: centred over the full width of the view
    bool playable = false;  ///< has a recording: the title (lesson viewer only) and every sentence
    int sentence = -1;      ///< 0 for the title, k for sentence k, -1 for lines without a recording
    int tag = 0; ///< the label's tag: lesson viewer title 1, sentence k + 1, others 0; dialogues sentence k, others 0
};

/// Returns the layout of every line of `lines` (a lesson or dialogue text) for `viewer`. A text of
/// fewer than three lines shows what it has; every line is laid out, however many there are.
QList<LineLayout> sentenceBlocks(const QStringList& lines, Viewer viewer);

/// Returns the left edge of the title's speaker picture in a view `viewWidth` pixels wide: half the
/// width rounded to the nearest integer, halves to the even neighbour, plus 100.
int titleSpeakerLeft(int viewWidth);
/// Returns where a sentence's speaker picture goes: left at the label's width + 5 (measured from the
/// view's edge, not from the label's), top 5 pixels above the label.
QPoint sentenceSpeakerAt(const LineLayout& sentence, int labelWidth);
/// Returns the index in the line-label table of the line that speaker tag `tag` plays: 1 + 3·tag
/// (the title for 0, sentence k for k).
int lineOfSpeaker(int tag);

/// A new word of a lesson: the word before the first space, the pinyin after it.
struct LessonWord {
    QString word;   ///< trimmed of blanks and control characters; empty for a line without a space
    QString pinyin; ///< trimmed; the whole trimmed line when it has no space
};
/// Parses a line of a lesson's new-words file.
LessonWord lessonWord(const QString& line);
/// Returns whether a click on the word label `caption` itself plays: its first character is one of
/// the digits 1 to 9.
bool playsByWord(const QString& caption);

/// A new word of a dialogue: "word:pinyin:English"; the English may hold colons itself.
struct DialogueWord {
    QString word;
    QString pinyin;
    QString english;
};
/// Parses a line of a dialogue's new-words file: with one colon the pinyin is empty; with none the
/// whole trimmed line is the English.
DialogueWord dialogueWord(const QString& line);

/// An entry of a lesson's writing list: the label before the first space (trimmed), the animation
/// file name after it (not trimmed) with ".swf" appended.
struct WritingEntry {
    QString label;
    QString file;
};
WritingEntry writingEntry(const QString& line);
/// Where writing entry `j` (from 0) puts its label and its animation view: two entries share a row,
/// rows 200 pixels apart.
struct WritingPlace {
    QPoint label;
    QPoint animation;
};
WritingPlace writingPlace(int j);

/// The top of new word `i` (from 0) in the lesson viewer: 10 + 30·i.
int lessonWordTop(int i);
/// The top of new word `i` (from 0) on the dialogues page: 60 + 70·i; its pinyin 20 above, its
/// English 15 below.
int dialogueWordTop(int i);

/// A label of a new word at the left edge of the view, `offset` pixels below the word's top (above
/// when negative), in "Times New Roman".
struct StackedLabel {
    int offset = 0;
    QString caption;
};
/// How a new-words view shows one new word: the word's label at (10, top) in "Ms song"; a label beside
/// it on its line, 20 pixels past the word's width, in "Times New Roman"; labels stacked above or below
/// it; a speaker picture 3 pixels higher, 30 pixels past the widths of the labels on the word's line.
/// Every control of the word carries `tag`.
struct NewWordLayout {
    QString word;
    std::optional<QString> beside; ///< the lesson viewer's pinyin; none on the dialogues page
    QList<StackedLabel> stacked;   ///< the dialogues page's pinyin (20 above) and English (15 below)
    int top = 0;
    int tag = 0; ///< the lesson viewer: i for word i (from 0); the dialogues page: i + 1
};
/// Returns the layout of every line of `lines` (a new-words file) for `viewer`: a lesson's word and its
/// pinyin beside it at lessonWordTop(i); a dialogue's "中文:   " word with "PinYin:   " above and
/// "English:   " below at dialogueWordTop(i).
QList<NewWordLayout> newWordRows(const QStringList& lines, Viewer viewer);

} // namespace lessons
