#pragma once

#include <QString>

namespace characters {

/// The fields of a picture card, as its line in the category's list gives them.
struct CardFields {
    QString word;
    QString english;
    QString pinyin;
};

/// Parses a card line "word,English,pinyin": the word is the text before the first comma; of the
/// rest only the first 30 characters count, the English up to its comma and at most 20 characters
/// of pinyin after it.
CardFields cardFields(const QString& line);

/// Returns the path, relative to the program's folder, of the picture of card `n` of `category`.
QString cardPicturePath(const QString& category, int n);
/// Returns the path, relative to the program's folder, of the card list of `category`.
QString cardListPath(const QString& category);

} // namespace characters
