#include "ruffleview.h"

#include <QEvent>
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
        if (!m_page->isVisible())
            pauseAndFreeze();
    });
    // The web view hides its page with itself, also when an ancestor is hidden.
    connect(m_page, &QWebEnginePage::visibleChanged, this, [this](bool visible) {
        if (!visible)
            pauseAndFreeze();
    });
    m_web->installEventFilter(this);
    // A crashed page would leave the view dead for good: start it again.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_pageReady = false;
        loadPage();
    });
    loadPage();
}

RuffleView::~RuffleView()
{
    // The web view outlives this part of the view and hides its page as it goes: none of that may reach
    // this view.
    m_web->removeEventFilter(this);
    disconnect(m_page, nullptr, this, nullptr);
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

bool RuffleView::eventFilter(QObject* watched, QEvent* event)
{
    // The page is made active and the movie goes on before the web view shows the page: a paused
    // player draws a play button, which would flash up for a frame.
    if (watched == m_web && event->type() == QEvent::Show && m_pageReady) {
        m_page->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        m_page->runJavaScript(QStringLiteral("pelorin.resume()"));
    }
    return AnimationView::eventFilter(watched, event);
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

void RuffleView::pauseAndFreeze()
{
    if (!m_pageReady)
        return;
    // A frozen page runs no script: the movie is paused first, and the page frozen once the pause is
    // done, unless it has been shown again meanwhile. A deleted page answers with no value.
    m_page->runJavaScript(QStringLiteral("pelorin.pause(); true"), [this](const QVariant& paused) {
        if (paused.toBool() && m_pageReady && !m_page->isVisible())
            m_page->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
    });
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
