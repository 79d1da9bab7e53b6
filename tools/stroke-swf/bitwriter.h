#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace swf {

/// Writes the bit-packed fields of the movie format: most significant bit first, each byte filled
/// before the next begins.
class BitWriter {
public:
    /// Appends the low `bits` bits of `value` as an unsigned field.
    void writeUnsigned(quint32 value, int bits);
    /// Appends `value` as a two's-complement field of `bits` bits; the caller sizes `bits` with
    /// signedBits() so the value fits.
    void writeSigned(qint32 value, int bits);
    /// Pads the current byte with zero bits, so the next field starts on a byte boundary.
    void align();
    /// Returns the bytes written so far, the last one padded with zero bits.
    QByteArray bytes() const;

    /// Returns the number of bits a signed field needs to hold `value` (at least 1).
    static int signedBits(qint64 value);
    /// Returns the number of bits an unsigned field needs to hold `value` (at least 1).
    static int unsignedBits(quint32 value);

private:
    QByteArray m_bytes;
    int m_used = 8; // bits used in the last byte; 8 means a new byte starts
};

} // namespace swf
