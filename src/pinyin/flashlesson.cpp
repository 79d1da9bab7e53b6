#include "flashlesson.h"

#include "content/serveraddress.h"
#include "content/settings.h"
#include "platform/animationview.h"
#include "platform/httpclient.h"
#include "platform/httpclients.h"
#include "platform/messageboxes.h"
#include "platform/onlinecheck.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

namespace pinyin {

namespace {

// The object names of the animation views of the two pages.
constexpr char initialsView[] = "WebShenmu";
constexpr char finalsView[] = "WebYunmu";

// A lesson is a short animation; anything much larger is not one.
constexpr qint64 largestLesson = 8 * 1024 * 1024;
// A server that stops sending for this long has stalled.
constexpr int stallTimeoutMs = 30000;

} // namespace

FlashLesson::FlashLesson(Kind kind, const Controls& controls, core::ProgramFolder folder, Services services)
    : QObject(controls.page)
    , m_kind(kind)
    , m_folder(std::move(folder))
    , m_services(services)
    , m_controls(controls)
{
    m_controls.progress->setTextVisible(false);
    connect(m_controls.button, &QPushButton::clicked, this, &FlashLesson::showLesson);
}

platform::HttpClient& FlashLesson::http()
{
    // Made on the first fetch: most learners have their lessons on disk, and start-up stays lean.
    if (!m_http) {
        m_http = m_services.http.create(this);
        connect(m_http, &platform::HttpClient::workBegin, this, &FlashLesson::workBegin);
        connect(m_http, &platform::HttpClient::work, this, &FlashLesson::work);
        connect(m_http, &platform::HttpClient::workEnd, this, &FlashLesson::workEnd);
        connect(m_http, &platform::HttpClient::finished, this, &FlashLesson::fetched);
        connect(m_http, &platform::HttpClient::failed, this, &FlashLesson::fetchEnded);
    }
    return *m_http;
}

QString FlashLesson::lessonName() const
{
    const QTableWidgetItem* cell = m_controls.grid->currentItem();
    QString name = cell ? cell->text() : QString();
    if (m_kind == Kind::Finals)
        name.replace(u'ü', u'v');
    return name;
}

QString FlashLesson::localPath(const QString& name) const
{
    return m_folder.path(QString(u"data\\pinyin\\" + name + u".swf"));
}

void FlashLesson::showLesson()
{
    if (m_fetching)
        return; // the lesson being fetched shows when it has arrived
    const QString name = lessonName();
    const QString path = localPath(name);
    if (QFileInfo::exists(path)) {
        show(path);
        return;
    }
    if (!m_services.online.isOnline()) {
        m_services.messages.show(QStringLiteral("Please connect to the network first!"), QStringLiteral("info"),
                                 platform::MessageBoxes::Icon::Information, platform::MessageBoxes::Ok);
        return;
    }
    m_fetching = true;
    m_closedWhileFetching = false;
    m_fetchedPath = path;
    const QUrl url = content::serverUrl(content::Settings(m_folder).serverUrl(), u"/pinyinflash/" + name + u".swf");
    http().get({url, largestLesson, stallTimeoutMs});
}

void FlashLesson::fetched(const QByteArray& body)
{
    // The whole body has arrived; it replaces the file in one step or not at all. Failures are silent.
    QDir().mkpath(QFileInfo(m_fetchedPath).path()); // a fresh program folder has no lessons yet
    QSaveFile file(m_fetchedPath);
    if (file.open(QIODevice::WriteOnly) && file.write(body) == body.size())
        file.commit();
    fetchEnded();
}

void FlashLesson::fetchEnded()
{
    m_fetching = false;
    if (!m_closedWhileFetching)
        show(m_fetchedPath); // also after a failure: the view then shows nothing
}

void FlashLesson::workBegin(qint64 expected)
{
    m_controls.progress->setRange(0, int(std::clamp<qint64>(expected, 0, largestLesson)));
    m_controls.progress->setValue(0);
    m_controls.progress->show();
}

void FlashLesson::work(qint64 received)
{
    m_controls.progress->setValue(int(std::min<qint64>(received, m_controls.progress->maximum())));
}

void FlashLesson::workEnd()
{
    m_controls.progress->setValue(0);
    m_controls.progress->hide();
}

void FlashLesson::show(const QString& path)
{
    if (!m_view) {
        m_view = m_services.animations.create(m_controls.page);
        m_view->setObjectName(QString::fromLatin1(m_kind == Kind::Initials ? initialsView : finalsView));
        m_view->resize(0, 0);
        connect(m_view, &platform::AnimationView::downloadBegin, this, &FlashLesson::downloadBegin);
        connect(m_view, &platform::AnimationView::downloadComplete, this, &FlashLesson::downloadComplete);
    }
    m_view->setGeometry(m_controls.description->geometry());
    m_view->show();
    m_view->raise();
    m_view->play(path);
}

void FlashLesson::close()
{
    if (m_fetching)
        m_closedWhileFetching = true;
    if (!m_view)
        return;
    m_view->clear();
    m_view->resize(0, 0);
}

void FlashLesson::downloadBegin()
{
    m_controls.button->setText(QStringLiteral("Flash are being downloaded, please wait..."));
}

void FlashLesson::downloadComplete()
{
    if (m_kind == Kind::Finals || m_view->width() > 0)
        m_controls.button->setText(QStringLiteral("Download complete."));
}

} // namespace pinyin
