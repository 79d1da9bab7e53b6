#include "authoredcontent.h"
#include "authoredfiles.h"
#include "hskwords.h"
#include "lessoncurve.h"
#include "pinyinstyle.h"
#include "pinyinsyllables.h"

#include "core/error.h"

#include <QtTest>

namespace {

const QSet<QString> spellings{"bai",  "bi",  "ling", "ni",   "hao",   "wo",   "xiang", "huan", "qian", "yi",    "ge",
                              "tian", "bu",  "shi",  "di",   "yue",   "xi",   "an",    "dian", "er",   "zhong", "guo",
                              "na",   "ren", "ma",   "kuai", "ke",    "qi",   "xie",   "ba",   "gei",  "shu",   "de",
                              "zhe",  "a",   "e",    "o",    "sheng", "ri",   "tan",   "zhan", "lai",  "qu",    "ting",
                              "dong", "jin", "zou",  "jiu",  "jian",  "tong", "feng",  "xue"};

// The readings the tests know, in the dictionary's tones.
QStringList readingsOf(const QString& character)
{
    static const QHash<QString, QStringList> readings{
        {"你", {"nǐ"}},    {"好", {"hǎo", "hào"}}, {"我", {"wǒ"}},
        {"想", {"xiǎng"}}, {"换", {"huàn"}},       {"钱", {"qián"}},
        {"一", {"yī"}},    {"个", {"gè"}},         {"天", {"tiān"}},
        {"不", {"bù"}},    {"是", {"shì"}},        {"第", {"dì"}},
        {"月", {"yuè"}},   {"西", {"xī"}},         {"安", {"ān"}},
        {"点", {"diǎn"}},  {"儿", {"ér"}},         {"中", {"zhōng", "zhòng"}},
        {"国", {"guó"}},   {"哪", {"nǎ"}},         {"人", {"rén"}},
        {"吗", {"ma"}},    {"块", {"kuài"}},       {"客", {"kè"}},
        {"气", {"qì"}},    {"谢", {"xiè"}},        {"生", {"shēng"}},
        {"日", {"rì"}}};
    return readings.value(character);
}

pack::AuthoredContext context()
{
    pack::AuthoredContext context;
    context.spellings = spellings;
    context.readingsOf = readingsOf;
    context.soundNames = {{"换", "huan4"}, {"钱", "qian2"}, {"块", "kuai4"},
                          {"快", "kuai4"}, {"你", "ni3"},   {"好", "hao3"}};
    return context;
}

QString lessonSource(int blocks, const QString& writing = "换 钱 你 好", const QString& extraWord = {})
{
    QString text = "# a lesson\n[title]\nHuàn qián\n换钱\nChanging Money\n\n[text]\n";
    for (int i = 0; i < blocks; ++i)
        text += "Wǒ: Nǐ hǎo! Wǒ xiǎng huàn qián.\n我：你好！我想换钱。\nMe: Hello! I'd like to change money.\n\n";
    text += "[background]\nMoney\n\n人民币\n\n[new words]\n";
    for (const char* word :
         {"换 huàn (v.) to change", "钱 qián (n.) money", "你好 nǐ hǎo (phr.) hello", "想 xiǎng (aux.) would like to",
          "我 wǒ (pron.) I", "换钱 huàn qián (v.) change money", "你 nǐ (pron.) you", "好 hǎo (adj.) good"})
        text += QString::fromUtf8(word) + '\n';
    if (!extraWord.isEmpty())
        text += extraWord + '\n';
    return text + "\n[writing]\n" + writing + '\n';
}

} // namespace

class TestPackAuthored : public QObject {
    Q_OBJECT

private slots:
    void parsesALesson()
    {
        const pack::AuthoredText lesson = pack::parseAuthoredText(lessonSource(2), pack::SourceKind::Lesson);
        QCOMPARE(lesson.title.chinese, "换钱");
        QCOMPARE(lesson.blocks.size(), 2);
        QCOMPARE(lesson.blocks[1].english, "Me: Hello! I'd like to change money.");
        QCOMPARE(lesson.background, "Money\n\n人民币");
        QCOMPARE(lesson.words[2].word, "你好");
        QCOMPARE(lesson.words[2].pinyin, "nǐ hǎo");
        QCOMPARE(lesson.words[2].english, "hello");
        QCOMPARE(lesson.words[2].lineNumber, 24);
        QCOMPARE(lesson.blocks[1].lineNumber, 12);
        QCOMPARE(lesson.writing, QStringList({"换", "钱", "你", "好"}));
    }

    void rejectsMalformedSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        const int lesson = int(pack::SourceKind::Lesson);
        const int dialogue = int(pack::SourceKind::Dialogue);
        QTest::newRow("block of two lines") << "[title]\na\nb\nc\n[text]\na\nb\n\n[new words]\nx:y:z\n"
                                            << dialogue << "line 6: a block has 2 lines";
        QTest::newRow("word without pinyin") << "[title]\na\nb\nc\n[text]\na\nb\nc\n[new words]\n你好\n"
                                             << dialogue << "line 10: a new word";
        QTest::newRow("lesson word without part of speech")
            << lessonSource(1).replace("(v.) ", "") << lesson << "a new word is";
        QTest::newRow("writing entry of two characters")
            << lessonSource(1, "换钱") << lesson << "\"换钱\" is not one character";
        QTest::newRow("section twice") << "[title]\na\nb\nc\n[title]\n" << dialogue << "line 5:";
        QTest::newRow("unknown section") << "[words]\n" << dialogue << "\"[words]\" is not a section";
        QTest::newRow("background in a dialogue") << "[background]\n" << dialogue << "a dialogue has no background";
        QTest::newRow("writing missing") << lessonSource(1).section("[writing]", 0, 0) << lesson
                                         << "[writing] is missing";
    }
    void rejectsMalformedSources()
    {
        QFETCH(QString, source);
        QFETCH(int, kind);
        QFETCH(QString, error);
        try {
            pack::parseAuthoredText(source, pack::SourceKind(kind));
            QFAIL("no error");
        } catch (const core::Error& e) {
            QVERIFY2(e.text().contains(error), qPrintable(e.text()));
        }
    }

    void splitsPinyinWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("syllables");
        QTest::addColumn<QStringList>("unsplit");
        QTest::newRow("words and punctuation")
            << "Nǐ hǎo! Wǒ xiǎng huànqián." << QStringList{"Nǐ", "hǎo", "Wǒ", "xiǎng", "huàn", "qián"} << QStringList();
        // xian would be one syllable; the apostrophe and the orthography decide.
        QTest::newRow("apostrophe") << "Xī'ān" << QStringList{"Xī", "ān"} << QStringList();
        QTest::newRow("no syllable starts with a vowel inside a word")
            << "tiānān" << QStringList() << QStringList{"tiānān"};
        QTest::newRow("erhua") << "yīdiǎnr, nǎr" << QStringList{"yī", "diǎnr", "nǎr"} << QStringList();
        QTest::newRow("r starting a syllable") << "shēngrì" << QStringList{"shēng", "rì"} << QStringList();
        QTest::newRow("not pinyin") << "WiFi" << QStringList() << QStringList{"WiFi"};
    }
    void splitsPinyinWords()
    {
        QFETCH(QString, text);
        const pack::PinyinSplit split = pack::splitPinyin(text, spellings);
        QStringList written;
        for (const pack::PinyinSyllable& s : split.syllables)
            written << s.written;
        QTEST(written, "syllables");
        QTEST(split.unsplit, "unsplit");
    }

    void checksPinyinAgainstCharacters_data()
    {
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("difference");
        QTest::newRow("agrees") << "Nǐ hǎo! Wǒ xiǎng huàn qián."
                                << "你好！我想换钱。"
                                << "";
        QTest::newRow("neutral tone of any reading") << "xièxie"
                                                     << "谢谢"
                                                     << "";
        QTest::newRow("tone changes of 一 and 不") << "yí gè, bú shì"
                                                   << "一个，不是"
                                                   << "";
        QTest::newRow("erhua with 儿") << "yīdiǎnr"
                                       << "一点儿"
                                       << "";
        QTest::newRow("wrong tone") << "Nǐ hāo"
                                    << "你好"
                                    << "好 is not read \"hāo\"";
        QTest::newRow("wrong syllable") << "zhōng guó rén"
                                        << "中国人吗"
                                        << "1 characters more";
        QTest::newRow("erhua without 儿") << "nǎr"
                                          << "哪"
                                          << "is not followed by 儿";
        QTest::newRow("reviewed pair") << "xiǎng huàn qiān"
                                       << "想换钱"
                                       << "";
    }
    void checksPinyinAgainstCharacters()
    {
        QFETCH(QString, pinyin);
        QFETCH(QString, chinese);
        QFETCH(QString, difference);
        const QStringList found =
            pack::disagreements(chinese, pack::splitPinyin(pinyin, spellings).syllables, readingsOf, {"钱 qiān"});
        if (difference.isEmpty())
            QCOMPARE(found, QStringList());
        else
            QVERIFY2(found.join('\n').contains(difference), qPrintable(found.join('\n')));
    }

    void keepsTheHouseStyle_data()
    {
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("fault");
        QTest::newRow("dictionary tones, complement apart from the verb")
            << "Wǒ tīng bù dǒng, yī gè rén zhàn qǐlái, zǒu jìnlái."
            << "我听不懂，一个人站起来，走进来。"
            << "";
        QTest::newRow("light 不 of a potential complement") << "tīng bu dǒng"
                                                            << "听不懂"
                                                            << "不 is written \"bu\"";
        QTest::newRow("changed tone of 一") << "yí gè"
                                            << "一个"
                                            << "一 is written \"yí\"";
        QTest::newRow("light complement") << "zhàn qilai"
                                          << "站起来"
                                          << "起来 is written \"qilai\"";
        QTest::newRow("complement joined to the verb") << "zhànqǐlái"
                                                       << "站起来"
                                                       << "起来 is written \"zhànqǐlái\"";
        QTest::newRow("complement split") << "zǒu jìn lái"
                                          << "走进来"
                                          << "进来 is written \"jìn lái\"";
        QTest::newRow("light 来 after a verb") << "huànlai"
                                               << "换来"
                                               << "来 is written \"lai\"";
        // 起 ends the word 一起: 起来 is no complement there.
        QTest::newRow("pair across two words") << "yīqǐ lái"
                                               << "一起来"
                                               << "";
    }
    void keepsTheHouseStyle()
    {
        QFETCH(QString, pinyin);
        QFETCH(QString, chinese);
        QFETCH(QString, fault);
        const auto aligned = pack::alignPinyin(chinese, pack::splitPinyin(pinyin, spellings).syllables);
        QVERIFY(aligned);
        const QStringList faults = pack::styleFaults(*aligned);
        if (fault.isEmpty())
            QCOMPARE(faults, QStringList());
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join('\n')));
    }

    void findsNewWordsJoinedOtherwise_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("textPinyin");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("writings");
        QTest::newRow("joined as in the text") << "好久不见"
                                               << "hǎojiǔ bù jiàn"
                                               << "Hǎojiǔ bù jiàn!"
                                               << "好久不见！" << QStringList();
        QTest::newRow("joined otherwise") << "好久不见"
                                          << "hǎojiǔ bù jiàn"
                                          << "Nǐ hǎo! Hǎojiǔ bùjiàn!"
                                          << "你好！好久不见！" << QStringList{"hǎojiǔ bùjiàn"};
        QTest::newRow("split otherwise") << "你好"
                                         << "nǐhǎo"
                                         << "Nǐ hǎo!"
                                         << "你好！" << QStringList{"nǐ hǎo"};
        QTest::newRow("tones left to the reading check") << "学生"
                                                         << "xuésheng"
                                                         << "Xuéshēng."
                                                         << "学生。" << QStringList();
        QTest::newRow("apostrophe inside a word") << "西安"
                                                  << "Xī ān"
                                                  << "Xī'ān"
                                                  << "西安" << QStringList{"xī'ān"};
        // 通风 meets in 通通风 by chance: its 通 ends the word tōngtong.
        QTest::newRow("characters starting inside a word") << "通风"
                                                           << "tōngfēng"
                                                           << "tōngtong fēng"
                                                           << "通通风" << QStringList();
        QTest::newRow("characters ending inside a word") << "你好"
                                                         << "nǐ hǎo"
                                                         << "Nǐhǎoma?"
                                                         << "你好吗？" << QStringList();
    }
    void findsNewWordsJoinedOtherwise()
    {
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, textPinyin);
        QFETCH(QString, text);
        const auto aligned = [](const QString& p, const QString& c) {
            return *pack::alignPinyin(c, pack::splitPinyin(p, spellings).syllables);
        };
        QTEST(pack::otherWritings(aligned(pinyin, word), {aligned(textPinyin, text)}), "writings");
    }

    void warnsOfRepeatedNewWords()
    {
        const auto word = [](const QString& chinese, const QString& english) {
            return pack::NewWord{chinese, {}, {}, english, 0};
        };
        // Out of order, as a folder may list them: the lower number teaches the word first.
        const QList<pack::LessonWords> lessons{
            {17, {word("时候", "time"), word("会", "meeting (another meaning)")}},
            {9, {word("时候", "time, moment"), word("会", "can")}},
            {20, {word("会", "meeting"), word("钱", "money")}},
        };
        QCOMPARE(pack::repeatedNewWords(lessons),
                 QStringList({"lesson 17: 时候 already new in lesson 9", "lesson 20: 会 already new in lesson 9"}));
    }

    void gradesLessonsByHskLevel()
    {
        const QHash<QString, int> levels = pack::hsk30Levels("ID,Simplified,Traditional,Pinyin,POS,Level\n"
                                                             "L1-1,时候,時候,shíhou,N,1\n"
                                                             "L3-1,会议,會議,huìyì,N,3\n"
                                                             "L7-1,会议,會議,huìyì,N,7-9\n"
                                                             "L7-2,汇款,匯款,huìkuǎn,V,7-9\n"
                                                             "L1-2,面条儿,麵條兒,miàntiáor,N,1\n");
        const auto word = [](const QString& chinese) { return pack::NewWord{chinese, {}, {}, {}, 0}; };
        QCOMPARE(pack::gradeLines(
                     {{2, {word("时候"), word("会议"), word("汇款"), word("面条"), word("麦克")}}, {1, {word("麦克")}}},
                     levels),
                 QStringList({"lesson 1: no new word in the HSK lists",
                              "lesson 2: HSK 3.0 over 4 words; in no HSK list: 麦克"}));
    }

    void speaksWithTheToneChanges_data()
    {
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("punctuation kept") << "Nǐ hǎo! Wǒ xiǎng huàn qián."
                                          << "你好！我想换钱。"
                                          << "ni3 hao3! wo3 xiang3 huan4 qian2.";
        QTest::newRow("不 before a fourth tone") << "bù shì, bù hǎo"
                                                 << "不是，不好"
                                                 << "bu2 shi4, bu4 hao3";
        QTest::newRow("不 inside a word is light") << "duìbùqǐ, bùshì"
                                                   << "对不起，不是"
                                                   << "dui4 bu0 qi3, bu2 shi4";
        QTest::newRow("一 before tones") << "yī gè yī tiān"
                                         << "一个一天"
                                         << "yi2 ge4 yi4 tian1";
        QTest::newRow("一 keeps its tone") << "dì yī tiān, yī yuè, shí yī"
                                           << "第一天，一月，十一"
                                           << "di4 yi1 tian1, yi1 yue4, shi2 yi1";
        QTest::newRow("一 in numbers and scores") << "èr bǎi yī shí, yī bǐ líng"
                                                  << "二百一十，一比零"
                                                  << "er4 bai3 yi1 shi2, yi1 bi3 ling2";
        QTest::newRow("erhua and ü") << "nǎr"
                                     << "哪儿"
                                     << "na3 er0";
    }
    void speaksWithTheToneChanges()
    {
        QFETCH(QString, pinyin);
        QFETCH(QString, chinese);
        QTEST(pack::spokenPinyin(pinyin, chinese, spellings + QSet<QString>{"shi", "dui"}), "spoken");
    }

    void lessonBecomesItsFiles()
    {
        pack::AuthoredOutput output;
        pack::addLesson(output, 7, pack::parseAuthoredText(lessonSource(8), pack::SourceKind::Lesson), context());
        QCOMPARE(output.problems, QStringList());
        QCOMPARE(output.files.size(), 4);
        QCOMPARE(output.files[0].path, "lesson/7/7.txt");
        QCOMPARE(output.files[0].text.count('\n'), 3 + 8 * 3);
        QCOMPARE(output.files[2].text.section('\n', 2, 2), "3.你好 nǐ hǎo (phr.) hello");
        QCOMPARE(output.files[3].text, "换 huan4\n钱 qian2\n你 ni3\n好 hao3\n");
        QCOMPARE(output.recordings[0].path, "lesson/7/7-0.mp3");
        // The speaker's name is not spoken.
        QCOMPARE(output.recordings[1].spoken, "ni3 hao3! wo3 xiang3 huan4 qian2.");
        QCOMPARE(output.recordings[9].path, "lesson/7/7-c0.mp3");
        QCOMPARE(output.animations[1].path, "lesson/7/qian2.swf");
    }

    void lessonChecksFindProblems_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("problem");
        QTest::newRow("too few blocks") << lessonSource(7) << "lesson 7: 7 sentence blocks, not 8 to 20";
        QTest::newRow("writing names shared")
            << lessonSource(8, "块 快 钱 换") << "another character is also named kuai4";
        QTest::newRow("writing outside the common characters")
            << lessonSource(8, "换 钱 你 鑫") << "writing 鑫: not one of";
        QTest::newRow("word not in the text")
            << lessonSource(8, "换 钱 你 好", "中国 zhōngguó (n.) China") << "new word 中国: not in";
        QTest::newRow("word pinyin disagrees")
            << lessonSource(8, "换 钱 你 好", "你好 nǐ hāo (phr.) hi") << "好 is not read \"hāo\"";
        QTest::newRow("speaker on two lines only")
            << lessonSource(8).replace("Me: Hello!", "Hello!") << "not named on all three";
        QTest::newRow("no pinyin word") << lessonSource(8).replace("Huàn qián", "Huan qianx")
                                        << "\"qianx\" is no pinyin word";
        QTest::newRow("house style, with its line")
            << lessonSource(8).replace("Huàn qián\n换钱", "Bu huàn qián\n不换钱")
            << "lesson 7, line 3, title: 不 is written \"Bu\"";
        QTest::newRow("new word joined otherwise than the text")
            << lessonSource(8).replace("你好 nǐ hǎo", "你好 nǐhǎo")
            << "line 48, new word 你好: written \"nǐhǎo\", but the text writes \"nǐ hǎo\"";
    }
    void lessonChecksFindProblems()
    {
        QFETCH(QString, source);
        QFETCH(QString, problem);
        pack::AuthoredOutput output;
        pack::addLesson(output, 7, pack::parseAuthoredText(source, pack::SourceKind::Lesson), context());
        QVERIFY2(output.problems.join('\n').contains(problem), qPrintable(output.problems.join('\n')));
    }

    void dialogueBecomesItsFiles()
    {
        QString source = "[title]\nHuàn qián\n换钱\nChanging Money\n\n[text]\n";
        for (int i = 0; i < 6; ++i)
            source += "Nǐ hǎo!\n你好！\nHello!\n\n";
        source += "[new words]\n你好:nǐ hǎo:hello\n换:huàn:to change\n钱:qián:money\n你:nǐ:you\n";
        pack::AuthoredOutput output;
        pack::addDialogue(output, "Shopping", "Changing Money",
                          pack::parseAuthoredText(source, pack::SourceKind::Dialogue), context());
        QCOMPARE(output.problems, QStringList());
        QCOMPARE(output.files[0].path, "dialog/Shopping/Changing Money/dialog.txt");
        QCOMPARE(output.files[1].text.section('\n', 0, 0), "你好:nǐ hǎo:hello");
        // Sentences from 1, words from sc1; the title has no recording.
        QCOMPARE(output.recordings.first().path, "dialog/Shopping/Changing Money/1.mp3");
        QCOMPARE(output.recordings[6].path, "dialog/Shopping/Changing Money/sc1.mp3");
        QCOMPARE(output.recordings.size(), 6 + 4);

        pack::AuthoredOutput renamed;
        pack::addDialogue(renamed, "Shopping", "Money", pack::parseAuthoredText(source, pack::SourceKind::Dialogue),
                          context());
        QVERIFY(renamed.problems.join('\n').contains("the English title is \"Changing Money\""));
    }

    void speakersTakeTheVoicesInTurn_data()
    {
        QTest::addColumn<QStringList>("speakers");
        QTest::addColumn<QString>("voices");
        // M for the main voice, S for the second; a line without a name has the main voice.
        QTest::newRow("strangers, the first in the main voice") << QStringList{"司机", "路人", "司机", ""} << "MSMM";
        QTest::newRow("the cast decides where the turn starts")
            << QStringList{"麦克", "丽丽", "王老师", "麦克"} << "SMSS";
        QTest::newRow("two of the cast who would share a voice") << QStringList{"麦克", "大卫", "安娜"} << "MSM";
    }
    void speakersTakeTheVoicesInTurn()
    {
        QFETCH(QStringList, speakers);
        QString source = "[title]\nHuàn qián\n换钱\nChanging Money\n\n[text]\n";
        for (const QString& speaker : std::as_const(speakers))
            source += speaker.isEmpty() ? QString("Nǐ hǎo!\n你好！\nHello!\n\n")
                                        : QString("Tā: Nǐ hǎo!\n%1：你好！\nThey: Hello!\n\n").arg(speaker);
        for (qsizetype i = speakers.size(); i < 6; ++i)
            source += "Nǐ hǎo!\n你好！\nHello!\n\n";
        source += "[new words]\n你好:nǐ hǎo:hello\n换:huàn:to change\n钱:qián:money\n你:nǐ:you\n";
        pack::AuthoredOutput output;
        pack::addDialogue(output, "Shopping", "Changing Money",
                          pack::parseAuthoredText(source, pack::SourceKind::Dialogue), context());
        // The names' pinyin is checked against readings this fixture does not have; only the voices count here.
        QString voices;
        for (qsizetype k = 0; k < speakers.size(); ++k)
            voices += output.recordings[k].voice == pack::AuthoredOutput::Voice::Main ? 'M' : 'S';
        QTEST(voices, "voices");
        QCOMPARE(output.recordings.last().voice, pack::AuthoredOutput::Voice::Main); // a new word
        const QString firstVoice = voices[0] == 'M' ? "pinyin" : "pinyin-male";
        QVERIFY(output.recordingList().contains("/1.mp3\t" + firstVoice + "\tni3 hao3!\n"));
    }
};

QTEST_GUILESS_MAIN(TestPackAuthored)
#include "tst_packauthored.moc"
