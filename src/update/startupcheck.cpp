#include "startupcheck.h"

#include "content/settings.h"
#include "core/error.h"
#include "platform/httpclient.h"
#include "platform/httpclients.h"
#include "platform/messageboxes.h"
#include "platform/urlopener.h"
#include "versioncheck.h"

#include <QTimer>

namespace update {

namespace {

// A server that sends nothing for this long is given up, so start-up is never held for long.
constexpr int transferTimeoutMs = 5000;

} // namespace

StartupUpdateCheck::StartupUpdateCheck(core::ProgramFolder folder, platform::HttpClients& http,
                                       platform::MessageBoxes& messages, platform::UrlOpener& urls, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_http(http)
    , m_messages(messages)
    , m_urls(urls)
{
}

void StartupUpdateCheck::start(const QString& installedVersion, std::function<void()> closeSplash)
{
    m_installed = installedVersion;
    m_closeSplash = std::move(closeSplash);
    if (!content::Settings(m_folder).checkUpdatesAtStart()) {
        QTimer::singleShot(0, this, &StartupUpdateCheck::ended);
        return;
    }
    if (!m_client) {
        m_client = m_http.create(this);
        connect(m_client, &platform::HttpClient::finished, this, &StartupUpdateCheck::pageArrived);
        connect(m_client, &platform::HttpClient::failed, this, &StartupUpdateCheck::ended);
    }
    m_client->get({updateServerUrl(m_folder, StartupPagePath), MaxPageBytes, transferTimeoutMs});
}

void StartupUpdateCheck::pageArrived(const QByteArray& body)
{
    try {
        const VersionFile file(m_folder);
        file.store(body);
        offer(file.latestVersion());
    } catch (const core::Error&) {
        // A page that cannot be stored ends the check quietly, as every other failure does.
    }
    emit ended();
}

void StartupUpdateCheck::offer(const QString& latest)
{
    if (!isNewerVersion(latest, m_installed))
        return;
    if (m_closeSplash)
        m_closeSplash();
    const QString question =
        QStringLiteral("Current version:%1 ,Newest version:%2.\r\nDo you update now?").arg(m_installed, latest);
    const auto answer = m_messages.show(question, QStringLiteral("license"), platform::MessageBoxes::Icon::Question,
                                        platform::MessageBoxes::Yes | platform::MessageBoxes::No);
    if (answer == platform::MessageBoxes::Yes) {
        platform::openOrShowAddress(m_urls, m_messages, updateServerUrl(m_folder, StartupDownloadPath),
                                    QStringLiteral("license"));
    }
}

} // namespace update
