/*
 * Drives the start-up update check and the update dialog against a loopback HTTP server that
 * answers each path from m_pages, with recording message boxes and URL opener and fixed online
 * check and language. Each test writes option.ini, pointing at the server, into a fresh temporary
 * program folder, sets what the server answers, runs the check or opens the dialog, then compares
 * the boxes shown, the URLs opened, the request count and the files left behind. init resets all
 * shared state before every test, and cleanup deletes any dialog still open and releases held
 * requests, so no test depends on the one before. The version rows fix which versions count as
 * newer; the failure rows cover missing, refused, oversized and stalled downloads.
 */
#include "app/updatedialog.h"
#include "core/programfolder.h"
#include "platform/networkhttpclient.h"
#include "support/fixedlanguage.h"
#include "support/fixedonlinecheck.h"
#include "support/fixtures.h"
#include "support/loopbackhttpserver.h"
#include "support/recordingmessageboxes.h"
#include "support/recordingurlopener.h"
#include "update/startupcheck.h"

#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>

using Boxes = platform::MessageBoxes;

namespace {

// Twice that time-out, so the stalled row still ends within one wait.
constexpr int patienceMs = 10000; // the stalled start-up check alone takes its 5000 ms

// A version page naming `version`, after a section that outlives the dialog's check.
QByteArray page(const QByteArray& version)
{
    // News comes before Version, so removing the Version section leaves exactly restOfPage.
    return "[News]\r\ntext=faster\r\n[Version]\r\nlatest version=" + version;
}
// Has no Version section, so there is no latest version to compare.
const QByteArray pageWithoutValue = "[News]\r\ntext=faster";

// What is left of page() once the dialog has deleted the Version section.
const QByteArray restOfPage = "[News]\r\ntext=faster\r\n";

QByteArray oversized()
{
    // 64 KiB of x after a comment sign push the body past 64 KB, while the version line stays
    // readable at the start.
    return page("4.5") + "\r\n;" + QByteArray(64 * 1024, 'x');
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, away from the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A fresh temporary folder for each test; emplace destroys the previous folder first.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_pages.clear();
        m_boxes = {};
        // Every question is answered No unless a test sets Yes, so by default no URL is opened.
        m_boxes.answer = Boxes::No;
        m_urls = {};
        m_online = {};
        m_language = {};
        // The server lives as long as the test object; only its request count is reset.
        m_server.requests = 0;
        // Copies the language files into the program folder, which the dialog's captions are read
        // from.
        fixtures::copyLanguageFiles(m_dir->path());
    }

    void cleanup()
    {
        // m_dialog is a QPointer, null once the dialog has deleted itself, and delete on null does
        // nothing.
        delete m_dialog;
        // Releases requests the server still holds open, so a stalled connection does not reach
        // into the next test.
        m_server.endStalls();
    }

    // The start-up check.

    void startupOffersANewerVersion_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("offered");
        QTest::newRow("4.5 after 4.42") << page("4.5") << "4.42" << true;
        // These rows fix what counts as newer: 4.5 beats 4.42, but 4.100 and 10.0 do not, and 4.45
        // does not beat an installed 4.50.
        QTest::newRow("4.100 is no newer") << page("4.100") << "4.42" << false;
        QTest::newRow("10.0 is no newer") << page("10.0") << "4.42" << false;
        QTest::newRow("equal") << page("4.42") << "4.42" << false;
        QTest::newRow("missing value") << pageWithoutValue << "4.42" << false;
        QTest::newRow("4.45 before an installed 4.50") << page("4.45") << "4.50" << false;
    }
    void startupOffersANewerVersion()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, installed);
        QFETCH(bool, offered);
        // The start-up check asks for /zsb/update.htm; the dialog asks for /sybupdate/update.htm.
        serve("/zsb/update.htm", {LoopbackHttpServer::ok(body)});
        // update=1 under [start] turns the start-up check on.
        writeOptions(m_server.url(), "[start]\r\nupdate=1\r\n");

        int splashClosed = 0;
        bool splashFirst = false;
        // The callback notes whether it ran before any box was shown.
        runStartupCheck(installed, [&] {
            ++splashClosed;
            splashFirst = m_boxes.shown.isEmpty();
        });

        QCOMPARE(m_server.requests, 1);
        // The page is saved with a CRLF added, whether or not a newer version is offered.
        QCOMPARE(readFile("update/update.ini"), body + "\r\n");
        // The splash is closed only when a question will be asked.
        QCOMPARE(splashClosed, offered ? 1 : 0);
        if (!offered) {
            QVERIFY(m_boxes.shown.isEmpty());
            return;
        }
        QVERIFY(splashFirst); // the question is never hidden behind the splash window
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text,
                 u"Current version:" + installed + u" ,Newest version:4.5.\r\nDo you update now?");
        QCOMPARE(m_boxes.shown[0].caption, QStringLiteral("license"));
        QCOMPARE(m_boxes.shown[0].icon, Boxes::Icon::Question);
        QCOMPARE(m_boxes.shown[0].buttons, Boxes::Yes | Boxes::No);
        QVERIFY(m_urls.opened.isEmpty()); // answered No
    }

    void startupYesOpensTheDownloadPage_data() { browserRows(); }
    void startupYesOpensTheDownloadPage()
    {
        QFETCH(bool, browser);
        serve("/zsb/update.htm", {LoopbackHttpServer::ok(page("4.5"))});
        writeOptions(m_server.url(), "[start]\r\nupdate=1\r\n");
        m_boxes.answer = Boxes::Yes;
        m_urls.answer = browser;
        runStartupCheck("4.42", {});
        // Yes from the start-up check leads to /fullverupdate on the same server.
        checkOpened(m_server.url("/fullverupdate"), browser);
    }

    void startupFailsSilently_data()
    {
        failureRows();
        // A server that accepts the request and then says nothing: given up after the time-out.
        QTest::newRow("stalled") << "stalled";
    }
    void startupFailsSilently()
    {
        QFETCH(QString, failure);
        writeOptions(failingServer(failure, "/zsb/update.htm"), "[start]\r\nupdate=1\r\n");
        bool splashClosed = false;
        runStartupCheck("4.42", [&] { splashClosed = true; });
        QVERIFY(m_boxes.shown.isEmpty());
        // A failed check asks nothing, leaves the splash to start-up and writes no update.ini.
        QVERIFY(!splashClosed);
        QVERIFY(!QFile::exists(m_dir->filePath("update/update.ini")));
    }

    void startupFollowsTheSetting_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("requests");
        // No setting and update=0 both skip the request, while an empty value counts as on.
        QTest::newRow("absent") << QByteArray() << 0;
        QTest::newRow("0") << QByteArray("[start]\r\nupdate=0\r\n") << 0;
        QTest::newRow("1") << QByteArray("[start]\r\nupdate=1\r\n") << 1;
        QTest::newRow("empty goes on") << QByteArray("[start]\r\nupdate=\r\n") << 1;
    }
    void startupFollowsTheSetting()
    {
        QFETCH(QByteArray, options);
        QFETCH(int, requests);
        serve("/zsb/update.htm", {LoopbackHttpServer::ok(page("4.42"))});
        writeOptions(m_server.url(), options);
        runStartupCheck("4.42", {});
        QCOMPARE(m_server.requests, requests);
    }

    // The update dialog.

    void dialogReportsTheNewestVersion_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<QString>("question"); // empty: no newer version
        const QString newer =
            QStringLiteral("Current version:4.42 ,Newest version:%1\r\nDo you update from website now ?");
        QTest::newRow("4.5 after 4.42") << QByteArray() << page("4.5") << "4.5" << newer.arg("4.5");
        QTest::newRow("4.100 is no newer") << QByteArray() << page("4.100") << "4.100"
                                           << "";
        QTest::newRow("10.0 is no newer") << QByteArray() << page("10.0") << "10.0"
                                          << "";
        QTest::newRow("equal") << QByteArray() << page("4.42") << "4.42"
                               << "";
        QTest::newRow("missing value") << QByteArray() << pageWithoutValue << ""
                                       << "";
        // The dialog's installed version is its own setting, not the main window's.
        QTest::newRow("Version of option.ini does not count")
            << QByteArray("[Version]\r\nVersion=4.50\r\n") << page("4.45") << "4.45" << newer.arg("4.45");
        // new under [Ver] is the dialog's installed version, so 4.45 does not beat 4.50 there.
        QTest::newRow("new of Ver counts") << QByteArray("[Ver]\r\nnew=4.50\r\n") << page("4.45") << "4.45"
                                           << "";
    }
    void dialogReportsTheNewestVersion()
    {
        QFETCH(QByteArray, options);
        QFETCH(QByteArray, body);
        QFETCH(QString, newest);
        QFETCH(QString, question);
        serve("/sybupdate/update.htm", {LoopbackHttpServer::ok(body)});
        writeOptions(m_server.url(), options);
        openDialog();
        // What the dialog shows as it closes.
        QStringList shownAtClose;
        // Connected before the check starts, so the labels are read at finished, while the dialog
        // still exists.
        connect(m_dialog, &QDialog::finished, this, [&] {
            for (const char* name : {"lbl_ver1", "lbl_ver2", "oldver", "newver"}) {
                if (label(name)->isVisibleTo(m_dialog))
                    shownAtClose << QString::fromLatin1(name);
            }
            // newver's text comes last, to be matched against newest.
            shownAtClose << label("newver")->text();
        });
        m_dialog->startCheck();
        // m_dialog turns null once the closed dialog has deleted itself.
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog, patienceMs); // closed once the server has answered

        // Exactly one box either way: the question or the note that this is the newest version.
        QCOMPARE(m_boxes.shown.size(), 1);
        const RecordingMessageBoxes::Shown& shown = m_boxes.shown[0];
        if (!question.isEmpty()) {
            QCOMPARE(shown.text, question);
            QCOMPARE(shown.caption, QStringLiteral("license"));
            QCOMPARE(shown.icon, Boxes::Icon::Question);
            QCOMPARE(shown.buttons, Boxes::Yes | Boxes::No);
        } else {
            QCOMPARE(shown.text, QStringLiteral("You are using a newest version."));
            QCOMPARE(shown.caption, QStringLiteral("Update"));
            QCOMPARE(shown.icon, Boxes::Icon::Information);
            QCOMPARE(shown.buttons, Boxes::Buttons(Boxes::Ok));
        }
        QCOMPARE(shownAtClose, QStringList({"lbl_ver1", "lbl_ver2", "oldver", "newver", newest}));
        // The dialog has removed the Version section from the saved page, leaving only News.
        QCOMPARE(readFile("update/update.ini"), restOfPage);
        QVERIFY(m_urls.opened.isEmpty()); // answered No
    }

    void dialogYesOpensTheDownloadPage_data() { browserRows(); }
    void dialogYesOpensTheDownloadPage()
    {
        QFETCH(bool, browser);
        serve("/sybupdate/update.htm", {LoopbackHttpServer::ok(page("4.5"))});
        writeOptions(m_server.url(), {});
        m_boxes.answer = Boxes::Yes;
        m_urls.answer = browser;
        openDialog();
        m_dialog->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!m_urls.opened.isEmpty(), patienceMs);
        // From the dialog, Yes leads to /download.aspx, not to the start-up check's
        // /fullverupdate.
        checkOpened(m_server.url("/download.aspx"), browser);
        QTRY_VERIFY(!m_dialog);
    }

    void dialogAsksForAConnection()
    {
        writeOptions(m_server.url(), {});
        // Offline, the dialog must ask for a connection without sending any request, and stay
        // open.
        m_online.online = false;
        openDialog();
        m_dialog->startCheck();
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, QStringLiteral("Please connect to the network first!"));
        QCOMPARE(m_boxes.shown[0].caption, QStringLiteral("info"));
        QCOMPARE(m_boxes.shown[0].icon, Boxes::Icon::Information);
        QCOMPARE(m_server.requests, 0);
        QVERIFY(m_dialog && m_dialog->isVisible());
    }

    void dialogReportsAFailedDownload_data() { failureRows(); }
    void dialogReportsAFailedDownload()
    {
        QFETCH(QString, failure);
        writeOptions(failingServer(failure, "/sybupdate/update.htm"), {});
        openDialog();
        m_dialog->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!m_boxes.shown.isEmpty(), patienceMs);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, QStringLiteral("Download update info file failed."));
        QCOMPARE(m_boxes.shown[0].caption, QStringLiteral("error"));
        QCOMPARE(m_boxes.shown[0].icon, Boxes::Icon::Error);
        QVERIFY(!QFile::exists(m_dir->filePath("update/update.ini")));
        // The dialog stays, ready to try again.
        QTest::qWait(0);
        // The zero wait before this runs pending events, so a close queued behind the box would
        // already show.
        QVERIFY(m_dialog && m_dialog->isVisible());
        QVERIFY(m_dialog->findChild<QToolButton*>("btn_next")->isEnabled());
    }

    void dialogClosingAbortsTheDownload()
    {
        // An empty answer marked true makes the server hold the request open without replying.
        serve("/sybupdate/update.htm", {{}, true});
        writeOptions(m_server.url(), {});
        openDialog();
        m_dialog->startCheck();
        // Waits until the request is actually held, so cancel meets a running download.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openStalls, 1, patienceMs);
        m_dialog->cancel();
        // The held request disappears once the dialog cancels, before cleanup releases anything.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openStalls, 0, patienceMs);
        QTRY_VERIFY(!m_dialog);
        // Cancelling shows no box, not even the download-failed one.
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void dialogSpeaksItsLanguage_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("caption");
        // Without a language setting the dialog speaks English, whatever system number is given.
        QTest::newRow("English when unset") << QByteArray() << 2052 << "Current version:";
        QTest::newRow("Simplified Chinese") << QByteArray("[language]\r\nlanguage=2\r\n") << 1033 << "当前版本：";
        // language=0 follows the system number from m_language, while language=2 ignores it.
        QTest::newRow("automatic, Taiwan") << QByteArray("[language]\r\nlanguage=0\r\n") << 1028 << "目前版本：";
        QTest::newRow("automatic, Japan") << QByteArray("[language]\r\nlanguage=0\r\n") << 1041 << "現在のバージョン：";
    }
    void dialogSpeaksItsLanguage()
    {
        QFETCH(QByteArray, options);
        QFETCH(int, system);
        QFETCH(QString, caption);
        // new under [Ver] gives the installed version shown in oldver.
        writeOptions(m_server.url(), options + "[Ver]\r\nnew=4.46\r\n");
        m_language.id = system;
        openDialog();
        QCOMPARE(label("lbl_ver1")->text(), caption);
        QCOMPARE(label("oldver")->text(), QStringLiteral("4.46"));
        // The numbers follow their captions, however long the language makes them.
        for (const auto& [number, name] : {std::pair{"oldver", "lbl_ver1"}, std::pair{"newver", "lbl_ver2"}}) {
            const QLabel* before = label(name);
            // Each number starts 5 pixels after its caption's preferred width, so a longer caption
            // moves it right.
            QCOMPARE(label(number)->x(), before->x() + before->sizeHint().width() + 5);
        }
        QVERIFY(m_boxes.shown.isEmpty());
    }

private:
    // Rows of the failed downloads both checks meet.
    static void failureRows()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("not found") << "not found";
        QTest::newRow("refused") << "refused";
        QTest::newRow("larger than 64 KB") << "oversized";
    }
    static void browserRows()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("browser starts") << true;
        QTest::newRow("no browser") << false;
    }

    // Serves `answer` at `path`; every other path is not found.
    void serve(const QByteArray& path, LoopbackHttpServer::Answer answer) { m_pages.insert(path, answer); }

    // Returns the address of a server that fails `failure` at `path`.
    QUrl failingServer(const QString& failure, const QByteArray& path)
    {
        // Listening and then closing leaves a local port with nothing behind it, so connecting
        // there is refused.
        if (failure == u"refused") {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost);
            const QUrl url(u"http://127.0.0.1:%1"_qs.arg(closed.serverPort()));
            closed.close();
            return url;
        }
        if (failure == u"oversized")
            serve(path, {LoopbackHttpServer::ok(oversized())});
        else if (failure == u"stalled")
            serve(path, {{}, true});
        // Not found needs no page: the server answers notFound for any path missing from m_pages.
        return m_server.url();
    }

    void writeOptions(const QUrl& server, const QByteArray& more)
    {
        // The server address goes into [server] url; more follows as further sections.
        fixtures::writeFile(m_dir->path(), "option.ini", "[server]\r\nurl=" + server.toEncoded() + "\r\n" + more);
    }

    void runStartupCheck(const QString& installed, std::function<void()> closeSplash)
    {
        update::StartupUpdateCheck check(core::ProgramFolder(m_dir->path()), m_http, m_boxes, m_urls);
        QSignalSpy ended(&check, &update::StartupUpdateCheck::ended);
        check.start(installed, std::move(closeSplash));
        QVERIFY(ended.isEmpty()); // start-up goes on at once
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, patienceMs);
    }

    void openDialog()
    {
        // Created without a parent and tracked by a QPointer, so it may delete itself on closing
        // and cleanup deletes what is left.
        m_dialog =
            new app::UpdateDialog(core::ProgramFolder(m_dir->path()), m_http, m_online, m_boxes, m_urls, m_language);
        m_dialog->show();
    }

    // After Yes: `url` was opened, and without a browser its address was shown to copy.
    void checkOpened(const QUrl& url, bool browser)
    {
        QCOMPARE(m_urls.opened, QList<QUrl>{url});
        // Without a browser a second box shows the address to copy.
        QCOMPARE(m_boxes.shown.size(), browser ? 1 : 2);
        if (browser)
            return;
        QCOMPARE(m_boxes.shown[1].text, url.toString());
        QCOMPARE(m_boxes.shown[1].caption, QStringLiteral("license"));
        QCOMPARE(m_boxes.shown[1].icon, Boxes::Icon::Information);
    }

    QLabel* label(const char* name) const { return m_dialog->findChild<QLabel*>(QString::fromLatin1(name)); }

    QByteArray readFile(const QString& relative) const
    {
        QFile file(m_dir->filePath(relative));
        // "(missing)" makes a failed comparison show that the file was absent rather than empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // optional, so that init can replace the folder for each test.
    std::optional<QTemporaryDir> m_dir;
    QHash<QByteArray, LoopbackHttpServer::Answer> m_pages;
    // The lambda looks the path up in m_pages at each request, so pages set by serve after
    // construction still apply.
    LoopbackHttpServer m_server{
        [this](const QByteArray& path) { return m_pages.value(path, {LoopbackHttpServer::notFound()}); }};
    platform::NetworkHttpClients m_http;
    RecordingMessageBoxes m_boxes;
    RecordingUrlOpener m_urls;
    FixedOnlineCheck m_online;
    FixedLanguage m_language;
    // A QPointer, so the tests see the dialog's own deletion as null.
    QPointer<app::UpdateDialog> m_dialog;
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
