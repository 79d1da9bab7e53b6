#pragma once

#include <QString>
#include <QStringList>

namespace characters {

/// Returns the number that precedes poem `j` in the poems file: 001 … 009, then 10, 11, ….
QString poemKey(int j);
/// Returns poem `j` (from 1) of `poems`: from the fourth character after the start of its number to
/// the second character before the next poem's number, looked for within 4000 characters.
QString poemText(const QString& poems, int j);
/// Returns joke `i` (from 0) of `jokes`: from the fifth character after the start of its marker
/// "[i]" to the second character before the next "[", looked for within 4000 characters.
QString jokeText(const QString& jokes, int i);

/// The title lists of the reading corner, in the order of their texts.
QStringList idiomTitles();
QStringList poemTitles();
QStringList jokeTitles();
/// The tongue twisters, one text with its lines joined by LF.
QString tongueTwisters();

} // namespace characters
