#include "core/programfolder.h"
#include "support/fixtures.h"

#include <QtTest>

class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        fixtures::writeFile(m_dir.path(), QStringLiteral("data/mp3/sound2.wav"), "x");
        fixtures::writeFile(m_dir.path(), QStringLiteral("language/english.ini"), "x");
        fixtures::writeFile(m_dir.path(), QStringLiteral("data/picture/ZDH3.bmp"), "x");
    }

    void resolves_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact, backslashes") << "data\\mp3\\sound2.wav"
                                            << "data/mp3/sound2.wav";
        QTest::newRow("slashes") << "data/mp3/sound2.wav"
                                 << "data/mp3/sound2.wav";
        QTest::newRow("file named in another case") << "language\\English.ini"
                                                    << "language/english.ini";
        QTest::newRow("folders in another case") << "DATA\\Mp3\\SOUND2.WAV"
                                                 << "data/mp3/sound2.wav";
        QTest::newRow("lower case for upper") << "data\\picture\\zdh3.bmp"
                                              << "data/picture/ZDH3.bmp";
        QTest::newRow("missing file kept as written") << "Data\\mp3\\New.wav"
                                                      << "data/mp3/New.wav";
        QTest::newRow("missing folder and the rest kept") << "data\\Pinyin\\A.swf"
                                                          << "data/Pinyin/A.swf";
        QTest::newRow("file beside the executable") << "option.ini"
                                                    << "option.ini";
    }
    void resolves()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        const core::ProgramFolder folder(m_dir.path());
        QCOMPARE(folder.path(relative), QDir::toNativeSeparators(m_dir.path() + u'/' + expected));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
