#pragma once

#include <QString>

/// The conversion exactly as first written: for each character, one search of the whole table for
/// a space followed by it, then the pinyin cut from the 15 characters starting at it. Kept apart from
/// the program's indexed conversion so tests and benchmarks can compare the two.
inline QString convertLiterally(const QString& table, const QString& text, bool pure)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const qsizetype a = table.indexOf(QString(u' ') + ch);
        if (a >= 0 && ch != u'\r' && ch != u' ') {
            const QString window = table.mid(a + 1, 15);
            const qsizetype b = window.indexOf(u' ');
            const QString pinyin = b < 0 ? QString() : window.mid(1, b);
            out += pure ? pinyin : QString(ch) + pinyin;
        } else {
            out += ch;
        }
    }
    return out;
}
