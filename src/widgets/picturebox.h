#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

/// A control that shows one of the program's named pictures, stretched over the control or drawn
/// at its own size at the top-left corner. Loading another picture replaces the one shown.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    /// A picture control named `objectName` showing `picture` (may be empty).
    PictureBox(const QString& objectName, const QString& picture, QWidget* parent);

    /// Shows the picture `name`.
    void setPicture(const QString& name);
    /// Returns the name of the picture shown.
    const QString& picture() const { return m_picture; }
    /// Draws the picture over the whole control (the default) or at its own size.
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    bool m_stretch = true;
};

} // namespace widgets
