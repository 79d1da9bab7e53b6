/*
 * Turns the path text of a stroke outline into contours of straight and quadratic edges.
 * PathReader walks the text, skipping spaces and commas and reading one-letter commands and
 * numbers. parseGlyphPath() keeps the last command so that bare numbers repeat it, and hands each
 * cubic to cubicToQuadratics(), which cuts it into cubicPieces quadratics. The reader points into
 * the caller's text, which must outlive it.
 */
#include "glyphpath.h"

#include "core/error.h"

namespace swf {

namespace {

// A cubic piece this short already sits within a fraction of a unit of its quadratic stand-in.
constexpr int cubicPieces = 4;

class PathReader {
public:
    explicit PathReader(QStringView text)
        : m_text(text)
    {
    }

    bool atEnd()
    {
        skipSpace();
        return m_at >= m_text.size();
    }
    bool atNumber()
    {
        skipSpace();
        if (m_at >= m_text.size())
            return false;
        const QChar c = m_text[m_at];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    // Takes the next character unchecked; parseGlyphPath() calls it only after atEnd() and
    // atNumber() are both false.
    QChar command()
    {
        skipSpace();
        return m_text[m_at++];
    }
    // Scans an optional sign, then digits, dots and exponent marks, with a sign allowed only right
    // after an e or E: "12.5e-3-4" yields 12.5e-3 and leaves "-4" for the next call. A lone sign
    // or "1.5.5" fails to convert and throws with the 1-based position.
    double number()
    {
        skipSpace();
        qsizetype end = m_at;
        auto numeric = [](QChar c) { return c.isDigit() || c == u'.' || c == u'e' || c == u'E'; };
        if (end < m_text.size() && (m_text[end] == u'-' || m_text[end] == u'+'))
            ++end;
        while (end < m_text.size()
               && (numeric(m_text[end])
                   || ((m_text[end] == u'-' || m_text[end] == u'+')
                       && (m_text[end - 1] == u'e' || m_text[end - 1] == u'E'))))
            ++end;
        bool ok = false;
        const double value = m_text.sliced(m_at, end - m_at).toDouble(&ok);
        if (!ok)
            throw core::Error(QStringLiteral("The stroke path \"%1\" lacks a number at position %2.")
                                  .arg(m_text.toString())
                                  .arg(m_at + 1));
        m_at = end;
        return value;
    }
    QPointF point()
    {
        const double x = number();
        return {x, number()};
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size() && (m_text[m_at].isSpace() || m_text[m_at] == u','))
            ++m_at;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

// Cuts t evenly into `pieces` spans; zero or fewer pieces give no edges. Each span's own control
// points come from the derivative scaled by a third of the span, and the quadratic control is the
// mean of (3·q1 − from)/2 and (3·q2 − to)/2. Example, one piece of the straight cubic
// (0,0),(1,0),(2,0),(3,0): q1 (1,0), q2 (2,0), control (1.5,0).
QList<GlyphEdge> cubicToQuadratics(QPointF p0, QPointF c1, QPointF c2, QPointF p3, int pieces)
{
    auto at = [&](double t) {
        const double u = 1.0 - t;
        return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
    };
    auto slope = [&](double t) {
        const double u = 1.0 - t;
        return 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p3 - c2);
    };
    QList<GlyphEdge> edges;
    for (int piece = 0; piece < pieces; ++piece) {
        const double t0 = double(piece) / pieces;
        const double t1 = double(piece + 1) / pieces;
        const QPointF from = at(t0);
        const QPointF to = at(t1);
        // The piece's own cubic control points; the quadratic control point that matches both its
        // end tangents as well as a quadratic can is the mean of the two extrapolations.
        const double h = (t1 - t0) / 3.0;
        const QPointF q1 = from + h * slope(t0);
        const QPointF q2 = to - h * slope(t1);
        edges.append({(3.0 * (q1 + q2) - from - to) / 4.0, to, true});
    }
    return edges;
}

QList<GlyphContour> parseGlyphPath(QStringView path)
{
    PathReader reader(path);
    QList<GlyphContour> contours;
    QPointF at;
    QChar command;
    while (!reader.atEnd()) {
        // Numbers that follow without a letter repeat the last command, so "L 1 2 3 4" gives two
        // lines; a number after Z or before any command throws.
        if (!reader.atNumber())
            command = reader.command();
        else if (command == u'M')
            command = u'L'; // further pairs after a move draw lines
        else if (command == u'Z' || command.isNull())
            throw core::Error(
                QStringLiteral("The stroke path \"%1\" has a number without a command.").arg(path.toString()));

        if (command == u'M') {
            at = reader.point();
            contours.append({at, {}});
            continue;
        }
        // Every other command needs a contour that a move opened.
        if (contours.isEmpty())
            throw core::Error(
                QStringLiteral("The stroke path \"%1\" does not begin with a move.").arg(path.toString()));
        GlyphContour& contour = contours.back();
        if (command == u'L') {
            at = reader.point();
            // A line keeps its end point in both fields and is marked straight.
            contour.edges.append({at, at, false});
        } else if (command == u'Q') {
            const QPointF control = reader.point();
            at = reader.point();
            contour.edges.append({control, at, true});
        } else if (command == u'C') {
            const QPointF c1 = reader.point();
            const QPointF c2 = reader.point();
            const QPointF to = reader.point();
            contour.edges.append(cubicToQuadratics(at, c1, c2, to, cubicPieces));
            at = to;
        } else if (command == u'Z') {
            // Closing adds a line back to the start only when the pen is elsewhere, so an outline
            // already ending on its start gets no empty edge.
            if (at != contour.start)
                contour.edges.append({contour.start, contour.start, false});
            at = contour.start;
        } else {
            // Commands are matched case-sensitively, so lower-case relative commands land here and
            // throw.
            throw core::Error(QStringLiteral("The stroke path \"%1\" uses the command \"%2\", which is not read.")
                                  .arg(path.toString(), command));
        }
    }
    return contours;
}

} // namespace swf
