#include "toolactions.h"

#include "content/settings.h"
#include "interfacelanguage.h"
#include "optionsdialog.h"
#include "platform/helpviewer.h"
#include "platform/urlopener.h"
#include "shell/mainwindownames.h"
#include "splashwindow.h"
#include "updatedialog.h"

#include <QUrl>

namespace app {

ToolActions::ToolActions(QWidget* window, core::ProgramFolder folder, Services services, InterfaceLanguage& language)
    : QObject(window)
    , m_window(window)
    , m_folder(std::move(folder))
    , m_services(services)
    , m_language(language)
{
}

void ToolActions::run(const QString& button)
{
    const std::pair<const char*, void (ToolActions::*)()> actions[] = {
        {names::tools::options, &ToolActions::openOptions}, {names::tools::webSite, &ToolActions::openWebSite},
        {names::tools::email, &ToolActions::writeEmail},    {names::tools::about, &ToolActions::showAbout},
        {names::tools::help, &ToolActions::showHelp},       {names::tools::update, &ToolActions::openUpdate}};
    for (const auto& [name, action] : actions) {
        if (button == QLatin1String(name))
            (this->*action)();
    }
}

void ToolActions::openOptions()
{
    OptionsDialog dialog(m_folder, m_services, [this](language::Operation operation, const QString& code) {
        m_language.apply(operation);
        m_language.setCode(code);
    });
    dialog.exec();
}

void ToolActions::openUpdate()
{
    auto* dialog = new UpdateDialog(m_folder, m_services.http, m_services.online, m_services.messages, m_services.urls,
                                    m_services.systemLanguage, m_window);
    dialog->show();
}

void ToolActions::showHelp()
{
    m_services.help.showTopic(m_folder.path(u"help.chm"), QStringLiteral("welcome.htm"));
}

void ToolActions::showAbout()
{
    auto* about = new SplashWindow(m_folder, m_window); // closes itself on a click or after nine ticks
    about->setWindowModality(Qt::ApplicationModal);
    about->showFading();
}

void ToolActions::openWebSite()
{
    openAddress(content::Settings(m_folder).serverUrl());
}

void ToolActions::writeEmail()
{
    openAddress(QUrl(u"mailto:" + content::Settings(m_folder).email()));
}

void ToolActions::openAddress(const QUrl& url)
{
    platform::openOrShowAddress(m_services.urls, m_services.messages, url, QStringLiteral("info"));
}

} // namespace app
