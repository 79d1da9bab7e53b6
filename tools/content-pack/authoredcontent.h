#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

/// A title or sentence block: the pinyin line, the Chinese line and the English line.
struct SentenceBlock {
    QString pinyin;
    QString chinese;
    QString english;
    int lineNumber = 0; ///< in the source file, of the pinyin line
};

/// A new word of a lesson or dialogue.
struct NewWord {
    QString word;
    QString pinyin; ///< tone-marked
    QString line;   ///< the whole source line, as the word list shows it
    QString english;
    int lineNumber = 0; ///< in the source file
};

/// A lesson or an everyday dialogue as its author wrote it: one readable source file.
struct AuthoredText {
    SentenceBlock title;
    QList<SentenceBlock> blocks;
    QString background; ///< lessons only
    QList<NewWord> words;
    QStringList writing; ///< lessons only: the characters of the writing view
};

/// The two kinds of source: a lesson ("word pinyin (part of speech) English" word lines, a
/// background and a writing list) or a dialogue ("word:pinyin:English" word lines).
enum class SourceKind { Lesson, Dialogue };

/// Parses a source file: sections "[title]", "[text]", "[background]", "[new words]", "[writing]";
/// "#" starts a comment line; blank lines separate the sentence blocks of the text. Throws
/// core::Error naming the line for a block that is not three lines, a word line without its parts,
/// a writing entry that is not one character, an unknown or repeated section, a missing title, text
/// or word list, and (for a lesson) a missing background or writing list.
AuthoredText parseAuthoredText(const QString& text, SourceKind kind);

/// Returns the speaker's name at the start of a line ("麦克：…", "Màikè: …") and the rest, or an
/// empty name when the line has none.
std::pair<QString, QString> splitSpeaker(const QString& line);

} // namespace pack
