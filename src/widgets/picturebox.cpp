#include "picturebox.h"

#include "platform/pictures.h"

#include <QPainter>

namespace widgets {

PictureBox::PictureBox(const QString& objectName, const QString& picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(objectName);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QString& name)
{
    if (name == m_picture)
        return;
    m_picture = name;
    update();
}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QSize size = m_stretch ? this->size() : platform::pictures::designSize(m_picture);
    const QPixmap pixmap = platform::pictures::render(m_picture, size, devicePixelRatioF());
    if (!pixmap.isNull())
        QPainter(this).drawPixmap(0, 0, pixmap);
}

} // namespace widgets
