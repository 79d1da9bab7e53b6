#include "content/datakeys.h"
#include "content/datatexts.h"
#include "core/programfolder.h"
#include "platform/mpg123decoder.h"

#include <QtTest>

// The content the build puts beside the program: it must load with the program's own keys, and every
// recording its lists name must be there and play.
class TestBundledContent : public QObject {
    Q_OBJECT

private slots:
    void dataTextsLoad()
    {
        content::DataTexts texts;
        texts.load(core::ProgramFolder(QStringLiteral(PELORIN_BIN_DIR)), content::DataKeys::builtIn());
        for (const QString* text :
             {&texts.characterPinyin, &texts.soundNames, &texts.characterDetails, &texts.hskVocabulary,
              &texts.commonCharacters, &texts.characterReadings, &texts.dictionaryText}) {
            QVERIFY(!text->isEmpty());
            QVERIFY2(!text->contains(QChar::ReplacementCharacter), qPrintable(text->left(40)));
        }
        // Scrambled texts that unscramble wrongly do not read as Chinese.
        QVERIFY(texts.characterPinyin.contains(u"中zhōng"));
        QVERIFY(texts.dictionaryText.contains(u"中国"));
        QVERIFY(!texts.cardCategories.isEmpty());
        QVERIFY(!texts.fruitCards.isEmpty());
    }

    // Every recording of the pinyin pages' lists and of the content pack's lists (the syllables, the
    // lessons and the dialogues).
    void recordingsPlay_data()
    {
        QTest::addColumn<QString>("path");
        QSet<QString> seen;
        for (const char* folder : {PELORIN_SOURCE_DIR "/runtime/recordings", PELORIN_PACK_WORK}) {
            const QDir lists(QString::fromUtf8(folder));
            for (const QString& name : lists.entryList({QStringLiteral("*.tsv")})) {
                QFile list(lists.filePath(name));
                QVERIFY(list.open(QIODevice::ReadOnly));
                while (!list.atEnd()) {
                    const QString line = QString::fromUtf8(list.readLine()).trimmed();
                    const QString path = line.section(u'\t', 0, 0);
                    if (!line.isEmpty() && !line.startsWith(u'#') && !seen.contains(path)) {
                        seen.insert(path);
                        QTest::newRow(qPrintable(path)) << path;
                    }
                }
            }
        }
        QVERIFY(seen.size() > 1000);
    }
    void recordingsPlay()
    {
        QFETCH(QString, path);
        const platform::Mpg123Decoder recording(QStringLiteral(PELORIN_BIN_DIR "/data/") + path);
        // A spoken syllable (a neutral tone is short) lies between the 220 ms lead-in and the 200 ms tail.
        QVERIFY2(recording.lengthMs() > 420 + 50, qPrintable(QString::number(recording.lengthMs())));
    }
};

QTEST_GUILESS_MAIN(TestBundledContent)
#include "tst_bundledcontent.moc"
