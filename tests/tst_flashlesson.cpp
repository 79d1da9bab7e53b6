#include "core/inifile.h"
#include "core/programfolder.h"
#include "pinyin/flashlesson.h"
#include "platform/networkhttpclient.h"
#include "support/fakehttpclients.h"
#include "support/fixedonlinecheck.h"
#include "support/fixtures.h"
#include "support/loopbackhttpserver.h"
#include "support/recordinganimationviews.h"
#include "support/recordingmessageboxes.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using pinyin::FlashLesson;

class TestFlashLesson : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        m_page = std::make_unique<QWidget>();
        m_page->resize(784, 596);
        m_http = FakeHttpClients{};
        m_views = RecordingAnimationViews{};
        m_boxes = RecordingMessageBoxes{};
        m_online = FixedOnlineCheck{};
        m_clients = &m_http;
    }

    void storedLessonShowsWithoutTheNetwork()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "p");
        fixtures::writeFile(m_dir->path(), "data/pinyin/p.swf", "FWS");
        lesson.showLesson();
        QCOMPARE(m_online.asked, 0);
        QVERIFY(m_http.clients.isEmpty()); // nothing fetched
        QCOMPARE(m_views.views.size(), 1);
        RecordingAnimationView* view = m_views.views[0];
        QCOMPARE(view->objectName(), "WebShenmu");
        QCOMPARE(view->calls, QStringList{"play " + path("data/pinyin/p.swf")});
        QCOMPARE(view->geometry(), QRect(120, 168, 616, 354)); // over the description box
    }

    void lessonNames_data()
    {
        QTest::addColumn<bool>("finals");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("remote");
        QTest::newRow("initial") << false << "zh"
                                 << "/base/pinyinflash/zh.swf";
        QTest::newRow("üe is ve") << true << "üe"
                                  << "/base/pinyinflash/ve.swf";
        QTest::newRow("an empty cell fetches .swf") << false << ""
                                                    << "/base/pinyinflash/.swf";
    }
    void lessonNames()
    {
        QFETCH(bool, finals);
        QFETCH(QString, cell);
        QFETCH(QString, remote);
        core::IniFile(m_dir->filePath("option.ini")).write("server", "url", "http://127.0.0.1:9/base/");
        FlashLesson& lesson = make(finals ? FlashLesson::Kind::Finals : FlashLesson::Kind::Initials, cell);
        lesson.showLesson();
        QCOMPARE(http().requests.size(), 1);
        QCOMPARE(http().requests[0].url.toString(), "http://127.0.0.1:9" + remote);
        QVERIFY(http().requests[0].maxBytes > 0);
        QVERIFY(http().requests[0].transferTimeoutMs > 0); // a stalled server does not hold the lesson forever
    }

    void offlineAsksForTheNetwork()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        m_online.online = false;
        lesson.showLesson();
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, "Please connect to the network first!");
        QCOMPARE(m_boxes.shown[0].caption, "info");
        QCOMPARE(m_boxes.shown[0].icon, platform::MessageBoxes::Icon::Information);
        QVERIFY(m_http.clients.isEmpty()); // nothing fetched
        QVERIFY(m_views.views.isEmpty());
    }

    void fetchedOnceThenStored()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        auto* bar = m_page->findChild<QProgressBar*>("ProbarJdt");
        QList<int> shownValues;
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
            if (bar->isVisibleTo(m_page.get()))
                shownValues << value;
        });
        lesson.showLesson();
        lesson.showLesson(); // while fetching: no second fetch
        QCOMPARE(http().requests.size(), 1);
        QVERIFY(http().answer("FWS lesson"));
        QCOMPARE(shownValues, (QList<int>{5, 10, 0}));
        QVERIFY(bar->isHidden());
        QFile stored(path("data/pinyin/b.swf"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), "FWS lesson");
        QCOMPARE(m_views.views[0]->calls, QStringList{"play " + path("data/pinyin/b.swf")});
        lesson.showLesson();
        QCOMPARE(http().requests.size(), 1); // from disk now
    }

    void failedFetchWritesNothingButShows()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        lesson.showLesson();
        QVERIFY(http().failMidway(100, "Connection closed"));
        QVERIFY(!QFile::exists(path("data/pinyin/b.swf")));
        QCOMPARE(m_views.views[0]->calls, QStringList{"play " + path("data/pinyin/b.swf")});
        QVERIFY(m_page->findChild<QProgressBar*>("ProbarJdt")->isHidden());
    }

    void closedWhileFetchingStoresWithoutShowing()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        lesson.showLesson();
        lesson.close();
        QVERIFY(http().answer("FWS"));
        QVERIFY(QFile::exists(path("data/pinyin/b.swf")));
        QVERIFY(m_views.views.isEmpty());
    }

    void closeEmptiesAndShrinksTheView()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Finals, "a");
        fixtures::writeFile(m_dir->path(), "data/pinyin/a.swf", "FWS");
        lesson.showLesson();
        lesson.close();
        RecordingAnimationView* view = m_views.views[0];
        QCOMPARE(view->calls.last(), "clear");
        QCOMPARE(view->size(), QSize(0, 0));
    }

    void downloadCaptions_data()
    {
        QTest::addColumn<bool>("finals");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("initials shown") << false << false << "Download complete.";
        QTest::newRow("initials closed keeps the wait")
            << false << true << "Flash are being downloaded, please wait...";
        QTest::newRow("finals closed") << true << true << "Download complete.";
    }
    void downloadCaptions()
    {
        QFETCH(bool, finals);
        QFETCH(bool, closed);
        QFETCH(QString, caption);
        FlashLesson& lesson = make(finals ? FlashLesson::Kind::Finals : FlashLesson::Kind::Initials, "a");
        fixtures::writeFile(m_dir->path(), "data/pinyin/a.swf", "FWS");
        lesson.showLesson();
        RecordingAnimationView* view = m_views.views[0];
        emit view->downloadBegin();
        auto* button = m_page->findChild<QPushButton*>(finals ? "TntBtnYunmu" : "TntBtnWeb");
        QCOMPARE(button->text(), "Flash are being downloaded, please wait...");
        if (closed)
            lesson.close();
        emit view->downloadComplete();
        QCOMPARE(button->text(), caption);
    }

    void noViewIsReported()
    {
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        fixtures::writeFile(m_dir->path(), "data/pinyin/b.swf", "FWS");
        m_views.unavailable = true;
        QVERIFY_THROWS_EXCEPTION(core::Error, lesson.showLesson());
    }

    // Through the real client against a server on the loopback serving the generated lessons.
    void servedLessonIsFetchedOnceThenReadFromDisk()
    {
        LoopbackHttpServer server([](const QByteArray& path) -> LoopbackHttpServer::Answer {
            QFile lesson(QStringLiteral(PELORIN_PINYIN_LESSONS)
                         + QString::fromLatin1(path).sliced(QStringLiteral("/pinyinflash").size()));
            return {lesson.open(QIODevice::ReadOnly) ? LoopbackHttpServer::ok(lesson.readAll())
                                                     : LoopbackHttpServer::notFound()};
        });
        useServer(server.url(QStringLiteral("/")));
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        lesson.showLesson();
        QTRY_VERIFY_WITH_TIMEOUT(!lesson.fetching(), patienceMs);
        QFile stored(path("data/pinyin/b.swf"));
        QFile served(QStringLiteral(PELORIN_PINYIN_LESSONS "/b.swf"));
        QVERIFY(stored.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), served.readAll());
        QCOMPARE(m_views.views[0]->calls, QStringList{"play " + path("data/pinyin/b.swf")});
        lesson.showLesson();
        QCOMPARE(server.requests, 1);
        QCOMPARE(m_views.views[0]->calls.size(), 2);
    }

    void failedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("stall");
        QTest::newRow("not found") << LoopbackHttpServer::notFound() << false;
        QTest::newRow("stalled, then dropped")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nFWS partial") << true;
        QTest::newRow("refused") << QByteArray() << false;
    }
    void failedDownloadLeavesNoFile()
    {
        QFETCH(QByteArray, response);
        QFETCH(bool, stall);
        LoopbackHttpServer server([&](const QByteArray&) { return LoopbackHttpServer::Answer{response, stall}; });
        QUrl address = server.url(QStringLiteral("/"));
        if (response.isEmpty()) {
            QTcpServer closed; // a port nobody listens on once this is gone
            closed.listen(QHostAddress::LocalHost);
            address.setPort(closed.serverPort());
        }
        useServer(address);
        FlashLesson& lesson = make(FlashLesson::Kind::Initials, "b");
        lesson.showLesson();
        if (stall) {
            QTRY_COMPARE_WITH_TIMEOUT(server.openStalls, 1, patienceMs);
            QTest::qWait(100);
            QVERIFY(lesson.fetching());
            server.endStalls();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!lesson.fetching(), patienceMs);
        QCOMPARE(QDir(path("data/pinyin")).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(m_page->findChild<QProgressBar*>("ProbarJdt")->isHidden());
        QVERIFY(m_boxes.shown.isEmpty());
    }

private:
    static constexpr int patienceMs = 10000; // order matters, not time

    void useServer(const QUrl& address)
    {
        core::IniFile(m_dir->filePath("option.ini")).write("server", "url", address.toString());
        m_clients = &m_network;
    }

    // The controls of a sound page the lesson works with; the grid's current cell holds `cell`.
    FlashLesson& make(FlashLesson::Kind kind, const QString& cell)
    {
        const bool initials = kind == FlashLesson::Kind::Initials;
        auto* grid = new QTableWidget(15, 3, m_page.get());
        grid->setObjectName(initials ? "TntStringGrid1" : "TntStringGrid2");
        grid->setItem(0, 0, new QTableWidgetItem(cell));
        grid->setCurrentCell(0, 0);
        auto* description = new QPlainTextEdit(m_page.get());
        description->setObjectName(initials ? "TntMemo2" : "memo_ym");
        description->setGeometry(120, 168, 616, 354);
        auto* button = new QPushButton(m_page.get());
        button->setObjectName(initials ? "TntBtnWeb" : "TntBtnYunmu");
        auto* bar = new QProgressBar(m_page.get());
        bar->setObjectName(initials ? "ProbarJdt" : "ProbarYunmu");
        bar->hide();
        auto* lesson = new FlashLesson(kind, {m_page.get(), grid, description, button, bar},
                                       core::ProgramFolder(m_dir->path()), {*m_clients, m_online, m_views, m_boxes});
        return *lesson;
    }
    FakeHttpClient& http() { return *m_http.clients.last(); }
    QString path(const QString& relative) const { return QDir(m_dir->path()).filePath(relative); }

    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
    FakeHttpClients m_http;
    platform::NetworkHttpClients m_network;
    platform::HttpClients* m_clients = &m_http;
    FixedOnlineCheck m_online;
    RecordingAnimationViews m_views;
    RecordingMessageBoxes m_boxes;
};

QTEST_MAIN(TestFlashLesson)
#include "tst_flashlesson.moc"
