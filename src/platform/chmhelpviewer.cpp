#include "chmhelpviewer.h"

#include "core/error.h"
#include "helpfileheader.h"
#include "urlopener.h"

#include <chm_lib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

#include <optional>

namespace platform {

namespace {

const QString Scheme = QStringLiteral("chm");

struct ChmClose {
    void operator()(chmFile* file) const { chm_close(file); }
};
using ChmHandle = std::unique_ptr<chmFile, ChmClose>;

// Returns the object at `path` ("/welcome.htm") of `file`, or nullopt when the file has none.
std::optional<QByteArray> readObject(chmFile* file, const QString& path)
{
    chmUnitInfo unit{};
    if (chm_resolve_object(file, path.toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    QByteArray bytes(qsizetype(unit.length), Qt::Uninitialized);
    const LONGINT64 read =
        chm_retrieve_object(file, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(unit.length));
    if (read != LONGINT64(unit.length))
        return std::nullopt;
    return bytes;
}

// The window's own page in place of one the help file cannot give.
QString notice(const QString& text)
{
    return QStringLiteral("<html><body><h3>%1</h3></body></html>").arg(text.toHtmlEscaped());
}

// A text browser whose chm: addresses name the objects of one compiled help file.
class ChmBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    /// Reads the objects of the compiled help file `path` from now on, opening it afresh.
    void open(const QString& path)
    {
        m_path = path;
        QFile file(path);
        const bool plausible = file.open(QIODevice::ReadOnly) && isPlausibleHelpFile(file);
        m_file.reset(plausible ? chm_open(QFile::encodeName(path).constData()) : nullptr);
    }
    /// Returns the path given to the last open().
    const QString& path() const { return m_path; }

    QVariant loadResource(int type, const QUrl& url) override
    {
        // Only the help file's own objects are shown; nothing is read from disk or network.
        if (url.scheme() != Scheme)
            return {};
        const QString path = url.path(QUrl::FullyDecoded);
        if (m_file != nullptr) {
            if (std::optional<QByteArray> bytes = readObject(m_file.get(), path))
                return *bytes;
        }
        if (type != QTextDocument::HtmlResource)
            return {};
        const QString file = QDir::toNativeSeparators(m_path);
        if (m_file == nullptr)
            return notice(QStringLiteral("The help file \"%1\" cannot be opened.").arg(file));
        return notice(QStringLiteral("The help file \"%1\" has no page \"%2\".").arg(file, path.mid(1)));
    }

private:
    QString m_path;
    ChmHandle m_file;
};

} // namespace

class ChmHelpViewer::Window final : public QMainWindow {
public:
    explicit Window(UrlOpener& urls)
    {
        setWindowTitle(QStringLiteral("Pelorin Help"));
        // The help may stay open beside the program; the program still ends with its main window.
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(820, 640);
        m_browser = new ChmBrowser(this);
        // Links are followed below: the file's own pages here, web and mail addresses by the system.
        m_browser->setOpenLinks(false);
        setCentralWidget(m_browser);
        connect(m_browser, &QTextBrowser::anchorClicked, this, [this, &urls](const QUrl& url) {
            if (url.scheme() == Scheme)
                m_browser->setSource(url);
            else if (url.scheme() == u"http" || url.scheme() == u"https" || url.scheme() == u"mailto") {
                if (!urls.open(url))
                    statusBar()->showMessage(QStringLiteral("No program could open %1").arg(url.toString()));
            }
        });

        QToolBar* tools = addToolBar(QStringLiteral("Navigation"));
        tools->setMovable(false);
        QAction* back = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"), m_browser,
                                         &QTextBrowser::backward);
        QAction* forward = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"),
                                            m_browser, &QTextBrowser::forward);
        tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Home"), m_browser,
                         &QTextBrowser::home);
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    }

    void showTopic(const QString& file, const QString& topic)
    {
        const bool otherFile = file != m_browser->path();
        // Opened on every call: the file may have been built again since the last one.
        m_browser->open(file);
        if (otherFile)
            m_browser->clearHistory();
        const QUrl url = QUrl(QStringLiteral("chm:///")).resolved(QUrl(topic));
        // The browser skips an address it already shows, yet the file behind it may have changed.
        if (m_browser->source() == url)
            m_browser->reload();
        else
            m_browser->setSource(url);
        if (isMinimized())
            showNormal();
        else
            show();
        raise();
        activateWindow();
    }

private:
    ChmBrowser* m_browser = nullptr;
};

ChmHelpViewer::ChmHelpViewer(UrlOpener& urls)
    : m_urls(urls)
{
}

ChmHelpViewer::~ChmHelpViewer() = default;

void ChmHelpViewer::showTopic(const QString& file, const QString& topic)
{
    if (m_window == nullptr) {
        // Widgets need a widget application: without one there is no window to show the help in.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            throw core::Error(QStringLiteral("HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!"));
        m_window = std::make_unique<Window>(m_urls);
    }
    m_window->showTopic(file, topic);
}

QMainWindow* ChmHelpViewer::window() const
{
    return m_window.get();
}

} // namespace platform
