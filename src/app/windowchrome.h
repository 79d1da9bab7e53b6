#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace widgets {
class PictureBox;
}

namespace app {

/// The drawn frame of the main window: the title bar, edges and bottom bar pictures, the three
/// window buttons with their picture states, moving the window by its title picture, and
/// maximise/restore between the screen and an 800 × 600 window.
class WindowChrome final : public QObject {
    Q_OBJECT

public:
    /// Creates the frame pictures and buttons on `window`. `askToQuit` asks the quit question and
    /// returns whether to close.
    WindowChrome(QWidget* window, std::function<bool()> askToQuit);

    /// Returns whether the window is maximised (covers the screen's available area).
    bool isMaximised() const { return m_maximised; }
    /// Covers the screen's available area, also where the window manager ignores the request.
    void maximise();
    /// Becomes an 800 × 600 window centred on the screen.
    void restore();

    /// Toggles between maximised and restored (design: img_zdhClick).
    void toggleMaximised();

signals:
    /// The pointer moved over the title picture `Imgd11`.
    void titleBarHovered();

private:
    widgets::PictureBox* button(const char* name, const char* rest, QWidget* window);
    void showRestPictures(bool maximiseToo);
    QString maximiseRest() const;

    QWidget* m_window;
    std::function<bool()> m_askToQuit;
    bool m_maximised = false;
    widgets::PictureBox* m_minimise = nullptr;
    widgets::PictureBox* m_maximise = nullptr;
    widgets::PictureBox* m_close = nullptr;
};

} // namespace app
