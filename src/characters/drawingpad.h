#pragma once

#include <QImage>
#include <QPen>
#include <QWidget>

namespace characters {

/// The writing pad (design: image_sx): a white picture the learner writes on with the mouse. While a
/// button is held, each move draws a straight line from the last position; lines are cut at the
/// pad's edge.
class DrawingPad final : public QWidget {
    Q_OBJECT

public:
    /// An empty (white) pad of `size` on `parent`, named as the design names it.
    DrawingPad(QSize size, QWidget* parent);

    /// Returns the pad's picture, as large as the pad.
    QImage picture() const;
    /// Returns the pen strokes are drawn with.
    const QPen& pen() const { return m_pen; }
    /// Sets the pen's width in pixels.
    void setPenWidth(int width);
    /// Sets the pen's colour.
    void setPenColour(const QColor& colour);
    /// Makes the pen a solid black pen of width 5.
    void resetPen();
    /// Fills the whole pad with white.
    void clear();
    /// Returns whether a button is held down on the pad.
    bool drawing() const { return m_drawing; }

    /// A button went down at `position`: strokes start there (design: image_sxMouseDown).
    void penDown(QPoint position);
    /// The mouse moved to `position`: while a button is held, a line is drawn to it
    /// (design: image_sxMouseMove).
    void penMove(QPoint position);
    /// The button was released: moves draw nothing more (design: image_sxMouseUp).
    void penUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture; ///< null while the pad is white: the picture is made by the first stroke
    QPen m_pen;
    QPoint m_penPosition;
    bool m_drawing = false; ///< (design: sx_drawing)
};

} // namespace characters
