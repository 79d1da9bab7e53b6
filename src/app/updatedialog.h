#pragma once

#include "core/programfolder.h"

#include <QDialog>

class QLabel;
class QToolButton;

namespace platform {
class HttpClient;
class HttpClients;
class MessageBoxes;
class OnlineCheck;
class SystemLanguage;
class UrlOpener;
} // namespace platform

namespace app {

/// The update dialog: asks the update server for the newest version and, when it is newer than the
/// installed one, offers the download page in the browser. Not modal and deleted when closed, so
/// several can be open at once; the download runs in the background and closing aborts it
/// (design: TAutoUpdate).
class UpdateDialog final : public QDialog {
    Q_OBJECT

public:
    /// A dialog over `folder`'s option.ini in the language its settings choose; show() it.
    UpdateDialog(core::ProgramFolder folder, platform::HttpClients& http, platform::OnlineCheck& online,
                 platform::MessageBoxes& messages, platform::UrlOpener& urls,
                 const platform::SystemLanguage& systemLanguage, QWidget* parent = nullptr);

    /// Starts the download of the version page and returns; the answer arrives later (design:
    /// btn_nextClick).
    void startCheck();
    /// Closes the dialog (design: btn_update3Click).
    void cancel();

private:
    /// Shows the current version and applies the interface language (design: TntFormCreate).
    void showCurrentVersion();
    /// Aborts a running download when the dialog closes (design: TntFormClose).
    void abortDownload();
    void pageArrived(const QByteArray& body);
    void downloadFailed();

    core::ProgramFolder m_folder;
    platform::OnlineCheck& m_online;
    platform::MessageBoxes& m_messages;
    platform::UrlOpener& m_urls;
    const platform::SystemLanguage& m_systemLanguage;
    platform::HttpClient* m_download = nullptr; ///< (design: IdHTTP1)
    QLabel* m_currentCaption = nullptr;         ///< (design: lbl_ver1)
    QLabel* m_newestCaption = nullptr;          ///< (design: lbl_ver2)
    QLabel* m_currentVersion = nullptr;         ///< (design: oldver)
    QLabel* m_newestVersion = nullptr;          ///< (design: newver)
    QToolButton* m_checkButton = nullptr;       ///< (design: btn_next)
};

} // namespace app
