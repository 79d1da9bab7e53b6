#include "content/recording.h"
#include "core/error.h"
#include "platform/mpg123player.h"
#include "support/fixtures.h"

#include <QtTest>

using platform::Mpg123Player;

namespace {

const QString tone = QStringLiteral(PELORIN_FIXTURES "/tone-500ms.mp3");
constexpr int toneMs = 500;
constexpr int patienceMs = 10000; // sound servers have been seen to start late; order matters, not time

} // namespace

// Runs against the system's audio output (a null sink in CI) and against the silent clock.
class TestMpg123Player : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dir.emplace(); }

    void lengthIsExact()
    {
        Mpg123Player player;
        player.setFileName(tone);
        player.open();
        QCOMPARE(player.length(), toneMs);
        QCOMPARE(player.position(), 0);
    }

    void output_data()
    {
        QTest::addColumn<Mpg123Player::Output>("output");
        QTest::newRow("system output") << Mpg123Player::Output::System;
        QTest::newRow("silent clock") << Mpg123Player::Output::Silent;
    }

    void playsToTheEndAndNotifies_data() { output_data(); }
    void playsToTheEndAndNotifies()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        content::playRecording(player, tone);
        QCOMPARE(notified.count(), 0); // play returns at once
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(notified.count(), 1);
        QCOMPARE(player.position(), player.length());
        QVERIFY(player.isOpen());
    }

    void positionsAreOneShot_data() { output_data(); }
    void positionsAreOneShot()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        content::playRecording(player, tone, {220, 300});
        QVERIFY(player.position() >= 220);
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(player.position(), 300); // stopped at the end position

        // The next play starts from the beginning and runs to the end again.
        content::playRecording(player, tone);
        QVERIFY(player.position() < 220);
        QVERIFY(notified.wait(patienceMs));
        QCOMPARE(player.position(), toneMs);
    }

    void replacingNotifiesAfterTheNewRecordingStarted_data() { output_data(); }
    void replacingNotifiesAfterTheNewRecordingStarted()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QList<qint64> positionsAtNotify;
        connect(&player, &platform::MediaPlayer::notify, this,
                [&] { positionsAtNotify << player.position(); });
        content::playRecording(player, tone);
        content::playRecording(player, tone, {100, {}});
        // The notify of the replaced recording is not delivered inside the call that replaced it.
        QVERIFY(positionsAtNotify.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(positionsAtNotify.size(), 2, patienceMs);
        // The first notify sees the new recording just started, far from its end, so a handler that
        // continues a chain at "position >= length - 200" does not continue it.
        QVERIFY2(positionsAtNotify[0] < toneMs - 200, qPrintable(QString::number(positionsAtNotify[0])));
        QCOMPARE(positionsAtNotify[1], toneMs);
    }

    void closeStopsAndNotifies_data() { output_data(); }
    void closeStopsAndNotifies()
    {
        QFETCH(Mpg123Player::Output, output);
        Mpg123Player player(output);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        content::playRecording(player, tone);
        player.close();
        QVERIFY(!player.isOpen());
        QCOMPARE(player.position(), 0);
        QCOMPARE(player.length(), 0);
        QVERIFY(notified.wait(patienceMs));
        QTest::qWait(toneMs + 200);
        QCOMPARE(notified.count(), 1); // nothing more from the closed recording
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        QTest::newRow("empty") << QByteArray("") << "not an mp3";
        QTest::newRow("not an mp3") << QByteArray("RIFF this is not sound at all") << "not an mp3";
    }
    void openFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QString path = m_dir->filePath(QStringLiteral("x.mp3"));
        if (!content.isNull())
            path = fixtures::writeFile(m_dir->path(), QStringLiteral("x.mp3"), content);

        Mpg123Player player;
        content::playRecording(player, tone);
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        try {
            content::playRecording(player, path);
            QFAIL("no error");
        } catch (const core::Error& error) {
            QVERIFY2(error.text().startsWith(u"Cannot open file \"" + QDir::toNativeSeparators(path) + u"\"."),
                     qPrintable(error.text()));
            QVERIFY2(error.text().contains(reason), qPrintable(error.text()));
        }
        QVERIFY(!player.isOpen());
        QVERIFY(notified.wait(patienceMs)); // the recording that played was stopped
    }

    void playWithoutOpenDoesNothing()
    {
        Mpg123Player player;
        QSignalSpy notified(&player, &platform::MediaPlayer::notify);
        player.play();
        QTest::qWait(50);
        QCOMPARE(notified.count(), 0);
        QCOMPARE(player.position(), 0);
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_MAIN(TestMpg123Player)
#include "tst_mpg123player.moc"
