#include "ruffleview.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform {

/// The page of a view: hands the player's console lines "pelorin-animation <id> <event>" to the view.
class PlayerPage final : public QWebEnginePage {
public:
    PlayerPage(QObject* parent, std::function<void(int, QStringView)> onEvent)
        : QWebEnginePage(parent)
        , m_onEvent(std::move(onEvent))
    {
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        // Only the page's own script reports; the movie's traces and Ruffle's logs come from elsewhere.
        static const QRegularExpression report(QStringLiteral("^pelorin-animation (\\d+) (\\w+)$"));
        const QRegularExpressionMatch match = report.match(message);
        if (match.hasMatch() && QUrl(source) == url()) {
            m_onEvent(match.captured(1).toInt(), match.capturedView(2));
            return;
        }
        // Ruffle logs every load; only its errors are worth a line on the console.
        if (level == ErrorMessageLevel)
            QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    std::function<void(int, QStringView)> m_onEvent;
};

RuffleView::RuffleView(QWidget* parent, const QString& playerFolder)
    : AnimationView(parent)
    , m_pageUrl(QUrl::fromLocalFile(playerFolder + QStringLiteral("/player.html")))
    , m_web(new QWebEngineView(this))
    , m_page(new PlayerPage(m_web, [this](int id, QStringView event) { onPlayerEvent(id, event); }))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_web);
    m_web->setContextMenuPolicy(Qt::NoContextMenu);
    m_web->setPage(m_page);
    QWebEngineSettings* settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // Movies with sound start without a click.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_pageReady = ok;
        loadPending();
    });
    // A crashed page would leave the view dead for good: start it again.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_pageReady = false;
        loadPage();
    });
    loadPage();
}

void RuffleView::play(const QString& path)
{
    m_pending = path;
    loadPending();
}

void RuffleView::clear()
{
    m_pending.reset();
    ++m_loadId;
    m_completed = true;
    if (m_pageReady)
        m_page->runJavaScript(QStringLiteral("pelorin.clear()"));
}

void RuffleView::showEvent(QShowEvent* event)
{
    AnimationView::showEvent(event);
    loadPending();
}

void RuffleView::loadPage()
{
    m_page->load(m_pageUrl);
}

void RuffleView::loadPending()
{
    // A movie loaded while hidden would have played unseen by the time the view shows.
    if (!m_pending || !m_pageReady || !isVisible())
        return;
    const QString path = *std::exchange(m_pending, std::nullopt);
    const int id = ++m_loadId;
    m_begun = false;
    m_completed = false;
    // Ruffle would show its error screen for a missing file: the page shows nothing instead.
    const QJsonValue url =
        QFileInfo::exists(path) ? QJsonValue(QUrl::fromLocalFile(path).toString()) : QJsonValue(QJsonValue::Null);
    const QString arguments = QString::fromUtf8(QJsonDocument(QJsonArray{url, id}).toJson(QJsonDocument::Compact));
    m_page->runJavaScript(QStringLiteral("pelorin.play(...%1)").arg(arguments));
}

void RuffleView::onPlayerEvent(int id, QStringView event)
{
    if (id != m_loadId || m_completed)
        return;
    // Each load reports one begin and then one complete, whichever order the player's events take.
    if (!m_begun) {
        m_begun = true;
        emit downloadBegin();
        if (id != m_loadId)
            return; // a handler started another load
    }
    if (event == u"complete") {
        m_completed = true;
        emit downloadComplete();
    }
}

} // namespace platform
