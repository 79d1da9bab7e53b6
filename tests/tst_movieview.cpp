#include "core/error.h"
#include "platform/movieview.h"
#include "support/blankimage.h"
#include "support/fixtures.h"
#include "support/recordinganimationviews.h"

#include <QtTest>

#include <memory>

namespace {

QString movieFile(const QString& name)
{
    return QStringLiteral(PELORIN_BIN_DIR "/data/") + name;
}

QImage picture(QWidget* view)
{
    return view->grab().toImage();
}

// Counts the pixels that are neither white nor near white: the ink on the picture.
int inkedPixels(const QImage& image)
{
    int count = 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            count += qGray(pixels.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

} // namespace

class TestMovieView : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window.reset();
        m_fallbackViews = std::make_unique<RecordingAnimationViews>();
        m_window = std::make_unique<QWidget>();
        m_window->resize(360, 330);
        m_view = new platform::MovieView(m_window.get(), *m_fallbackViews);
        m_view->setGeometry(0, 0, 353, 321);
        m_begins = std::make_unique<QSignalSpy>(m_view, &platform::AnimationView::downloadBegin);
        m_completes = std::make_unique<QSignalSpy>(m_view, &platform::AnimationView::downloadComplete);
    }

    // A stroke animation starts when the view shows, writes stroke after stroke, and stops drawing
    // frames once it stands on its last one.
    void writesStrokesThenStandsStill()
    {
        m_view->play(movieFile(QStringLiteral("swf/zhong1_1.swf")));
        QCOMPARE(m_begins->count(), 1);
        QCOMPARE(m_completes->count(), 1);
        QVERIFY2(!m_view->playing(), "frames run only while the view is shown");
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_view->playing());
        const int faint = inkedPixels(picture(m_view));
        QTRY_VERIFY_WITH_TIMEOUT(inkedPixels(picture(m_view)) > faint, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_view->playing(), 20000);
        const QImage last = picture(m_view);
        QVERIFY(inkedPixels(last) > faint);
        QTest::qWait(100);
        QCOMPARE(picture(m_view), last);
        QCOMPARE(m_fallbackViews->views.size(), 0);
    }

    // Hidden, the view draws no frames; shown again, the movie goes on where it was.
    void pausesWhileHidden()
    {
        m_window->show();
        m_view->play(movieFile(QStringLiteral("swf/zhong1_1.swf")));
        QVERIFY(m_view->playing());
        m_window->hide();
        QVERIFY(!m_view->playing());
        m_window->show();
        QVERIFY(m_view->playing());
    }

    // The pinyin lessons fade in a card with a mouth (sprites, colour transforms) and draw letters.
    void drawsAPinyinLesson()
    {
        m_window->show();
        m_view->play(QStringLiteral(PELORIN_PINYIN_LESSONS "/b.swf"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_view->playing(), 30000);
        QVERIFY(inkedPixels(picture(m_view)) > 500);
        QCOMPARE(m_fallbackViews->views.size(), 0);
    }

    // Any other movie plays in the fallback view, which reports through this one; a native movie
    // after it empties and hides the fallback.
    void handsOtherMoviesToTheFallback()
    {
        QTemporaryDir folder;
        const QString other = fixtures::writeFile(folder.path(), QStringLiteral("other.swf"), QByteArray("CWS\x0a"));
        m_window->show();
        m_view->play(other);
        QCOMPARE(m_fallbackViews->views.size(), 1);
        RecordingAnimationView* fallback = m_fallbackViews->views[0];
        QCOMPARE(fallback->calls, QStringList{u"play " + other});
        QVERIFY(fallback->isVisible());
        QCOMPARE(fallback->geometry(), m_view->rect());
        emit fallback->downloadBegin();
        emit fallback->downloadComplete();
        QCOMPARE(m_begins->count(), 1);
        QCOMPARE(m_completes->count(), 1);

        m_view->play(movieFile(QStringLiteral("swf/zhong1_1.swf")));
        QCOMPARE(fallback->calls.last(), QStringLiteral("clear"));
        QVERIFY(!fallback->isVisible());
        QCOMPARE(m_fallbackViews->views.size(), 1);
    }

    void fallbackUnavailableIsAnError()
    {
        m_fallbackViews->unavailable = true;
        QTemporaryDir folder;
        const QString other = fixtures::writeFile(folder.path(), QStringLiteral("other.swf"), QByteArray("CWS\x0a"));
        QVERIFY_THROWS_EXCEPTION(core::Error, m_view->play(other));
    }

    // A missing file, or clear(), leaves the view empty.
    void missingFileAndClearEmptyTheView()
    {
        m_window->show();
        m_view->play(movieFile(QStringLiteral("swf/zhong1_1.swf")));
        QVERIFY(!isBlank(picture(m_view)));
        m_view->play(movieFile(QStringLiteral("swf/missing.swf")));
        QCOMPARE(m_completes->count(), 2);
        QCOMPARE(m_begins->count(), 2);
        QVERIFY(isBlank(picture(m_view)));
        QVERIFY(!m_view->playing());

        m_view->play(movieFile(QStringLiteral("swf/zhong1_1.swf")));
        m_view->clear();
        QVERIFY(isBlank(picture(m_view)));
        QVERIFY(!m_view->playing());
    }

private:
    std::unique_ptr<RecordingAnimationViews> m_fallbackViews;
    std::unique_ptr<QWidget> m_window;
    platform::MovieView* m_view = nullptr;
    std::unique_ptr<QSignalSpy> m_begins;
    std::unique_ptr<QSignalSpy> m_completes;
};

QTEST_MAIN(TestMovieView)
#include "tst_movieview.moc"
