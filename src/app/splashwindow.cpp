#include "splashwindow.h"

#include "automation.h"
#include "core/inifile.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>

#include <cmath>

namespace app {

int SplashWindow::counter = 1;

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
    ver = widgets::named<QLabel>("ver", this);
    ver->move(22, 256);
    ver->hide();
    ver->setText(core::IniFile(folder.path(u"option.ini"))
                     .read(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("4.42")));
    widgets::onMouse(picture, {.click = [this] { close(); }}); // TntImage1Click
    widgets::onMouse(this, {.click = [this] { close(); }});    // FormClick

    counter = 1;
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &SplashWindow::Timer1Timer);
    Timer1.start();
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

void SplashWindow::Timer1Timer()
{
    ++counter;
    if (counter > 9) {
        Timer1.stop();
        counter = 1;
        close();
    }
}

} // namespace app
