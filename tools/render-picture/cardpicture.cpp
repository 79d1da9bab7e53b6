#include "cardpicture.h"

#include "core/error.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QtMath>

namespace cardpicture {

namespace {

// The framed part of a picture fills at most this box, centred a little above the middle to leave
// room for the shadow; the rest of the card is margin.
constexpr double ArtWidth = 212;
constexpr double ArtHeight = 158;
constexpr double ArtCentreY = 104;
// A probe rendering this wide finds the drawn part of a document.
constexpr int ProbeWidth = 512;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw core::Error::cannotOpen(path, file.errorString());
    return file.readAll();
}

QByteArray swatchDocument(const QString& colour)
{
    // The outline keeps light colours such as white apart from the background.
    const QString outline = QColor(colour).darker(135).name();
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 160 120\">"
                          "<rect x=\"3\" y=\"3\" width=\"154\" height=\"114\" rx=\"18\" fill=\"%1\" "
                          "stroke=\"%2\" stroke-width=\"4\"/></svg>")
        .arg(colour, outline)
        .toUtf8();
}

/// Returns the part of the view box that is drawn (not transparent), in view box units.
QRectF drawnPart(QSvgRenderer& renderer)
{
    const QRectF viewBox = renderer.viewBoxF();
    const double scale = ProbeWidth / viewBox.width();
    QImage probe(ProbeWidth, qCeil(viewBox.height() * scale), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QPainter painter(&probe);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, ProbeWidth, viewBox.height() * scale));
    painter.end();
    int left = probe.width(), top = probe.height(), right = -1, bottom = -1;
    for (int y = 0; y < probe.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(line[x]) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        throw core::Error(QStringLiteral("The drawing draws nothing."));
    return QRectF(viewBox.x() + left / scale, viewBox.y() + top / scale, (right - left + 1) / scale,
                  (bottom - top + 1) / scale);
}

void paintBackground(QPainter& painter)
{
    QRadialGradient light(QPointF(CardSize.width() / 2.0, ArtCentreY), CardSize.width() * 0.7);
    light.setColorAt(0, QColor(0xff, 0xfd, 0xf8));
    light.setColorAt(1, QColor(0xf8, 0xf3, 0xe7));
    painter.fillRect(QRect(QPoint(), CardSize), light);
}

void paintShadow(QPainter& painter, const QRectF& art)
{
    const QRectF ellipse(art.center().x() - art.width() * 0.38, art.bottom() + 4, art.width() * 0.76, 14);
    QRadialGradient shade(ellipse.center(), ellipse.width() / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 38));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    // The gradient is round; squeezing the painter makes it follow the flat ellipse.
    painter.translate(ellipse.center());
    painter.scale(1, ellipse.height() / ellipse.width());
    painter.translate(-ellipse.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(ellipse.center(), ellipse.width() / 2, ellipse.width() / 2);
    painter.restore();
}

} // namespace

QByteArray artDocument(const pack::CardArt& art, const QString& emojiDir, const QString& drawingsDir)
{
    switch (art.kind) {
    case pack::CardArt::Kind::Emoji:
        return readFile(QDir(emojiDir).filePath(art.value + u".svg"));
    case pack::CardArt::Kind::Drawing:
        return readFile(QDir(drawingsDir).filePath(art.value));
    case pack::CardArt::Kind::Swatch:
        return swatchDocument(art.value);
    }
    return {};
}

Framing framingOf(pack::CardArt::Kind kind)
{
    return kind == pack::CardArt::Kind::Emoji ? Framing::DrawnPart : Framing::ViewBox;
}

QImage cardPicture(const QByteArray& svg, Framing framing)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw core::Error(QStringLiteral("The drawing is not an SVG document Qt can read."));
    const QRectF viewBox = renderer.viewBoxF();
    const QRectF drawn = drawnPart(renderer);
    const QRectF framed = framing == Framing::DrawnPart ? drawn : viewBox;
    const double scale = std::min(ArtWidth / framed.width(), ArtHeight / framed.height());
    const QPointF origin(CardSize.width() / 2.0 - framed.width() * scale / 2, ArtCentreY - framed.height() * scale / 2);
    // Maps view box units to card pixels.
    const auto toCard = [&](const QRectF& rect) {
        return QRectF(origin + (rect.topLeft() - framed.topLeft()) * scale, rect.size() * scale);
    };

    QImage picture(CardSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    paintShadow(painter, toCard(drawn));
    // What lies outside the view box was not measured, so it is not drawn either.
    painter.setClipRect(toCard(viewBox));
    renderer.render(&painter, toCard(viewBox));
    painter.end();
    return picture;
}

} // namespace cardpicture
