/*
 * Sets up the real application: it creates the concrete platform services, opens the main window
 * with a view of them, and sends errors that escape event handlers to an error box instead of
 * ending the program. The error-box pointer points into the owned services, and the window's
 * message boxes and file dialogs get it as their parent once it exists.
 */
#include "application.h"

#include "automation.h"
#include "content/settings.h"
#include "core/error.h"
#include "core/programfolder.h"
#include "fonts.h"
#include "mainwindow.h"
#include "platform/chmhelpviewer.h"
#include "platform/desktopurlopener.h"
#include "platform/movieview.h"
#include "platform/mpg123player.h"
#include "platform/networkhttpclient.h"
#include "platform/networkonlinecheck.h"
#include "platform/pluginanimationviews.h"
#include "platform/soundeffectcueplayer.h"
#include "platform/systemlanguage.h"
#include "platform/widgetfiledialogs.h"
#include "platform/widgetmessageboxes.h"
#include "startup.h"

#include <QTimer>

namespace app {

// Members are built in declaration order, so animationPlugin comes before animations and urls
// before help, which are built from them.
struct RealServices {
    platform::WidgetMessageBoxes messages;
    platform::Mpg123Player player;
    platform::SoundEffectCuePlayer cues;
    platform::LocaleSystemLanguage systemLanguage;
    platform::WidgetFileDialogs fileDialogs;
    platform::NetworkHttpClients http;
    platform::NetworkOnlineCheck online;
    // Movies the program draws play natively; the plug-in's web view plays any other.
    platform::PluginAnimationViews animationPlugin{core::ProgramFolder::ofApplication()};
    platform::MovieViews animations{animationPlugin};
    platform::DesktopUrlOpener urls;
    platform::ChmHelpViewer help{urls};

    Services view()
    {
        return {messages, player, cues, systemLanguage, fileDialogs, http, online, animations, urls, help};
    }
};

// m_errorBoxes is initialised from m_services, so its declaration must stay after m_services.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_services(std::make_unique<RealServices>())
    , m_errorBoxes(&m_services->messages)
{
    setApplicationName(QString::fromUtf16(platform::ApplicationTitle));
    setApplicationVersion(content::Settings::builtVersion());
    installFontSubstitutions();
    exposeLaterObjectNames(*this);
}

Application::~Application() = default;

void Application::start()
{
    // The callback receives the window so that later message boxes and file dialogs are parented
    // to it.
    m_mainWindow = openMainWindow(core::ProgramFolder::ofApplication(), m_services->view(), [this](MainWindow& window) {
        m_services->messages.setParentWindow(&window);
        m_services->fileDialogs.setParentWindow(&window);
    });
    // For the start-up benchmark: end as soon as the shown window has nothing left to do.
    if (qEnvironmentVariable("PELORIN_EXIT_WHEN_IDLE") == u"1")
        QTimer::singleShot(0, this, &QCoreApplication::quit);
}

// Only core::Error and std::exception are caught; after the box is shown, the event counts as not
// handled.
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
