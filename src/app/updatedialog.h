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

    /// Sets this dialog's captions from the language file `name`. Throws core::Error when it cannot
    /// be read.
    void ApplyLanguage(const QString& name);

    /// Check: starts the download of the version page and returns; the answer arrives later.
    void btn_nextClick();
    /// Cancel.
    void btn_update3Click();

private:
    void TntFormCreate();
    void TntFormClose();
    void pageArrived(const QByteArray& body);
    void downloadFailed();

    core::ProgramFolder m_folder;
    platform::OnlineCheck& m_online;
    platform::MessageBoxes& m_messages;
    platform::UrlOpener& m_urls;
    const platform::SystemLanguage& m_systemLanguage;
    platform::HttpClient* IdHTTP1 = nullptr;
    QLabel* lbl_ver1 = nullptr;
    QLabel* lbl_ver2 = nullptr;
    QLabel* oldver = nullptr;
    QLabel* newver = nullptr;
    QToolButton* btn_next = nullptr;
};

} // namespace app
