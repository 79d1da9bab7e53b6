#pragma once

// Text positions as every parser of the program counts them: characters (UTF-16 code units) from 1.
// The data parsers find a key in a held text and cut fields at positions after it; writing them
// with these two functions keeps each parser literally in those terms.

#include <QString>
#include <QStringView>

namespace core {

/// Returns the 1-based position of the first occurrence of `sub` in `text`, or 0 when there is none
/// (an empty `sub` is never found).
int find(QStringView sub, QStringView text);

/// Returns up to `count` characters of `text` starting at the 1-based position `from`. A start below
/// 1 counts as 1, the result stops at the end of `text`, and `count` <= 0 gives an empty text.
QString take(QStringView text, qsizetype from, qsizetype count);
/// Cuts `text` at the first occurrence of `separator`: returns the text before it and leaves the text
/// after it in `text`. Without a separator it returns an empty text and leaves `text` whole.
QString cutAt(QString& text, QStringView separator);
/// The same characters as take(), as a view into `text`: for windows that are cut again and again.
QStringView takeView(QStringView text, qsizetype from, qsizetype count);

} // namespace core
