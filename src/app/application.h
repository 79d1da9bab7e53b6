#pragma once

#include <QApplication>

#include <memory>

namespace platform {
class MessageBoxes;
}

namespace app {

class MainWindow;
struct RealServices;

/// The application object: the title, the real services, the main window, and the boundary that
/// turns an error no handler caught into the error box while the program goes on.
class Application final : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    /// Creates and shows the main window over the program folder of the executable.
    void start();

    /// Shows errors escaping event handlers through `messages` (the real boxes by default).
    void setErrorBoxes(platform::MessageBoxes* messages) { m_errorBoxes = messages; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<RealServices> m_services;
    std::unique_ptr<MainWindow> m_mainWindow;
    platform::MessageBoxes* m_errorBoxes = nullptr;
};

} // namespace app
