#include "pinyintable.h"

namespace pinyin {

PinyinTable::PinyinTable(QString characterPinyin)
    : m_text(std::move(characterPinyin))
    , m_basic(0x10000)
{
    const QStringView text(m_text);
    qsizetype totalLength = 0;
    qsizetype entries = 0;
    for (qsizetype space = text.indexOf(u' '); space >= 0 && space + 1 < text.size();
         space = text.indexOf(u' ', space + 1)) {
        qsizetype next = space + 1;
        char32_t character = text[next].unicode();
        qsizetype width = 1;
        if (text[next].isHighSurrogate() && next + 1 < text.size() && text[next + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[next], text[next + 1]);
            width = 2;
        }
        Piece& piece = character < 0x10000 ? m_basic[character] : m_astral[character];
        if (piece.length >= 0)
            continue; // the first occurrence counts
        // The pinyin runs to the first space among the 14 characters after the character.
        const qsizetype start = next + width;
        const QStringView window = text.sliced(start, std::min<qsizetype>(14, text.size() - start));
        const qsizetype end = window.indexOf(u' ');
        piece = {start, end < 0 ? 0 : end + 1};
        m_longestPiece = std::max(m_longestPiece, piece.length);
        totalLength += piece.length;
        ++entries;
    }
    m_averagePiece = entries == 0 ? 1 : (totalLength + entries - 1) / entries;
}

PinyinTable::Piece PinyinTable::pieceOf(char32_t character) const
{
    if (character < 0x10000)
        return m_basic[character];
    return m_astral.value(character);
}

std::optional<QStringView> PinyinTable::pinyinOf(char32_t character) const
{
    const Piece piece = pieceOf(character);
    if (piece.length < 0)
        return std::nullopt;
    return QStringView(m_text).sliced(piece.offset, piece.length);
}

void PinyinTable::convert(QStringView text, bool pure, QString& out) const
{
    // Written in blocks straight into the output's buffer: room for the longest possible result of
    // a block is made first and the unused rest cut off afterwards.
    constexpr qsizetype block = 4096;
    // Room for the likely result at once, so the output does not move while it grows.
    out.reserve(out.size() + text.size() * (m_averagePiece + (pure ? 0 : 1)) + block * (m_longestPiece + 2));
    const char16_t* const table = reinterpret_cast<const char16_t*>(m_text.constData());
    const char16_t* const in = text.utf16();
    for (qsizetype begin = 0; begin < text.size(); begin += block) {
        const qsizetype end = std::min(text.size(), begin + block);
        const qsizetype written = out.size();
        out.resize(written + (end - begin) * (m_longestPiece + 2) + 1);
        char16_t* const start = reinterpret_cast<char16_t*>(out.data()) + written;
        char16_t* to = start;
        qsizetype i = begin;
        while (i < end) {
            char32_t character = in[i];
            qsizetype width = 1;
            if (QChar::isHighSurrogate(in[i]) && i + 1 < text.size() && QChar::isLowSurrogate(in[i + 1])) {
                character = QChar::surrogateToUcs4(in[i], in[i + 1]);
                width = 2;
            }
            Piece piece;
            if (character == u'\r' || character == u' ')
                piece = Piece{};
            else if (character < 0x10000)
                piece = m_basic[character];
            else
                piece = m_astral.value(character);
            if (piece.length < 0 || !pure) {
                for (qsizetype k = 0; k < width; ++k)
                    *to++ = in[i + k];
            }
            for (qsizetype k = 0; k < piece.length; ++k)
                *to++ = table[piece.offset + k];
            i += width;
        }
        out.resize(written + (to - start));
        // A surrogate pair split by the block's end was taken whole; skip its second half.
        begin += i - end;
    }
}

} // namespace pinyin
