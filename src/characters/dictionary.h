#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace characters {

/// A dictionary line: "word [pinyin] English", as the dictionary text holds it.
struct DictionaryEntry {
    QString word;
    QString pinyin;
    QString english;
};

/// The line the dictionary shows for `word`: the first line of `dictionary` (after a CR LF, so never
/// the first line of the text) that begins with `word`, cut from a 200-character window (the English
/// of a longer line is empty). Nullopt when no line begins with `word`. The returned word is empty.
std::optional<DictionaryEntry> lookUp(const QString& dictionary, const QString& word);

/// The result rows for `word`: the lines beginning with its first character, starting at the first
/// such line and within the 50,000 characters after it.
QList<DictionaryEntry> resultRows(const QString& dictionary, const QString& word);

} // namespace characters
