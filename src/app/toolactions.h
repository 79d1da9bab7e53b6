#pragma once

#include "core/programfolder.h"
#include "services.h"

#include <QObject>

class QUrl;
class QWidget;

namespace app {

class InterfaceLanguage;

/// What the tool buttons of the bottom bar do: the options and update dialogs, help, the About
/// window, the web site and e-mail.
class ToolActions final : public QObject {
    Q_OBJECT

public:
    /// Actions for `window`; the options dialog applies its language through `language`.
    ToolActions(QWidget* window, core::ProgramFolder folder, Services services, InterfaceLanguage& language);

    /// Runs the action of the tool button named `button`; other names do nothing.
    void run(const QString& button);

    /// Opens the options dialog, modal (design: Img_szClick).
    void openOptions();
    /// Opens a new update dialog beside the window (design: Img_sjClick).
    void openUpdate();
    /// Shows the help topic "welcome.htm" of help.chm beside the program (design: img_helpClick,
    /// and the hidden menu's helpClick). Throws core::Error when no help viewer can be made.
    void showHelp();
    /// Shows the About window: a new splash window, modal, closing on a click or by itself
    /// (design: Img_aboutClick).
    void showAbout();
    /// Opens the web site in the browser (design: Img_zyClick).
    void openWebSite();
    /// Opens a new e-mail to the address of the setting [server] email (design: Img_emailClick).
    void writeEmail();

private:
    /// Hands `url` to the system; shows it in a message when no program took it.
    void openAddress(const QUrl& url);

    QWidget* m_window;
    core::ProgramFolder m_folder;
    Services m_services;
    InterfaceLanguage& m_language;
};

} // namespace app
