#include "splashwindow.h"

#include "automation.h"
#include "content/settings.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>

#include <cmath>

namespace app {

QPoint splashPosition(QSize screen)
{
    // std::nearbyint rounds halves to the even integer in the default rounding mode.
    return {int(std::nearbyint((screen.width() - 648) / 2.0)), int(std::nearbyint((screen.height() - 468) / 2.0))};
}

SplashWindow::SplashWindow(const core::ProgramFolder& folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(640, 441);
    auto* picture = new widgets::PictureBox(QStringLiteral("TntImage1"), QStringLiteral("splash"), this);
    picture->setGeometry(0, 0, 640, 441);
    m_version = widgets::named<QLabel>("ver", this);
    m_version->move(22, 256);
    m_version->hide();
    m_version->setText(content::Settings(folder).installedVersion());
    widgets::onMouse(picture, {.click = [this] { close(); }}); // TntImage1Click
    widgets::onMouse(this, {.click = [this] { close(); }});    // FormClick

    m_tickTimer.setInterval(1000);
    connect(&m_tickTimer, &QTimer::timeout, this, &SplashWindow::countTick);
    m_tickTimer.start();
    exposeObjectNames(this);
}

void SplashWindow::showFading()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft() + splashPosition(screen->size()));
    setWindowOpacity(0.0);
    show();
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(1000);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashWindow::countTick()
{
    ++m_ticks;
    if (m_ticks > 9) {
        m_tickTimer.stop();
        close();
    }
}

} // namespace app
