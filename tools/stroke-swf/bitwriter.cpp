/*
 * Packs values bit by bit, most significant bit first, into bytes filled from their top bit.
 * m_used counts the bits used in the last byte; at 8 the next bit appends a zero byte, so align
 * simply marks the current byte full.
 */
#include "bitwriter.h"

namespace swf {

void BitWriter::writeUnsigned(quint32 value, int bits)
{
    for (int bit = bits - 1; bit >= 0; --bit) {
        if (m_used == 8) {
            m_bytes.append('\0');
            m_used = 0;
        }
        if ((value >> bit) & 1u)
            m_bytes.back() = char(quint8(m_bytes.back()) | (0x80u >> m_used));
        ++m_used;
    }
}

void BitWriter::writeSigned(qint32 value, int bits)
{
    // Masks to the low bits in two's complement: -1 in 3 bits is written as 111.
    writeUnsigned(quint32(value) & (bits >= 32 ? ~0u : (1u << bits) - 1u), bits);
}

void BitWriter::align()
{
    m_used = 8;
}

QByteArray BitWriter::bytes() const
{
    return m_bytes;
}

int BitWriter::signedBits(qint64 value)
{
    // For negative n, ~n is -n-1, so -4 needs the same width as 3: three bits, one of them the
    // sign.
    quint64 magnitude = value < 0 ? quint64(~value) : quint64(value);
    int bits = 1;
    while (magnitude != 0) {
        magnitude >>= 1;
        ++bits;
    }
    return bits;
}

int BitWriter::unsignedBits(quint32 value)
{
    int bits = 1;
    while (value >>= 1)
        ++bits;
    return bits;
}

} // namespace swf
