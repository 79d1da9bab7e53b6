#include "windowchrome.h"

#include "shell/mainwindownames.h"
#include "widgets/draghandle.h"
#include "widgets/mouse.h"
#include "widgets/picturebox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

namespace {

struct FramePiece {
    const char* name;
    QRect box; ///< at the design size 1016 × 709; the layout rule places them for the real size
};

constexpr FramePiece framePieces[] = {
    {names::frame::leftUpper, {0, 55, 207, 456}},    {names::frame::leftLower, {0, 511, 207, 140}},
    {names::frame::rightUpper, {986, 0, 30, 508}},   {names::frame::rightLower, {986, 508, 30, 143}},
    {names::frame::bottomLeft, {0, 651, 769, 58}},   {names::frame::bottomMiddle, {769, 651, 217, 58}},
    {names::frame::bottomRight, {986, 651, 30, 58}}, {names::frame::titleLeft, {0, 0, 769, 55}},
    {names::frame::titleMiddle, {769, 0, 217, 55}},
};

} // namespace

WindowChrome::WindowChrome(QWidget* window, std::function<bool()> askToQuit)
    : QObject(window)
    , m_window(window)
    , m_askToQuit(std::move(askToQuit))
{
    for (const FramePiece& piece : framePieces) {
        const QString name = QString::fromLatin1(piece.name);
        auto* picture = new widgets::PictureBox(name, name.toLower(), window);
        picture->setGeometry(piece.box);
    }
    const auto restAll = [this] { showRestPictures(true); };
    QWidget* title = window->findChild<QWidget*>(QString::fromLatin1(names::frame::titleLeft));
    widgets::makeDragHandle(title, window); // Imgd11MouseDown
    widgets::onMouse(title, {.move =
                                 [this, restAll] {
                                     restAll();
                                     emit titleBarHovered();
                                 },
                             .doubleClick = [this] { toggleMaximised(); }});
    widgets::onMouse(window->findChild<QWidget*>(QString::fromLatin1(names::frame::titleMiddle)), {.move = restAll});
    widgets::onMouse(window->findChild<QWidget*>(QString::fromLatin1(names::frame::rightUpper)),
                     {.move = [this] { showRestPictures(false); }});

    m_minimise = button(names::titleBar::minimise, "zhx1", window);
    m_maximise = button(names::titleBar::maximise, "zdh3", window);
    m_close = button(names::titleBar::close, "gb1", window);
    widgets::onMouse(m_minimise, {.move = [this] { m_minimise->setPicture(QStringLiteral("zxh3")); },
                                  .down = [this](Qt::MouseButton) { m_minimise->setPicture(QStringLiteral("zhx2")); },
                                  .up =
                                      [this](Qt::MouseButton) {
                                          m_minimise->setPicture(QStringLiteral("zhx1"));
                                          m_window->showMinimized();
                                      }});
    widgets::onMouse(
        m_maximise,
        {.move = [this] { m_maximise->setPicture(m_maximised ? QStringLiteral("zdh5") : QStringLiteral("zdh6")); },
         .down =
             [this](Qt::MouseButton) {
                 m_maximise->setPicture(m_maximised ? QStringLiteral("zdh1") : QStringLiteral("zdh4"));
             },
         .up = [this](Qt::MouseButton) { m_maximise->setPicture(maximiseRest()); },
         .click = [this] { toggleMaximised(); }});
    widgets::onMouse(m_close, {.move = [this] { m_close->setPicture(QStringLiteral("gb3")); },
                               .down = [this](Qt::MouseButton) { m_close->setPicture(QStringLiteral("gb2")); },
                               .up =
                                   [this](Qt::MouseButton) {
                                       m_close->setPicture(QStringLiteral("gb1"));
                                       if (m_askToQuit())
                                           m_window->close();
                                   }});
}

widgets::PictureBox* WindowChrome::button(const char* name, const char* rest, QWidget* window)
{
    auto* picture = new widgets::PictureBox(QString::fromLatin1(name), QString::fromLatin1(rest), window);
    picture->resize(24, 24);
    picture->move(0, 11);
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

QString WindowChrome::maximiseRest() const
{
    return m_maximised ? QStringLiteral("zdh2") : QStringLiteral("zdh3");
}

void WindowChrome::showRestPictures(bool maximiseToo)
{
    m_minimise->setPicture(QStringLiteral("zhx1"));
    m_close->setPicture(QStringLiteral("gb1"));
    if (maximiseToo)
        m_maximise->setPicture(maximiseRest());
}

void WindowChrome::maximise()
{
    m_maximised = true;
    m_maximise->setPicture(QStringLiteral("ZDH2"));
    m_window->setWindowState(Qt::WindowMaximized);
    if (const QScreen* screen = m_window->screen())
        m_window->setGeometry(screen->availableGeometry());
}

void WindowChrome::restore()
{
    m_maximised = false;
    m_maximise->setPicture(QStringLiteral("ZDH3"));
    m_window->setWindowState(Qt::WindowNoState);
    QRect box(0, 0, 800, 600);
    if (const QScreen* screen = m_window->screen()) {
        const QRect area = screen->geometry();
        box.moveTo(area.left() + (area.width() - 800) / 2, area.top() + (area.height() - 600) / 2);
    }
    m_window->setGeometry(box);
}

void WindowChrome::toggleMaximised()
{
    if (m_maximised)
        restore();
    else
        maximise();
}

} // namespace app
