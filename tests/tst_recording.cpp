/*
 * Checks the order in which playRecording drives a player, using a FakeMediaPlayer that logs each
 * call as a line of text. An open recording is closed first, then the file is set and opened, any
 * start and end positions follow the open, and play comes last; a failed open throws core::Error
 * and leaves the player closed.
 */
#include "platform/recording.h"
#include "support/fakemediaplayer.h"

#include <QtTest>

// Declared as a metatype so the data rows can carry PlayOptions through addColumn and QFETCH.
Q_DECLARE_METATYPE(platform::PlayOptions)

class TestRecording : public QObject {
    Q_OBJECT

private slots:
    void playSequence_data()
    {
        QTest::addColumn<bool>("wasOpen");
        QTest::addColumn<platform::PlayOptions>("options");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("closed, no options")
            << false << platform::PlayOptions{} << QStringList{"file /a.mp3", "open", "play"};
        QTest::newRow("open recording closed first")
            << true << platform::PlayOptions{} << QStringList{"close", "file /a.mp3", "open", "play"};
        QTest::newRow("start only") << false << platform::PlayOptions{100, {}}
                                    << QStringList{"file /a.mp3", "open", "start 100", "play"};
        QTest::newRow("start and end") << false << platform::PlayOptions{220, 800}
                                       << QStringList{"file /a.mp3", "open", "start 220", "end 800", "play"};
    }
    void playSequence()
    {
        QFETCH(bool, wasOpen);
        QFETCH(platform::PlayOptions, options);
        QFETCH(QStringList, calls);
        FakeMediaPlayer player;
        if (wasOpen) {
            player.open();
            // Only the calls playRecording makes are compared, so the setup open is cleared from
            // the log.
            player.calls.clear();
        }
        platform::playRecording(player, QStringLiteral("/a.mp3"), options);
        QCOMPARE(player.calls, calls);
    }

    void failedOpenThrowsAndLeavesThePlayerClosed()
    {
        FakeMediaPlayer player;
        // A first play leaves the player open, so the failed open below starts from an open
        // recording.
        platform::playRecording(player, QStringLiteral("/a.mp3"));
        player.missing << QStringLiteral("/gone.mp3");
        QVERIFY_THROWS_EXCEPTION(core::Error, platform::playRecording(player, QStringLiteral("/gone.mp3")));
        QVERIFY(!player.isOpen());
        QVERIFY(!player.calls.endsWith(QStringLiteral("play")));
    }
};

QTEST_GUILESS_MAIN(TestRecording)
#include "tst_recording.moc"
