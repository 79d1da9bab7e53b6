#include "platform/soundeffectcueplayer.h"
#include "support/fixtures.h"

#include <QtTest>

class TestCuePlayer : public QObject {
    Q_OBJECT

private slots:
    void unplayableCuePlaysTheDefaultSound_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a wav") << QByteArray("this is not a wav file");
    }
    void unplayableCuePlaysTheDefaultSound()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("sound2.wav"));
        if (!content.isNull())
            path = fixtures::writeFile(dir.path(), QStringLiteral("sound2.wav"), content);
        int defaultSounds = 0;
        platform::SoundEffectCuePlayer cues([&] { ++defaultSounds; });
        cues.playCue(path);
        QTRY_COMPARE(defaultSounds, 1);
        QTest::qWait(100);
        QCOMPARE(defaultSounds, 1);
    }
};

QTEST_MAIN(TestCuePlayer)
#include "tst_cueplayer.moc"
