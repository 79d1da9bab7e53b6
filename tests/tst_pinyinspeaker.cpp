#include "core/programfolder.h"
#include "pinyin/syllabletables.h"
#include "speech/pinyinspeaker.h"
#include "speech/tonemarktable.h"
#include "support/fakemediaplayer.h"

#include <QtTest>

namespace {

QString fileOf(const QString& stem)
{
    return core::ProgramFolder(QStringLiteral("/p")).path(QString(u"data\\mp3\\" + stem + u".mp3"));
}

QStringList filesOf(const QStringList& stems)
{
    QStringList files;
    for (const QString& stem : stems)
        files << fileOf(stem);
    return files;
}

// Returns `form` written without its tone mark, v for ü, and the tone digit the mark stands for (0
// without one), found from the marks' own decomposition rather than the table.
QString plainSpellingAndTone(const QString& form)
{
    QString plain;
    int tone = 0;
    for (const QChar c : form.normalized(QString::NormalizationForm_D)) {
        switch (c.unicode()) {
        case 0x0304: // macron
            tone = 1;
            break;
        case 0x0301: // acute
            tone = 2;
            break;
        case 0x030C: // caron
            tone = 3;
            break;
        case 0x0300: // grave
            tone = 4;
            break;
        case 0x0308: // diaeresis: u becomes ü, written v
            plain.back() = u'v';
            break;
        default:
            plain += c;
        }
    }
    return plain + QString::number(tone);
}

} // namespace

class TestPinyinSpeaker : public QObject {
    Q_OBJECT

private slots:
    void stems_data()
    {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("stem");
        QTest::newRow("xué") << "xué"
                             << "xue2";
        QTest::newRow("píng, the longest tail") << "píng"
                                                << "ping2";
        QTest::newRow("xiǎng") << "xiǎng"
                               << "xiang3";
        QTest::newRow("nǚ") << "nǚ"
                            << "nv3";
        QTest::newRow("lüè") << "lüè"
                             << "lve4";
        QTest::newRow("guǒ") << "guǒ"
                             << "guo3";
        QTest::newRow("neutral de") << "de"
                                    << "de0";
        QTest::newRow("neutral lü keeps its ü") << "lü"
                                                << "lü0";
        QTest::newRow("m has no form") << "m"
                                       << "";
        QTest::newRow("ê has no form") << "ê"
                                       << "";
    }
    void stems()
    {
        QFETCH(QString, syllable);
        QFETCH(QString, stem);
        QCOMPARE(speech::soundStem(syllable).value_or(QString()), stem);
    }

    // Each form is found by its own entry and gives back its plain spelling and its tone, which its
    // tone mark (or none, for 0) states; every final has its five forms.
    void toneMarkTableFormsMapBackToTheirCodes()
    {
        const QString& table = speech::toneMarkTable();
        QSet<QString> forms;
        QHash<QString, QSet<int>> tones;
        for (const QString& entry : QString(table).remove(QStringLiteral("\r\n")).split(u'/', Qt::SkipEmptyParts)) {
            const QString code = entry.section(u'(', 0, 0);
            const QString form = entry.section(u'(', 1).chopped(1);
            QVERIFY2(!forms.contains(form), qPrintable(form));
            forms << form;
            QCOMPARE(plainSpellingAndTone(form), code);
            QCOMPARE(speech::soundStem(form).value_or(QString()), code.endsWith(u'0') ? form + u'0' : code);
            tones[code.chopped(1)] << code.back().digitValue();
        }
        QCOMPARE(forms.size(), 105);
        for (auto it = tones.cbegin(); it != tones.cend(); ++it)
            QVERIFY2(it.value() == (QSet<int>{0, 1, 2, 3, 4}), qPrintable(it.key()));
    }

    void speaksSyllableAfterSyllable()
    {
        FakeMediaPlayer player;
        speech::PinyinSpeaker speaker(player, core::ProgramFolder(QStringLiteral("/p")));
        speaker.speak(QStringLiteral("xué xí"));
        QCOMPARE(player.opened(), filesOf({"xue2"}));
        QVERIFY(player.calls.contains(QStringLiteral("start 220")));
        QVERIFY(player.calls.contains(QStringLiteral("end 800"))); // length 1000 - 200
        QCOMPARE(speaker.pending(), QStringLiteral("xí "));

        player.positionMs = 799; // not yet at the end position: a notify from a cut recording
        emit player.notify();
        QCOMPARE(player.opened().size(), 1);

        player.positionMs = 800;
        emit player.notify();
        QCOMPARE(player.opened(), filesOf({"xue2", "xi2"}));
        QVERIFY(speaker.pending().isEmpty());
        emit player.notify();
        QCOMPARE(player.opened().size(), 2);
    }

    void sequencesStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("pending");
        QTest::newRow("two spaces end the sequence") << "ān  quán" << QStringList{} << QStringList{"an1"} << " quán ";
        QTest::newRow("a syllable without a form") << "m ā" << QStringList{} << QStringList{} << "ā ";
        QTest::newRow("a missing recording") << "ā bā" << QStringList{"ba1"} << QStringList{"a1"} << "";
        QTest::newRow("a text beginning with a space") << " ā" << QStringList{} << QStringList{} << "";
    }
    void sequencesStop()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, played);
        QFETCH(QString, pending);
        FakeMediaPlayer player;
        player.missing = filesOf(missing);
        speech::PinyinSpeaker speaker(player, core::ProgramFolder(QStringLiteral("/p")));
        speaker.speak(text);
        // Each recording that starts ends at its end position and notifies.
        for (qsizetype heard = 0; player.opened().size() > heard;) {
            heard = player.opened().size();
            player.positionMs = player.lengthMs - 200;
            emit player.notify();
        }
        QCOMPARE(player.opened(), filesOf(played));
        QCOMPARE(speaker.pending(), pending);
    }

    void sequenceResumesAfterAnotherSoundEnds()
    {
        FakeMediaPlayer player;
        speech::PinyinSpeaker speaker(player, core::ProgramFolder(QStringLiteral("/p")));
        speaker.speak(QStringLiteral("nǐ hǎo"));
        player.positionMs = 300; // another page's sound cut the syllable short
        emit player.notify();
        QCOMPARE(player.opened().size(), 1);
        player.positionMs = player.lengthMs; // that sound played to its end
        emit player.notify();
        QCOMPARE(player.opened(), filesOf({"ni3", "hao3"}));
    }

    void syllableRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("h, not zh, ch or sh") << "h"
                                             << "ha"
                                             << "huo" << 19;
        QTest::newRow("o and ou") << "o"
                                  << "o"
                                  << "ou" << 2;
        QTest::newRow("zh, the last row") << "zh"
                                          << "zha"
                                          << "zhuo" << 20;
        QTest::newRow("l with ü") << "l"
                                  << "la"
                                  << "luo" << 25;
        QTest::newRow("no row") << "v"
                                << ""
                                << "" << 0;
    }
    void syllableRows()
    {
        QFETCH(QString, key);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        const QStringList row = pinyin::syllablesOfRow(key);
        QCOMPARE(row.size(), count);
        QCOMPARE(row.value(0), first);
        QCOMPARE(row.value(count - 1), last);
    }

    void syllableSounds_data()
    {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QStringList>("stems");
        QTest::newRow("bu") << "bu"
                            << "不" << QStringList{"bu4", "bu0", "bu2", "bu3", "bu4"};
        QTest::newRow("me") << "me"
                            << "么" << QStringList{"me0", "me0", "me2", "me3", "me4"};
        QTest::newRow("lü") << "lü"
                            << "旅" << QStringList{"lv3", "lü0", "lü2", "lü3", "lü4"};
        QTest::newRow("ba never falls back to tone 1") << "ba"
                                                       << "巴" << QStringList{"ba1", "ba0", "ba2", "ba3", "ba4"};
    }
    void syllableSounds()
    {
        QFETCH(QString, syllable);
        QFETCH(QString, character);
        QFETCH(QStringList, stems);
        const auto sound = pinyin::syllableSound(syllable);
        QVERIFY(sound);
        QCOMPARE(sound->character, character);
        QCOMPARE(sound->stems, stems);
    }

    // The lookups are plain text searches: a row or an entry whose name begins or ends another one's
    // (h and zh, n and nü, ba and bai) must still be found by its own name.
    void everyRowAndEntryIsFoundByItsName()
    {
        static const QRegularExpression stem(QStringLiteral("^[a-z]+[0-4]$"));
        const QStringList pieces = pinyin::syllableLists().split(u'@');
        for (qsizetype i = 1; i + 1 < pieces.size(); i += 2) {
            const QString key = pieces[i];
            const QStringList row = QString(pieces[i + 1]).remove(u'\r').remove(u'\n').split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(pinyin::syllablesOfRow(key), row);
            // Every listed syllable shows one character and plays a recording of a stated tone.
            for (const QString& syllable : row) {
                const auto sound = pinyin::syllableSound(syllable);
                QVERIFY2(sound, qPrintable(syllable));
                QVERIFY2(sound->character.size() == 1 && sound->character[0].script() == QChar::Script_Han,
                         qPrintable(syllable));
                QVERIFY2(stem.match(sound->stems.first()).hasMatch(), qPrintable(syllable));
            }
        }
        for (const QString& entry : pinyin::syllableCharTable().split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype han =
                std::find_if(entry.begin(), entry.end(), [](QChar c) { return c.script() == QChar::Script_Han; })
                - entry.begin();
            QVERIFY2(han < entry.size(), qPrintable(entry));
            const auto sound = pinyin::syllableSound(entry.left(han));
            QVERIFY2(sound && sound->character == entry.at(han), qPrintable(entry));
        }
    }
};

QTEST_GUILESS_MAIN(TestPinyinSpeaker)
#include "tst_pinyinspeaker.moc"
