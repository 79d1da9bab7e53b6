#include "core/error.h"
#include "core/programfolder.h"
#include "platform/pluginanimationviews.h"
#include "support/blankimage.h"
#include "support/fixtures.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The first start of the player compiles its WebAssembly: waits allow for a slow machine.
constexpr int PlayerWait = 60000;
// A player that runs answers and draws within this; a failing check then ends sooner.
constexpr int MovieWait = 20000;
// The stroke movie draws its four strokes in 80 frames at 24 a second.
constexpr int StrokeMovieLength = 3400; // ms

QImage picture(QWidget* view)
{
    return view->grab().toImage();
}

// Whether the picture of `view` stays the same for a second, as it does once a movie has stopped;
// `settled` receives it.
bool staysTheSame(QWidget* view, QImage& settled)
{
    const QImage before = picture(view);
    QTest::qWait(1000);
    settled = picture(view);
    return settled == before;
}

// The lifecycle state of the view's page by name ("Active", "Frozen"). Read as a property: linking the
// web engine into the test would start it with the program, which loads it only with the plug-in.
QString lifecycleState(QWidget* view)
{
    const QList<QObject*> children = view->findChildren<QObject*>();
    const auto page = std::find_if(children.cbegin(), children.cend(),
                                   [](QObject* child) { return child->inherits("QWebEnginePage"); });
    if (page == children.cend())
        return {};
    const QMetaObject* type = (*page)->metaObject();
    const QMetaProperty state = type->property(type->indexOfProperty("lifecycleState"));
    return QString::fromLatin1(state.enumerator().valueToKey(state.read(*page).toInt()));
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

    // Hidden for longer than the movie lasts, a movie that went on running would be over when shown
    // again: it must still be drawing, and end as it does without a break (no player controls left
    // over it).
    void pausesWhileHiddenAndGoesOnWhenShown_data()
    {
        QTest::addColumn<bool>("hideWindow");
        QTest::newRow("window hidden") << true;
        QTest::newRow("view hidden") << false;
    }
    void pausesWhileHiddenAndGoesOnWhenShown()
    {
        QFETCH(bool, hideWindow);
        QWidget* hidden = hideWindow ? m_window.get() : m_view;
        showView();
        const qsizetype completes = m_completes->count();
        m_view->play(strokeFile());
        QTRY_COMPARE_WITH_TIMEOUT(m_completes->count(), completes + 1, PlayerWait);
        QImage end;
        QTRY_VERIFY_WITH_TIMEOUT(staysTheSame(m_view, end) && !isBlank(end), PlayerWait);

        m_view->play(strokeFile());
        QTRY_COMPARE_WITH_TIMEOUT(m_completes->count(), completes + 2, PlayerWait);
        QTRY_VERIFY_WITH_TIMEOUT(!isBlank(picture(m_view)), PlayerWait);
        hidden->hide();
        QTRY_COMPARE_WITH_TIMEOUT(lifecycleState(m_view), QStringLiteral("Frozen"), MovieWait);
        QTest::qWait(StrokeMovieLength + 1000);
        QCOMPARE(lifecycleState(m_view), QStringLiteral("Frozen"));

        hidden->show();
        QTRY_COMPARE_WITH_TIMEOUT(lifecycleState(m_view), QStringLiteral("Active"), MovieWait);
        // The first picture may still be the one from before hiding: the movie must change it twice.
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT(!isBlank(shown = picture(m_view)), MovieWait);
        QImage next;
        QTRY_VERIFY_WITH_TIMEOUT((next = picture(m_view)) != shown, MovieWait);
        QTRY_VERIFY_WITH_TIMEOUT(picture(m_view) != next, MovieWait);
        QTRY_COMPARE_WITH_TIMEOUT(picture(m_view), end, MovieWait);
    }

    // Guards against a movie cleared while its page is frozen coming back when the view is shown.
    void clearedWhileHiddenStaysEmpty()
    {
        showView();
        const qsizetype completes = m_completes->count();
        m_view->play(strokeFile());
        QTRY_COMPARE_WITH_TIMEOUT(m_completes->count(), completes + 1, PlayerWait);
        QTRY_VERIFY_WITH_TIMEOUT(!isBlank(picture(m_view)), PlayerWait);
        m_window->hide();
        QTRY_COMPARE_WITH_TIMEOUT(lifecycleState(m_view), QStringLiteral("Frozen"), MovieWait);
        m_view->clear();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(isBlank(picture(m_view)), MovieWait);
        QCOMPARE(m_completes->count(), completes + 1);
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
    // Shows what an earlier failure may have left hidden.
    void showView()
    {
        m_window->show();
        m_view->show();
    }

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
