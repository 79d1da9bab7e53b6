#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace pinyin {

/// The character-to-pinyin table of the conversion, indexed once: for every character that follows
/// a space in `txt_py`, the pinyin of its first such occurrence. A character's pinyin is what
/// follows it up to and including the next space within the 14 characters after it (empty when
/// there is none). A character outside the Basic Multilingual Plane counts as one character.
class PinyinTable {
public:
    /// Indexes `txt_py`; the table keeps its own copy.
    explicit PinyinTable(QString characterPinyin);

    /// Returns the pinyin of the character with code point `character`, or nullopt when no space
    /// in the text is followed by it.
    std::optional<QStringView> pinyinOf(char32_t character) const;

    /// Appends the conversion of `text` to `out`: every character with an entry (but carriage
    /// returns and spaces) becomes its pinyin (`pure`) or itself followed by its pinyin; everything
    /// else passes through unchanged.
    void convert(QStringView text, bool pure, QString& out) const;

private:
    struct Piece {
        qsizetype offset = 0;
        qsizetype length = -1; ///< -1: no entry
    };
    Piece pieceOf(char32_t character) const;

    QString m_text;
    std::vector<Piece> m_basic;      ///< by UTF-16 code unit
    QHash<char32_t, Piece> m_astral; ///< characters outside the Basic Multilingual Plane
    qsizetype m_longestPiece = 0;
    qsizetype m_averagePiece = 1; ///< rounded up; sizes the output in advance
};

} // namespace pinyin
