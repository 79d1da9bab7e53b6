#pragma once

#include <QImage>
#include <QPen>
#include <QWidget>

namespace characters {

/// The writing pad (`image_sx`): a white picture the learner writes on with the mouse. While a
/// button is held, each move draws a straight line from the last position; lines are cut at the
/// pad's edge.
class DrawingPad final : public QWidget {
    Q_OBJECT

public:
    /// An empty (white) pad named `image_sx` of `size` on `parent`.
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
    /// Returns whether a button is held down on the pad (`sx_drawing`).
    bool drawing() const { return sx_drawing; }

    void image_sxMouseDown(QPoint position);
    void image_sxMouseMove(QPoint position);
    void image_sxMouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture; ///< null while the pad is white: the picture is made by the first stroke
    QPen m_pen;
    QPoint m_penPosition;
    bool sx_drawing = false;
};

} // namespace characters
