#include "core/error.h"
#include "core/programfolder.h"
#include "platform/pluginanimationviews.h"
#include "support/blankimage.h"
#include "support/fixtures.h"

#include <QtTest>

#include <memory>

namespace {

// The first start of the player compiles its WebAssembly: waits allow for a slow machine.
constexpr int PlayerWait = 60000;

QImage picture(QWidget* view)
{
    return view->grab().toImage();
}

} // namespace

// One view of the real plug-in serves the playing tests, in order: its page starts once, as in the program.
class TestAnimationView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(360, 330);
        m_view = m_views.create(m_window.get());
        m_view->setGeometry(0, 0, 353, 321);
        m_begins = std::make_unique<QSignalSpy>(m_view, &platform::AnimationView::downloadBegin);
        m_completes = std::make_unique<QSignalSpy>(m_view, &platform::AnimationView::downloadComplete);
    }

    void cleanupTestCase() { m_window.reset(); }

    // A file named while the view is hidden loads once it is shown (loaded while hidden, it would have
    // played unseen), and then draws stroke after stroke.
    void playsStrokeByStrokeOnceShown()
    {
        m_view->play(strokeFile());
        m_window->show();
        QTRY_COMPARE_WITH_TIMEOUT(m_begins->count(), 1, PlayerWait);
        QTRY_COMPARE_WITH_TIMEOUT(m_completes->count(), 1, PlayerWait);
        QImage first;
        QTRY_VERIFY_WITH_TIMEOUT(!isBlank(first = picture(m_view)), PlayerWait);
        QTRY_VERIFY_WITH_TIMEOUT(picture(m_view) != first, PlayerWait);
    }

    // Guards against the old movie staying on screen when the next file is missing.
    void missingFileEmptiesTheView()
    {
        QTemporaryDir dir;
        m_view->play(dir.filePath(QStringLiteral("missing.swf")));
        QTRY_COMPARE_WITH_TIMEOUT(m_completes->count(), 2, PlayerWait);
        QCOMPARE(m_begins->count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(isBlank(picture(m_view)), PlayerWait);
    }

    void replaysIntoTheSamePageAndClears()
    {
        m_view->play(strokeFile());
        QTRY_COMPARE_WITH_TIMEOUT(m_completes->count(), 3, PlayerWait);
        QCOMPARE(m_begins->count(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!isBlank(picture(m_view)), PlayerWait);
        m_view->clear();
        QTRY_VERIFY_WITH_TIMEOUT(isBlank(picture(m_view)), PlayerWait);
        QCOMPARE(m_completes->count(), 3);
    }

    void createNamesWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no player files") << QStringList() << QStringLiteral("player.html");
        QTest::newRow("no plug-in") << QStringList{QStringLiteral("ruffle/player.html")}
                                    << QStringLiteral("pelorin_ruffleview");
    }
    void createNamesWhatIsMissing()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, missing);
        QTemporaryDir folder;
        for (const QString& file : files)
            fixtures::writeFile(folder.path(), file, QByteArray("<html></html>"));
        platform::PluginAnimationViews views{core::ProgramFolder(folder.path())};
        QWidget parent;
        try {
            views.create(&parent);
            QFAIL("create() made a view without its files");
        } catch (const core::Error& error) {
            QVERIFY2(error.text().contains(missing), qPrintable(error.text()));
        }
        QVERIFY(parent.children().isEmpty());
    }

private:
    static QString strokeFile()
    {
        return QDir::toNativeSeparators(QStringLiteral(PELORIN_BIN_DIR "/data/swf/zhong1_1.swf"));
    }

    platform::PluginAnimationViews m_views{core::ProgramFolder(QStringLiteral(PELORIN_BIN_DIR))};
    std::unique_ptr<QWidget> m_window;
    platform::AnimationView* m_view = nullptr;
    std::unique_ptr<QSignalSpy> m_begins;
    std::unique_ptr<QSignalSpy> m_completes;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestAnimationView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_animationview.moc"
