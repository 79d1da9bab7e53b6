#include "core/error.h"
#include "pinyin/exerciseboard.h"

#include <QtTest>

using pinyin::ExerciseBoard;

class TestExerciseBoard : public QObject {
    Q_OBJECT

private slots:
    void fiveLinesFillFiveSlotsAndThreeSpeakers()
    {
        const ExerciseBoard board = ExerciseBoard::fromLines(
            {"班长bān zhǎng", "单黄dān huáng", "安放ān fàng", "反抗fǎn kàng", "站岗zhàn gǎng"});
        QCOMPARE(board.words[0], QStringLiteral("班长"));
        QCOMPARE(board.pinyin[0], QStringLiteral("bān zhǎng"));
        QCOMPARE(board.words[4], QStringLiteral("站岗"));
        QVERIFY(board.words[5].isEmpty());
        QCOMPARE(std::count(board.speakers.begin(), board.speakers.end(), true), 3);
        QCOMPARE(board.speech(2, false), QStringLiteral("zhàn gǎng ")); // only slot 4
    }

    void linesBeyondTheBoardAreIgnoredAndPinyinIsCut()
    {
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("中国zhōng guó zhōng guó zhōng");
        const ExerciseBoard board = ExerciseBoard::fromLines(lines);
        QCOMPARE(board.pinyin[27], QStringLiteral("zhōng guó zhōng"));
        QCOMPARE(std::count(board.speakers.begin(), board.speakers.end(), true), 14);
    }

    void noLinesShowSpeakerZero()
    {
        const ExerciseBoard board = ExerciseBoard::fromLines({});
        QVERIFY(board.speakers[0]);
        QVERIFY(!board.speakers[1]);
    }

    void polyphonicLine()
    {
        const ExerciseBoard board = ExerciseBoard::fromPolyphonicLine(
            "2(bēn)奔跑[bēn pǎo]奔驰[bēn chí]奔腾[bēn téng]狂奔[kuáng bēn](bèn)投奔[tóu bèn](");
        QCOMPARE(board.pinyin[0], QStringLiteral("bēn"));
        QVERIFY(board.words[0].isEmpty());
        QCOMPARE(board.words[3], QStringLiteral("奔腾"));
        QVERIFY(board.words[4].isEmpty());
        QCOMPARE(board.words[5], QStringLiteral("狂奔"));
        QCOMPARE(board.pinyin[8], QStringLiteral("bèn"));
        QCOMPARE(board.words[9], QStringLiteral("投奔"));
        QVERIFY(board.speakers[0] && board.speakers[4] && !board.speakers[1] && !board.speakers[8]);
        // The reading's speaker reads its words; empty slots end the sequence early.
        QCOMPARE(board.speech(0, true), QStringLiteral("bēn pǎo bēn chí bēn téng kuáng bēn  "));
        QCOMPARE(board.speech(0, false), QStringLiteral("bēn bēn pǎo"));
    }

    // The board holds four readings of six words (three for the fourth); more is left out instead of
    // running past the board.
    void polyphonicLineBeyondTheBoard()
    {
        QString line = QStringLiteral("5");
        for (int r = 0; r < 5; ++r) {
            line += QStringLiteral("(r%1)").arg(r);
            for (int w = 0; w < 8; ++w)
                line += QStringLiteral("字[zi%1]").arg(w);
        }
        line += u'(';
        const ExerciseBoard board = ExerciseBoard::fromPolyphonicLine(line);
        QCOMPARE(board.pinyin[7], QStringLiteral("zi5"));
        QCOMPARE(board.pinyin[27], QStringLiteral("zi2"));
        QCOMPARE(board.speech(12, true), QStringLiteral("zi0 zi1 zi2"));
    }

    void polyphonicLineWithoutDigit()
    {
        QVERIFY_THROWS_EXCEPTION(core::Error, ExerciseBoard::fromPolyphonicLine("(bēn)奔跑[bēn pǎo]("));
    }
};

QTEST_GUILESS_MAIN(TestExerciseBoard)
#include "tst_exerciseboard.moc"
