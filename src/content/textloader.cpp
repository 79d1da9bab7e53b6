#include "textloader.h"

#include "core/codepage.h"
#include "core/error.h"
#include "scrambledfilestream.h"

#include <QSysInfo>

#include <bit>
#include <span>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace content {

namespace {

bool isBreak(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == u'\x2028';
}

// The position of the first line break at or after `from`, or `size`. Texts hold megabytes and a
// break every few dozen characters, so sixteen characters are tested at a time where SSE2 exists.
qsizetype nextBreak(const char16_t* text, qsizetype from, qsizetype size)
{
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i ls = _mm_set1_epi16(short(u'\x2028'));
    const auto breaksIn = [&](qsizetype at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf)),
                            _mm_cmpeq_epi16(chars, ls));
    };
    for (; from + 16 <= size; from += 16) {
        const int mask = _mm_movemask_epi8(_mm_packs_epi16(breaksIn(from), breaksIn(from + 8)));
        if (mask)
            return from + std::countr_zero(unsigned(mask));
    }
#endif
    for (; from < size; ++from) {
        if (isBreak(text[from]))
            return from;
    }
    return size;
}

bool isCrLfAt(const char16_t* text, qsizetype at, qsizetype size)
{
    return text[at] == u'\r' && at + 1 < size && text[at + 1] == u'\n';
}

// Whether every break of the text is already CR LF: no LF without a CR before it, no CR without an
// LF after it, no U+2028. Real data is stored this way, so this one pass is usually all the loader
// does.
bool hasOnlyCrLf(const char16_t* text, qsizetype size)
{
    qsizetype i = 1;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i ls = _mm_set1_epi16(short(u'\x2028'));
    __m128i bad = _mm_setzero_si128();
    const auto loneBreaks = [&](qsizetype at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at - 1));
        // Exactly one of "this is LF" and "the one before is CR" marks a lone break.
        return _mm_or_si128(_mm_xor_si128(_mm_cmpeq_epi16(chars, lf), _mm_cmpeq_epi16(before, cr)),
                            _mm_cmpeq_epi16(chars, ls));
    };
    for (; i + 32 <= size; i += 32) {
        bad = _mm_or_si128(_mm_or_si128(loneBreaks(i), loneBreaks(i + 8)),
                           _mm_or_si128(loneBreaks(i + 16), loneBreaks(i + 24)));
        if (_mm_movemask_epi8(bad))
            return false;
    }
    for (; i + 8 <= size; i += 8)
        bad = _mm_or_si128(bad, loneBreaks(i));
    if (_mm_movemask_epi8(bad))
        return false;
#endif
    for (; i < size; ++i) {
        if ((text[i] == u'\n') != (text[i - 1] == u'\r') || text[i] == u'\x2028')
            return false;
    }
    // The first character has nothing before it; the last must not be a CR waiting for its LF.
    return size == 0 || (text[0] != u'\n' && text[0] != u'\x2028' && text[size - 1] != u'\r');
}

// A data text runs to megabytes. Written page by page, its buffer costs thousands of page faults,
// which at start-up take longer than reading the file; huge pages, asked for before the first
// write, take them in a few hundred.
void adviseLargeBuffer(void* data, qsizetype bytes)
{
#ifdef __linux__
    constexpr quintptr huge = 2 * 1024 * 1024;
    const quintptr begin = (reinterpret_cast<quintptr>(data) + huge - 1) & ~(huge - 1);
    const quintptr end = (reinterpret_cast<quintptr>(data) + quintptr(bytes)) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace

QString toCrLf(QString text)
{
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    if (hasOnlyCrLf(in, size))
        return text;

    qsizetype at = nextBreak(in, 0, size);
    QString result;
    result.reserve(size + size / 16);
    result.append(QStringView(in, at));
    while (at < size) {
        result.append(QStringLiteral("\r\n"));
        const qsizetype next = at + (isCrLfAt(in, at, size) ? 2 : 1);
        at = nextBreak(in, next, size);
        result.append(QStringView(in + next, at - next));
    }
    return result;
}

QString loadText(ByteStream& stream)
{
    const qint64 size = stream.size() - stream.position();
    unsigned char mark[2] = {0, 0};
    const qint64 markRead = stream.read(reinterpret_cast<char*>(mark), 2);
    const bool littleEndian = markRead == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
    const bool bigEndian = markRead == 2 && mark[0] == 0xFE && mark[1] == 0xFF;
    if (!littleEndian && !bigEndian) {
        stream.seek(stream.position() - markRead);
        QByteArray bytes(size, Qt::Uninitialized);
        bytes.truncate(stream.read(bytes.data(), size));
        return toCrLf(core::decodeCodePage(bytes));
    }

    // The code units are read straight into the text; a trailing odd byte is no unit and is dropped.
    QString text((size - 2) / 2, Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(text.data());
    adviseLargeBuffer(units, text.size() * 2);
    text.truncate(stream.read(reinterpret_cast<char*>(units), text.size() * 2) / 2);
    if (bigEndian != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
        for (char16_t& unit : std::span(units, size_t(text.size())))
            unit = char16_t((unit << 8) | (unit >> 8));
    }
    return toCrLf(std::move(text));
}

QString loadFile(const QString& path)
{
    FileStream stream(path, FileStream::OpenFailure::SystemError);
    return loadText(stream);
}

QString loadScrambledFile(const QString& path, const QByteArray& key)
{
    ScrambledFileStream stream(path, key);
    return loadText(stream);
}

QStringList textLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace content
