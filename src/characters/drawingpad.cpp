#include "drawingpad.h"

#include <QMouseEvent>
#include <QPainter>

namespace characters {

DrawingPad::DrawingPad(QSize size, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("image_sx"));
    resize(size);
    setCursor(Qt::CrossCursor);
    resetPen();
}

QImage DrawingPad::picture() const
{
    if (!m_picture.isNull())
        return m_picture;
    QImage blank(size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

void DrawingPad::setPenWidth(int width)
{
    m_pen.setWidth(width);
}

void DrawingPad::setPenColour(const QColor& colour)
{
    m_pen.setColor(colour);
}

void DrawingPad::resetPen()
{
    m_pen = QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawingPad::clear()
{
    m_picture = QImage();
    update();
}

void DrawingPad::penDown(QPoint position)
{
    m_penPosition = position;
    m_drawing = true;
}

void DrawingPad::penMove(QPoint position)
{
    if (!m_drawing)
        return;
    if (m_picture.isNull())
        m_picture = picture();
    QPainter painter(&m_picture); // the picture's bounds cut the line at the pad's edge
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_pen);
    painter.drawLine(m_penPosition, position);
    m_penPosition = position;
    update();
}

void DrawingPad::penUp()
{
    m_drawing = false;
}

void DrawingPad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, m_picture);
}

void DrawingPad::mousePressEvent(QMouseEvent* event)
{
    penDown(event->position().toPoint());
}

void DrawingPad::mouseMoveEvent(QMouseEvent* event)
{
    penMove(event->position().toPoint());
}

void DrawingPad::mouseReleaseEvent(QMouseEvent*)
{
    penUp();
}

} // namespace characters
