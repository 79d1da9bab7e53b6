#include "application.h"

#include "core/error.h"
#include "core/programfolder.h"
#include "platform/mpg123player.h"
#include "platform/soundeffectcueplayer.h"
#include "platform/systemlanguage.h"
#include "platform/widgetmessageboxes.h"
#include "tform1.h"

namespace app {

struct RealServices {
    platform::WidgetMessageBoxes messages;
    platform::Mpg123Player player;
    platform::SoundEffectCuePlayer cues;
    platform::LocaleSystemLanguage systemLanguage;

    Services view() { return {messages, player, cues, systemLanguage}; }
};

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_services(std::make_unique<RealServices>())
    , m_errorBoxes(&m_services->messages)
{
    setApplicationName(QString::fromUtf16(platform::ApplicationTitle));
}

Application::~Application() = default;

void Application::start()
{
    m_mainWindow = std::make_unique<TForm1>(core::ProgramFolder::ofApplication(), m_services->view());
    m_services->messages.setParentWindow(m_mainWindow.get());
    m_mainWindow->show();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const core::Error& error) {
        m_errorBoxes->showError(error.text());
    } catch (const std::exception& error) {
        m_errorBoxes->showError(QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace app
