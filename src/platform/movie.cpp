#include "movie.h"

#include "core/error.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw core::Error(QStringLiteral("This movie cannot be played by the built-in player: %1").arg(what));
}

/// Reads the fields of the format: little-endian bytes, and bit fields most significant bit first.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_bit >= m_bytes.size() * 8; }

    void align() { m_bit = (m_bit + 7) / 8 * 8; }

    quint32 bits(int count)
    {
        if (m_bit + count > m_bytes.size() * 8)
            fail(QStringLiteral("the file is cut short."));
        quint32 value = 0;
        for (int i = 0; i < count; ++i, ++m_bit)
            value = value << 1 | ((quint8(m_bytes[m_bit / 8]) >> (7 - m_bit % 8)) & 1);
        return value;
    }

    qint32 signedBits(int count)
    {
        if (count == 0)
            return 0;
        const quint32 value = bits(count);
        const quint32 sign = 1u << (count - 1);
        return qint32(qint64(value ^ sign) - qint64(sign));
    }

    quint8 u8()
    {
        align();
        return quint8(bits(8));
    }

    quint16 u16()
    {
        const quint8 low = u8();
        return quint16(low | u8() << 8);
    }

    quint32 u32()
    {
        const quint16 low = u16();
        return low | quint32(u16()) << 16;
    }

    QByteArrayView take(qsizetype count)
    {
        align();
        if (count < 0 || count > m_bytes.size() - m_bit / 8)
            fail(QStringLiteral("the file is cut short."));
        const QByteArrayView part = m_bytes.sliced(m_bit / 8, count);
        m_bit += count * 8;
        return part;
    }

    void skipString()
    {
        while (u8() != 0) {
        }
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_bit = 0;
};

QRect readRect(Reader& in)
{
    const int n = int(in.bits(5));
    const qint32 xMin = in.signedBits(n);
    const qint32 xMax = in.signedBits(n);
    const qint32 yMin = in.signedBits(n);
    const qint32 yMax = in.signedBits(n);
    in.align();
    const qint64 width = qint64(xMax) - xMin;
    const qint64 height = qint64(yMax) - yMin;
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        fail(QStringLiteral("a rectangle is too large."));
    return QRect(xMin, yMin, int(width), int(height));
}

swf::Color readColor(Reader& in, bool withAlpha)
{
    swf::Color color;
    color.red = in.u8();
    color.green = in.u8();
    color.blue = in.u8();
    if (withAlpha)
        color.alpha = in.u8();
    return color;
}

swf::Matrix readMatrix(Reader& in)
{
    swf::Matrix matrix;
    auto fixed = [&in](int n) { return in.signedBits(n) / 65536.0; };
    if (in.bits(1) != 0) {
        const int n = int(in.bits(5));
        matrix.scaleX = fixed(n);
        matrix.scaleY = fixed(n);
    }
    if (in.bits(1) != 0) {
        const int n = int(in.bits(5));
        matrix.rotateSkew0 = fixed(n);
        matrix.rotateSkew1 = fixed(n);
    }
    const int n = int(in.bits(5));
    matrix.translateX = in.signedBits(n);
    matrix.translateY = in.signedBits(n);
    in.align();
    return matrix;
}

swf::ColorTransform readColorTransform(Reader& in)
{
    swf::ColorTransform transform;
    const bool hasAdd = in.bits(1) != 0;
    const bool hasMultiply = in.bits(1) != 0;
    const int n = int(in.bits(4));
    for (int channel = 0; hasMultiply && channel < 4; ++channel)
        transform.multiply[channel] = qint16(in.signedBits(n));
    for (int channel = 0; hasAdd && channel < 4; ++channel)
        transform.add[channel] = qint16(in.signedBits(n));
    in.align();
    return transform;
}

int readStyleCount(Reader& in, int version)
{
    const int count = in.u8();
    return count == 0xff && version >= 2 ? in.u16() : count;
}

swf::Shape readShape(Reader& in, int version)
{
    const bool withAlpha = version >= 3;
    swf::Shape shape;
    for (int i = readStyleCount(in, version); i > 0; --i) {
        if (in.u8() != 0)
            fail(QStringLiteral("a shape is filled with a gradient or a bitmap."));
        shape.fills.append(readColor(in, withAlpha));
    }
    for (int i = readStyleCount(in, version); i > 0; --i) {
        swf::LineStyle line;
        line.width = in.u16();
        line.color = readColor(in, withAlpha);
        shape.lines.append(line);
    }

    const int fillBits = int(in.bits(4));
    const int lineBits = int(in.bits(4));
    QPoint at;
    int fill0 = 0;
    int fill1 = 0;
    int line = 0;
    swf::Contour contour;
    auto endContour = [&] {
        if (!contour.edges.isEmpty())
            shape.contours.append(contour);
        // The filled side is the one with a style; the format's two sides stand for shapes that touch.
        contour = {at, {}, fill1 != 0 ? fill1 : fill0, line};
    };
    for (;;) {
        if (in.bits(1) == 0) {
            const quint32 flags = in.bits(5);
            if (flags == 0)
                break;
            if (flags & 0x10)
                fail(QStringLiteral("a shape changes its styles midway."));
            if (flags & 0x01) {
                const int n = int(in.bits(5));
                const int x = in.signedBits(n);
                at = {x, in.signedBits(n)};
            }
            if (flags & 0x02)
                fill0 = int(in.bits(fillBits));
            if (flags & 0x04)
                fill1 = int(in.bits(fillBits));
            if (flags & 0x08)
                line = int(in.bits(lineBits));
            if (std::max(fill0, fill1) > shape.fills.size() || line > shape.lines.size())
                fail(QStringLiteral("a shape names a style it does not have."));
            endContour();
            continue;
        }
        const bool straight = in.bits(1) != 0;
        const int n = int(in.bits(4)) + 2;
        swf::Edge edge;
        if (straight) {
            QPoint delta;
            if (in.bits(1) != 0) {
                const int x = in.signedBits(n);
                delta = {x, in.signedBits(n)};
            } else if (in.bits(1) != 0) {
                delta.setY(in.signedBits(n));
            } else {
                delta.setX(in.signedBits(n));
            }
            edge.anchor = edge.control = at + delta;
        } else {
            const int cx = in.signedBits(n);
            edge.control = at + QPoint(cx, in.signedBits(n));
            const int ax = in.signedBits(n);
            edge.anchor = edge.control + QPoint(ax, in.signedBits(n));
            edge.curved = true;
        }
        contour.edges.append(edge);
        at = edge.anchor;
    }
    endContour();
    return shape;
}

MovieCommand readPlacement(Reader& in, const Movie& movie, bool inSprite)
{
    const quint8 flags = in.u8();
    if (flags & 0x80)
        fail(QStringLiteral("a placed object carries scripts."));
    MovieCommand command;
    swf::Placement& placement = command.placement;
    placement.move = flags & 0x01;
    placement.depth = in.u16();
    if (flags & 0x02) {
        placement.character = in.u16();
        const bool sprite = movie.sprites.contains(placement.character);
        if (!movie.shapes.contains(placement.character) && !sprite)
            fail(QStringLiteral("a placement names a character that is not defined before it."));
        if (sprite && inSprite)
            fail(QStringLiteral("a sprite places another sprite."));
    }
    if (flags & 0x04)
        placement.matrix = readMatrix(in);
    if (flags & 0x08)
        placement.colorTransform = readColorTransform(in);
    if (flags & 0x10)
        in.u16(); // the morph ratio: no morph shapes here
    if (flags & 0x20)
        in.skipString(); // an instance name: no script reads it
    if (flags & 0x40)
        placement.clipDepth = in.u16();
    return command;
}

// Reads an action list that holds nothing but stop; returns whether it stops.
bool readActions(Reader& in)
{
    bool stops = false;
    for (quint8 action; (action = in.u8()) != swf::actionEnd;) {
        if (action != swf::actionStop)
            fail(QStringLiteral("the movie runs scripts."));
        stops = true;
    }
    return stops;
}

// Reads the control tags of a timeline up to its End tag (or the end of the file); definitions are
// allowed on the main timeline only.
MovieTimeline readTimeline(Reader& in, Movie& movie, bool inSprite)
{
    MovieTimeline timeline;
    MovieFrame frame;
    while (!in.atEnd()) {
        const quint16 header = in.u16();
        const int code = header >> 6;
        qsizetype length = header & 0x3f;
        if (length == 0x3f)
            length = in.u32();
        Reader body(in.take(length));
        if (code == swf::EndTag)
            break;
        switch (code) {
        case swf::ShowFrameTag:
            timeline.append(std::exchange(frame, {}));
            break;
        case swf::PlaceObject2Tag:
            frame.commands.append(readPlacement(body, movie, inSprite));
            break;
        case swf::RemoveObject2Tag: {
            MovieCommand removal;
            removal.remove = true;
            removal.placement.depth = body.u16();
            frame.commands.append(removal);
            break;
        }
        case swf::DoActionTag:
            frame.stops = readActions(body) || frame.stops;
            break;
        case swf::DefineShapeTag:
        case swf::DefineShape2Tag:
        case swf::DefineShape3Tag:
        case swf::DefineSpriteTag:
        case swf::SetBackgroundColorTag:
        case swf::FileAttributesTag: {
            if (inSprite)
                fail(QStringLiteral("a sprite holds a definition."));
            if (code == swf::SetBackgroundColorTag) {
                movie.background = readColor(body, false);
            } else if (code == swf::DefineSpriteTag) {
                const quint16 id = body.u16();
                body.u16(); // the frame count, which the frames themselves tell
                movie.sprites.insert(id, readTimeline(body, movie, true));
            } else if (code != swf::FileAttributesTag) {
                const quint16 id = body.u16();
                readRect(body); // the bounds, which the edges themselves tell
                const int version = code == swf::DefineShapeTag ? 1 : code == swf::DefineShape2Tag ? 2 : 3;
                movie.shapes.insert(id, readShape(body, version));
            }
            break;
        }
        default:
            fail(QStringLiteral("it uses tag %1.").arg(code));
        }
    }
    // Changes after the last ShowFrame still make a frame of their own.
    if (!frame.commands.isEmpty() || frame.stops || timeline.isEmpty())
        timeline.append(frame);
    return timeline;
}

} // namespace

Movie readMovie(const QByteArray& bytes)
{
    Reader in(bytes);
    const QByteArrayView signature = in.take(3);
    if (signature == "CWS" || signature == "ZWS")
        fail(QStringLiteral("it is compressed."));
    if (signature != "FWS")
        fail(QStringLiteral("it is not a movie file."));
    in.u8();  // the format version
    in.u32(); // the file length
    Movie movie;
    movie.stage = readRect(in);
    if (movie.stage.width() <= 0 || movie.stage.height() <= 0)
        fail(QStringLiteral("its stage is empty."));
    movie.framesPerSecond = std::clamp(in.u16() / 256.0, 1.0, 120.0);
    in.u16(); // the frame count, which the frames themselves tell
    movie.timeline = readTimeline(in, movie, false);
    return movie;
}

} // namespace platform
