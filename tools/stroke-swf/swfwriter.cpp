/*
 * Writes uncompressed SWF data. A `SwfWriter` appends tags to `m_tags` and counts the `showFrame`
 * calls. `movie` wraps those tags in the file header and the End tag. A sprite is a second writer
 * whose tags `defineSprite` embeds whole, so its frames are written before it is defined. The free
 * functions pack rectangles, matrices, colour transforms and shapes bit by bit through
 * `BitWriter`. Shapes use DefineShape, or DefineShape3 when a colour has alpha.
 */
#include "swfwriter.h"

#include "bitwriter.h"
#include "core/error.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace swf {

namespace {

// The largest value 4 bits can hold is 15, which gives 15 + 2 = 17.
constexpr int maxEdgeBits = 17; // the 4-bit NumBits field holds bits - 2

// The format is little-endian; the low byte goes first.
void appendU16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

void appendU32(QByteArray& bytes, quint32 value)
{
    appendU16(bytes, quint16(value & 0xffff));
    appendU16(bytes, quint16(value >> 16));
}

void appendColor(QByteArray& bytes, const Color& color, bool withAlpha)
{
    bytes.append(char(color.red));
    bytes.append(char(color.green));
    bytes.append(char(color.blue));
    if (withAlpha)
        bytes.append(char(color.alpha));
}

// Counts below 255 take one byte. Larger counts take 0xff followed by a 16-bit count, which
// version 1 shapes cannot express.
void appendStyleCount(QByteArray& bytes, qsizetype count, int version)
{
    if (count >= 0xff && version == 1)
        throw core::Error(QStringLiteral("A shape of this kind holds at most 254 styles."));
    if (count < 0xff) {
        bytes.append(char(count));
    } else {
        bytes.append(char(0xff));
        appendU16(bytes, quint16(count));
    }
}

// The value is 16.16 fixed point: 1.0 becomes 65536 and 0.5 becomes 32768.
qint32 fixed16(double value)
{
    return qint32(std::lround(value * 65536.0));
}

// Twice the signed area, positive when the contour turns clockwise on the screen (y down).
qint64 twiceArea(const Contour& contour)
{
    qint64 sum = 0;
    QPoint from = contour.start;
    auto add = [&](QPoint to) {
        sum += qint64(from.x()) * to.y() - qint64(to.x()) * from.y();
        from = to;
    };
    for (const Edge& edge : contour.edges) {
        if (edge.curved) // the curve's middle point stands in for the curve
            add((from + 2 * edge.control + edge.anchor) / 4);
        add(edge.anchor);
    }
    add(contour.start);
    return sum;
}

void writeEdge(BitWriter& bits, QPoint from, const Edge& edge)
{
    // Every width is at least 2, since the field stores n − 2.
    auto checked = [](int needed) {
        if (needed > maxEdgeBits)
            throw core::Error(QStringLiteral("A shape edge is too long for the movie format."));
        return std::max(needed, 2);
    };
    if (edge.curved) {
        // A curve stores its control point relative to the current point and its anchor relative
        // to the control point.
        const QPoint control = edge.control - from;
        const QPoint anchor = edge.anchor - edge.control;
        const int n = checked(std::max({BitWriter::signedBits(control.x()), BitWriter::signedBits(control.y()),
                                        BitWriter::signedBits(anchor.x()), BitWriter::signedBits(anchor.y())}));
        bits.writeUnsigned(0b10, 2); // edge record, curved
        bits.writeUnsigned(quint32(n - 2), 4);
        bits.writeSigned(control.x(), n);
        bits.writeSigned(control.y(), n);
        bits.writeSigned(anchor.x(), n);
        bits.writeSigned(anchor.y(), n);
        return;
    }
    const QPoint delta = edge.anchor - from;
    bits.writeUnsigned(0b11, 2); // edge record, straight
    // A general line carries both deltas. A purely horizontal or vertical line carries one delta
    // plus a vertical flag.
    if (delta.x() != 0 && delta.y() != 0) {
        const int n = checked(std::max(BitWriter::signedBits(delta.x()), BitWriter::signedBits(delta.y())));
        bits.writeUnsigned(quint32(n - 2), 4);
        bits.writeUnsigned(1, 1); // general line
        bits.writeSigned(delta.x(), n);
        bits.writeSigned(delta.y(), n);
    } else {
        const bool vertical = delta.x() == 0;
        const int value = vertical ? delta.y() : delta.x();
        const int n = checked(BitWriter::signedBits(value));
        bits.writeUnsigned(quint32(n - 2), 4);
        bits.writeUnsigned(0, 1);
        bits.writeUnsigned(vertical ? 1 : 0, 1);
        bits.writeSigned(value, n);
    }
}

} // namespace

Rect shapeBounds(const Shape& shape)
{
    // The bounds are widened by half the widest line, rounded up. For example, width 30 gives 15
    // and width 21 gives 11.
    int halfLine = 0;
    for (const LineStyle& line : shape.lines)
        halfLine = std::max(halfLine, (line.width + 1) / 2);
    bool first = true;
    Rect bounds;
    auto include = [&](QPoint point) {
        if (first) {
            bounds = {point.x(), point.x(), point.y(), point.y()};
            first = false;
            return;
        }
        bounds.xMin = std::min(bounds.xMin, point.x());
        bounds.xMax = std::max(bounds.xMax, point.x());
        bounds.yMin = std::min(bounds.yMin, point.y());
        bounds.yMax = std::max(bounds.yMax, point.y());
    };
    for (const Contour& contour : shape.contours) {
        include(contour.start);
        for (const Edge& edge : contour.edges) {
            include(edge.control);
            include(edge.anchor);
        }
    }
    return {bounds.xMin - halfLine, bounds.xMax + halfLine, bounds.yMin - halfLine, bounds.yMax + halfLine};
}

QByteArray encodeRect(const Rect& rect)
{
    // All four values share the width of the widest one, which is stored in a 5-bit field.
    const int n = std::max({BitWriter::signedBits(rect.xMin), BitWriter::signedBits(rect.xMax),
                            BitWriter::signedBits(rect.yMin), BitWriter::signedBits(rect.yMax)});
    BitWriter bits;
    bits.writeUnsigned(quint32(n), 5);
    for (qint32 value : {rect.xMin, rect.xMax, rect.yMin, rect.yMax})
        bits.writeSigned(value, n);
    return bits.bytes();
}

QByteArray encodeMatrix(const Matrix& matrix)
{
    BitWriter bits;
    auto writePair = [&bits](qint32 first, qint32 second) {
        const int n = std::max(BitWriter::signedBits(first), BitWriter::signedBits(second));
        bits.writeUnsigned(quint32(n), 5);
        bits.writeSigned(first, n);
        bits.writeSigned(second, n);
    };
    const qint32 scaleX = fixed16(matrix.scaleX);
    const qint32 scaleY = fixed16(matrix.scaleY);
    // Identity scale and zero rotation are left out, each marked only by a 0 flag bit. The
    // translation is always written.
    const bool hasScale = scaleX != 65536 || scaleY != 65536;
    bits.writeUnsigned(hasScale ? 1 : 0, 1);
    if (hasScale)
        writePair(scaleX, scaleY);
    const qint32 skew0 = fixed16(matrix.rotateSkew0);
    const qint32 skew1 = fixed16(matrix.rotateSkew1);
    const bool hasRotate = skew0 != 0 || skew1 != 0;
    bits.writeUnsigned(hasRotate ? 1 : 0, 1);
    if (hasRotate)
        writePair(skew0, skew1);
    writePair(matrix.translateX, matrix.translateY);
    return bits.bytes();
}

QByteArray encodeColorTransform(const ColorTransform& transform)
{
    // Multiply terms are 8.8 values, where 256 leaves a channel unchanged. For example, an alpha
    // of 32 with the rest at 256 needs the bit width of 256.
    const bool hasMultiply = transform.multiply != std::array<qint16, 4>{256, 256, 256, 256};
    const bool hasAdd = transform.add != std::array<qint16, 4>{0, 0, 0, 0};
    int n = 1;
    for (int channel = 0; channel < 4; ++channel) {
        if (hasMultiply)
            n = std::max(n, BitWriter::signedBits(transform.multiply[channel]));
        if (hasAdd)
            n = std::max(n, BitWriter::signedBits(transform.add[channel]));
    }
    BitWriter bits;
    bits.writeUnsigned(hasAdd ? 1 : 0, 1);
    bits.writeUnsigned(hasMultiply ? 1 : 0, 1);
    bits.writeUnsigned(quint32(n), 4);
    // Multiply terms are written before add terms, even though the add flag comes first.
    for (int channel = 0; hasMultiply && channel < 4; ++channel)
        bits.writeSigned(transform.multiply[channel], n);
    for (int channel = 0; hasAdd && channel < 4; ++channel)
        bits.writeSigned(transform.add[channel], n);
    return bits.bytes();
}

QByteArray encodeShapeWithStyle(const Shape& shape, int version)
{
    const bool withAlpha = version >= 3;
    QByteArray bytes;
    appendStyleCount(bytes, shape.fills.size(), version);
    for (const Color& fill : shape.fills) {
        bytes.append('\0'); // solid fill
        appendColor(bytes, fill, withAlpha);
    }
    appendStyleCount(bytes, shape.lines.size(), version);
    for (const LineStyle& line : shape.lines) {
        appendU16(bytes, line.width);
        appendColor(bytes, line.color, withAlpha);
    }

    // The width is just enough to hold the largest style index, which equals the count. Index 0
    // means no style.
    const int fillBits = shape.fills.isEmpty() ? 0 : BitWriter::unsignedBits(quint32(shape.fills.size()));
    const int lineBits = shape.lines.isEmpty() ? 0 : BitWriter::unsignedBits(quint32(shape.lines.size()));
    BitWriter bits;
    bits.writeUnsigned(quint32(fillBits), 4);
    bits.writeUnsigned(quint32(lineBits), 4);
    // Every contour starts with a style change record that moves to its start and sets its fill
    // and line styles.
    for (const Contour& contour : shape.contours) {
        // Fill 1 lies right of the direction of travel: inside a contour that turns clockwise.
        const bool clockwise = twiceArea(contour) > 0;
        // The style index goes on whichever side is the inside. This lets a contour be given in
        // either direction: a counterclockwise contour puts its fill in fill 0.
        const int fill0 = clockwise ? 0 : contour.fill;
        const int fill1 = clockwise ? contour.fill : 0;
        bits.writeUnsigned(0, 1); // style change record
        bits.writeUnsigned(0, 1); // no new styles
        // The flags are written in the order line, fill 1, fill 0, move. The values that follow
        // are written in the order move, fill 0, fill 1, line.
        bits.writeUnsigned(lineBits > 0 ? 1 : 0, 1);
        bits.writeUnsigned(fillBits > 0 ? 1 : 0, 1);
        bits.writeUnsigned(fillBits > 0 ? 1 : 0, 1);
        bits.writeUnsigned(1, 1); // move to
        const int moveBits =
            std::max(BitWriter::signedBits(contour.start.x()), BitWriter::signedBits(contour.start.y()));
        bits.writeUnsigned(quint32(moveBits), 5);
        bits.writeSigned(contour.start.x(), moveBits);
        bits.writeSigned(contour.start.y(), moveBits);
        if (fillBits > 0) {
            bits.writeUnsigned(quint32(fill0), fillBits);
            bits.writeUnsigned(quint32(fill1), fillBits);
        }
        if (lineBits > 0)
            bits.writeUnsigned(quint32(contour.line), lineBits);
        QPoint at = contour.start;
        for (const Edge& edge : contour.edges) {
            // `at` stays put for a skipped edge, so the next delta still starts from the real
            // current point.
            if (edge.anchor == at && (!edge.curved || edge.control == at))
                continue; // an empty edge draws nothing
            writeEdge(bits, at, edge);
            at = edge.anchor;
        }
    }
    // Six zero bits form the end-of-shape record.
    bits.writeUnsigned(0, 6); // end of shape
    return bytes + bits.bytes();
}

void SwfWriter::fileAttributes()
{
    QByteArray body;
    // Four zero bytes: every file attribute flag is cleared.
    appendU32(body, 0);
    appendTag(FileAttributesTag, body);
}

void SwfWriter::setBackgroundColor(Color color)
{
    QByteArray body;
    appendColor(body, color, false);
    appendTag(SetBackgroundColorTag, body);
}

void SwfWriter::defineShape(quint16 id, const Shape& shape)
{
    auto opaque = [](const Color& color) { return color.alpha == 255; };
    // Alpha is only needed when some colour is not opaque. Without it, shapes use version 1, whose
    // colours carry no alpha byte.
    const bool withAlpha = !std::all_of(shape.fills.begin(), shape.fills.end(), opaque)
                           || !std::all_of(shape.lines.begin(), shape.lines.end(),
                                           [&](const LineStyle& line) { return opaque(line.color); });
    QByteArray body;
    appendU16(body, id);
    body += encodeRect(shapeBounds(shape));
    body += encodeShapeWithStyle(shape, withAlpha ? 3 : 1);
    appendTag(withAlpha ? DefineShape3Tag : DefineShapeTag, body);
}

void SwfWriter::defineSprite(quint16 id, const SwfWriter& timeline)
{
    QByteArray body;
    appendU16(body, id);
    // The frame count comes from the nested writer's `showFrame` calls, so the sprite must be
    // complete before it is defined.
    appendU16(body, timeline.frameCount());
    body += timeline.tags();
    appendU16(body, 0); // End
    appendTag(DefineSpriteTag, body);
}

void SwfWriter::placeObject(const Placement& placement)
{
    // The optional fields below follow in flag order: depth, character, matrix, colour transform,
    // clip depth.
    const quint8 flags = (placement.clipDepth != 0 ? 0x40 : 0) | (placement.colorTransform ? 0x08 : 0)
                         | (placement.matrix ? 0x04 : 0) | (placement.character != 0 ? 0x02 : 0)
                         | (placement.move ? 0x01 : 0);
    QByteArray body;
    body.append(char(flags));
    appendU16(body, placement.depth);
    if (placement.character != 0)
        appendU16(body, placement.character);
    if (placement.matrix)
        body += encodeMatrix(*placement.matrix);
    if (placement.colorTransform)
        body += encodeColorTransform(*placement.colorTransform);
    if (placement.clipDepth != 0)
        appendU16(body, placement.clipDepth);
    appendTag(PlaceObject2Tag, body);
}

void SwfWriter::removeObject(quint16 depth)
{
    QByteArray body;
    appendU16(body, depth);
    appendTag(RemoveObject2Tag, body);
}

void SwfWriter::stop()
{
    QByteArray body;
    // One Stop action, then the zero byte that ends the action list.
    body.append(char(actionStop));
    body.append('\0'); // end of the actions
    appendTag(DoActionTag, body);
}

void SwfWriter::showFrame()
{
    appendTag(ShowFrameTag, {});
    // This count becomes the frame count in the movie header or in a sprite's header.
    ++m_frames;
}

QByteArray SwfWriter::movie(const Rect& frameSize, quint8 framesPerSecond) const
{
    QByteArray bytes("FWS");
    // "FWS" marks uncompressed data, and the byte after it is version 8.
    bytes.append(char(8));
    appendU32(bytes, 0); // the file length, filled in below
    bytes += encodeRect(frameSize);
    // Frame rate 24 is stored as 0x1800.
    appendU16(bytes, quint16(framesPerSecond << 8)); // 8.8 fixed point
    appendU16(bytes, m_frames);
    bytes += m_tags;
    appendU16(bytes, EndTag);
    // The length covers the whole file, header included, and is patched in at byte 4 once it is
    // known.
    qToLittleEndian(quint32(bytes.size()), bytes.data() + 4);
    return bytes;
}

void SwfWriter::appendTag(int code, const QByteArray& body)
{
    // The short header packs the code and a length below 63 into 16 bits. A length of 63 or more
    // writes 0x3f followed by a 32-bit length.
    if (body.size() < 0x3f) {
        appendU16(m_tags, quint16(code << 6 | int(body.size())));
    } else {
        appendU16(m_tags, quint16(code << 6 | 0x3f));
        appendU32(m_tags, quint32(body.size()));
    }
    m_tags += body;
}

} // namespace swf
