/*
 * Tests the record parsers: one word entry taken from the HSK page text, the splitting of its
 * pinyin for reading aloud, the sound stems of a tone-marked syllable, and the fields and file
 * paths of picture cards. Each test feeds literal text to a free function and compares the fields
 * or string it returns.
 */
#include "characters/hskvocabulary.h"
#include "characters/picturecards.h"
#include "speech/tonemarktable.h"

#include <QtTest>

// The record parsers of the HSK page and the picture cards.
class TestVocabulary : public QObject {
    Q_OBJECT

private slots:
    void hskWord_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("shown"); // number, word, part of speech, pinyin, English
        QTest::newRow("word 1") << 1 << QStringList{"1", "爱", "动(v.)", "ài", "love; like"};
        QTest::newRow("word 2, after a line break") << 2 << QStringList{"2", "爸爸", "名(n.)", "bà ba", "dad; father"};
        // Two parts of speech joined by "、" come back as the Chinese ones followed by the English
        // ones in parentheses.
        QTest::newRow("two parts of speech")
            << 10 << QStringList{"10", "学习", "动、名(v. 、n.)", "xué xí", "learn; study"};
    }
    void hskWord()
    {
        QFETCH(int, number);
        QFETCH(QStringList, shown);
        // Each record is the number glued to the word, then slash-separated part of speech,
        // pinyin, English and English part of speech, ended by a backslash and CR LF.
        const QString vocabulary = QStringLiteral("1爱/动/ài/love; like/v. \\\r\n2爸爸/名/bà ba/dad; father/n. \\\r\n"
                                                  "10学习/动、名/xué xí/learn; study/v. 、n. \\\r\n");
        const characters::HskWord w = characters::hskWord(vocabulary, number);
        QCOMPARE((QStringList{w.number, w.word, w.partOfSpeech, w.pinyin, w.english}), shown);
    }

    void hskReading_data()
    {
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<bool>("readAloud");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("pending");
        QTest::newRow("two syllables") << "xué xí" << true << "xué"
                                       << "xí";
        QTest::newRow("three syllables") << "tú shū guǎn" << true << "tú"
                                         << "shū guǎn";
        QTest::newRow("one syllable") << "ài" << true << "ài"
                                      << "";
        // Without reading aloud, only the first syllable is given and nothing waits, even for two
        // syllables.
        QTest::newRow("not read aloud: nothing pending") << "xué xí" << false << "xué"
                                                         << "";
    }
    void hskReading()
    {
        QFETCH(QString, pinyin);
        QFETCH(bool, readAloud);
        QFETCH(QString, first);
        QFETCH(QString, pending);
        const characters::HskReading reading = characters::hskReading(pinyin, readAloud);
        QCOMPARE(reading.firstSyllable, first);
        QCOMPARE(reading.pending, pending);
        // Only for the "xué" rows, the first syllable must also map to the stem "xue2", with its
        // tone mark turned into the tone digit.
        if (first == u"xué")
            QCOMPARE(speech::soundStem(first).value_or(QString()), QStringLiteral("xue2"));
    }

    void soundStemsFromLongestTail()
    {
        // "hǎo" gives first the stem with its tone number, then the marked form with tone 0; text
        // with no known syllable gives an empty list.
        QCOMPARE(speech::soundStems("hǎo"), (QStringList{"hao3", "hǎo0"}));
        QVERIFY(speech::soundStems("xyz").isEmpty());
    }

    void cardFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("apple") << "苹果,Apple,píng guǒ" << QStringList{"苹果", "Apple", "píng guǒ"};
        // The expected fields fit a cut of 30 characters after the word's comma: 27 for the
        // English plus a comma leaves "xī".
        QTest::newRow("only 30 characters after the word count")
            << "西红柿,Tomato (fruit or vegetable),xī hóng shì"
            << QStringList{"西红柿", "Tomato (fruit or vegetable)", "xī"};
        // The expected pinyin "abcdefghij klmnopqrs" is 20 characters: ten letters, a space and
        // nine more.
        QTest::newRow("pinyin cut to 20 characters")
            << "词,Word,abcdefghij klmnopqrstuvwxyz" << QStringList{"词", "Word", "abcdefghij klmnopqrs"};
    }
    void cardFields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        const characters::CardFields card = characters::cardFields(line);
        QCOMPARE((QStringList{card.word, card.english, card.pinyin}), fields);
    }

    void cardPathsKeepSpaces()
    {
        // The paths use backslashes and keep the spaces of the topic name, which appears both as
        // the folder name and as the file prefix.
        QCOMPARE(characters::cardListPath("family members"), "data\\picture\\family members\\family members-list.txt");
        QCOMPARE(characters::cardPicturePath("family members", 12),
                 "data\\picture\\family members\\family members-12.jpg");
    }
};

QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
