#pragma once

#include "core/programfolder.h"

#include <QObject>
#include <QString>

#include <functional>

namespace platform {
class HttpClient;
class HttpClients;
class MessageBoxes;
class UrlOpener;
} // namespace platform

namespace update {

/// The version check at the end of start-up. It runs in the background once the main window is up,
/// so a slow or silent server never holds the start: the download gives up after 5000 ms without
/// data. When the version page names a newer version than the installed one, it closes the splash
/// window and offers to open the download page. Every failure ends the check without a word.
class StartupUpdateCheck final : public QObject {
    Q_OBJECT

public:
    /// A check over `folder`'s option.ini and update folder; the services must outlive it.
    StartupUpdateCheck(core::ProgramFolder folder, platform::HttpClients& http, platform::MessageBoxes& messages,
                       platform::UrlOpener& urls, QObject* parent = nullptr);

    /// Starts the check unless key `update` of section `start` in option.ini is "0" (or missing), and
    /// returns at once. `installedVersion` is the version the main window shows; `closeSplash` runs
    /// before the question, so the question is never hidden behind the splash window.
    void start(const QString& installedVersion, std::function<void()> closeSplash);

signals:
    /// The check is over, whatever its outcome; always sent after start() has returned.
    void ended();

private:
    void pageArrived(const QByteArray& body);
    void offer(const QString& latest);

    core::ProgramFolder m_folder;
    platform::HttpClients& m_http;
    platform::MessageBoxes& m_messages;
    platform::UrlOpener& m_urls;
    platform::HttpClient* m_client = nullptr; ///< made by start(), a child of this object
    QString m_installed;
    std::function<void()> m_closeSplash;
};

} // namespace update
