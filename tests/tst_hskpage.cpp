/*
 * Drives an HskPage built on a scratch widget, over a generated vocabulary text, a fake media
 * player and a PinyinSpeaker that share one temporary program folder. Each test steps through
 * words with showNext and showPrevious, or by clicking the page's buttons, radio buttons and ticks
 * found by object name. It then checks the fields shown, the step position, which sound files the
 * fake player opened, and which syllables the speaker still holds pending. Before every test, init
 * rebuilds the folder, page, speaker and page object and resets the player's recorded state, so
 * nothing carries from one test to the next.
 */
#include "characters/hskpage.h"
#include "core/error.h"
#include "language/languagechoice.h"
#include "speech/pinyinspeaker.h"
#include "support/fakemediaplayer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

// Registering Operation lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(language::Operation)

using language::Operation;

namespace {

// The full 1033 words: four of one, two and three syllables, then plain one-syllable fillers.
QString vocabulary()
{
    // The fields, as firstNextShowsWordOne reads them back, are the number, word, part of speech,
    // pinyin, English and an abbreviation; the page joins the part of speech and the abbreviation
    // as 动(v.). The first four words cover one, two and three syllables.
    QStringList records{"1爱/动/ài/love; like/v. \\", "2学习/动、名/xué xí/learn; study/v. 、n. \\",
                        "3好看/形/hǎo kàn/good-looking/adj. \\", "4图书馆/名/tú shū guǎn/library/n. \\"};
    // The fillers keep each number equal to its position, so word n is shown after n steps. Each
    // filler is 词 with the single syllable cí, which lastWordEnd checks at 1033.
    for (int n = 5; n <= 1033; ++n)
        records << QString::number(n) + QStringLiteral("词/名/cí/word/n. \\");
    // The trailing CRLF means the last record ends in a break like all the others.
    return records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

class TestHskPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh temporary folder for each test, so sound files recorded as missing or written in
        // one test never reach another.
        m_dir.emplace();
        m_page = std::make_unique<QWidget>();
        // The player is a plain member that lives across tests, so its open file, call log,
        // missing list and position are reset by hand.
        m_player.close();
        m_player.calls.clear();
        m_player.missing.clear();
        m_player.positionMs = 0;
        // The speaker is built before the page because the page takes it by reference, together
        // with the same player and folder.
        m_speaker = std::make_unique<speech::PinyinSpeaker>(m_player, core::ProgramFolder(m_dir->path()));
        m_hsk = new characters::HskPage(m_page.get(), m_vocabulary, core::ProgramFolder(m_dir->path()), m_player,
                                        *m_speaker);
    }

    void firstNextShowsWordOne()
    {
        // The page starts before word 1, so the first step moves to position 1 and fills every
        // field.
        m_hsk->showNext();
        QCOMPARE(m_hsk->position(), 1);
        QCOMPARE((QStringList{line("hsk_xh"), text("hsk_nr"), line("hsk_py"), line("hsk_cx"), text("hsk_english")}),
                 (QStringList{"1", "爱", "ài", "动(v.)", "love; like"}));
        // Previous is still enabled at word 1. firstWordEnd shows it becomes disabled only once
        // showPrevious is called there.
        QVERIFY(button("hsk_pre")->isEnabled());
        QVERIFY(button("hsk_next")->isEnabled());
    }

    // The first syllable is played as a whole file, and the rest waits in the speaker. For 图书馆
    // that means tu2 is played and "shū guǎn" is pending. When hao3 is missing, the stem hǎo0 is
    // tried next. When both stems are missing, nothing opens, nothing is pending and showNext
    // still returns normally.
    void nextReadsTheFirstSyllable_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("played"); // empty: nothing
        QTest::addColumn<QString>("pending");
        QTest::newRow("one syllable") << 1 << QStringList{} << "ai4"
                                      << "";
        QTest::newRow("two syllables") << 2 << QStringList{} << "xue2"
                                       << "xí";
        QTest::newRow("three syllables") << 4 << QStringList{} << "tu2"
                                         << "shū guǎn";
        QTest::newRow("missing: a shorter tail's stem") << 3 << QStringList{"hao3"} << "hǎo0"
                                                        << "kàn";
        QTest::newRow("none plays: nothing pending") << 3 << QStringList{"hao3", "hǎo0"} << ""
                                                     << "";
    }
    void nextReadsTheFirstSyllable()
    {
        QFETCH(int, word);
        QFETCH(QStringList, missing);
        QFETCH(QString, played);
        QFETCH(QString, pending);
        // Missing files are listed as full paths, built by sound() in the same form the speaker
        // asks for.
        for (const QString& stem : missing)
            m_player.missing << sound(stem);
        // Step to the word before the target, then clear the log so only the target word's
        // playback is checked.
        for (int n = 1; n < word; ++n)
            m_hsk->showNext();
        m_player.calls.clear();
        m_hsk->showNext(); // never throws
        QCOMPARE(line("hsk_xh"), QString::number(word));
        QCOMPARE(m_player.opened(), played.isEmpty() ? QStringList{} : QStringList{sound(played)});
        QCOMPARE(m_speaker->pending(), pending);
        if (!played.isEmpty()) {
            // The whole file, unlike the following syllables.
            QVERIFY(m_player.calls.endsWith(QStringLiteral("play")));
            QVERIFY(!m_player.calls.join(u'|').contains(QStringLiteral("start ")));
            QVERIFY(!m_player.calls.join(u'|').contains(QStringLiteral("end ")));
        }
    }

    void readAloudUntickedPlaysNothing()
    {
        m_hsk->showNext();
        m_hsk->showNext();
        QCOMPARE(m_speaker->pending(), QStringLiteral("xí"));
        // check_hsk1 is the read-aloud tick. Unticking it must both silence the next word and drop
        // the xí left by word 2.
        m_page->findChild<QCheckBox*>("check_hsk1")->setChecked(false);
        m_player.calls.clear();
        m_hsk->showNext();
        QCOMPARE(text("hsk_nr"), QStringLiteral("好看"));
        QVERIFY(m_player.calls.isEmpty());
        QVERIFY(m_speaker->pending().isEmpty()); // nothing of the earlier word is heard later
    }

    void previousReportsAMissingRecording()
    {
        for (int n = 1; n <= 4; ++n)
            m_hsk->showNext();
        m_player.missing << sound("hao3");
        m_player.calls.clear();
        // Stepping back reports a missing first recording as a core::Error, where showNext falls
        // back quietly. The step and the display have already happened by then.
        QVERIFY_THROWS_EXCEPTION(core::Error, m_hsk->showPrevious());
        QCOMPARE(m_hsk->position(), 3);
        QCOMPARE(text("hsk_nr"), QStringLiteral("好看")); // shown before the failure
        QVERIFY(m_player.opened().isEmpty());             // no shorter tail is tried
        QVERIFY(m_speaker->pending().isEmpty());

        // The failure leaves the page usable: the next step back reads word 2 normally and leaves
        // its second syllable pending.
        m_hsk->showPrevious();
        QCOMPARE(m_player.opened(), QStringList{sound("xue2")});
        QCOMPARE(m_speaker->pending(), QStringLiteral("xí"));
    }

    void firstWordEnd()
    {
        m_hsk->showNext();
        // Stepping back at word 1 keeps position 1, redisplays it and disables previous, while
        // next stays available.
        m_hsk->showPrevious();
        QCOMPARE(m_hsk->position(), 1);
        QCOMPARE(line("hsk_xh"), QStringLiteral("1"));
        QCOMPARE(text("hsk_nr"), QStringLiteral("爱"));
        QVERIFY(!button("hsk_pre")->isEnabled());
        QVERIFY(button("hsk_next")->isEnabled());
        m_hsk->showNext();
        QCOMPARE(line("hsk_xh"), QStringLiteral("2"));
        QVERIFY(button("hsk_pre")->isEnabled());
    }

    void buttonsStep()
    {
        // With reading off, button clicks open no sounds. Next, next, back must land on word 1
        // just as the methods would.
        m_page->findChild<QCheckBox*>("check_hsk1")->setChecked(false);
        button("hsk_next")->click();
        button("hsk_next")->click();
        button("hsk_pre")->click();
        QCOMPARE(m_hsk->position(), 1);
        QCOMPARE(text("hsk_nr"), QStringLiteral("爱"));
    }

    void lastWordEnd()
    {
        // Reading is off so that a thousand steps open no sound files.
        m_page->findChild<QCheckBox*>("check_hsk1")->setChecked(false);
        for (int n = 1; n <= 1033; ++n)
            m_hsk->showNext();
        QCOMPARE(line("hsk_xh"), QStringLiteral("1033"));
        QVERIFY(button("hsk_next")->isEnabled()); // disabled only when pressed at the end
        // Pressing next at the end keeps position 1033 and the same word, and only then disables
        // next.
        m_hsk->showNext();
        QCOMPARE(m_hsk->position(), 1033);
        QCOMPARE(line("hsk_xh"), QStringLiteral("1033"));
        QCOMPARE(text("hsk_nr"), QStringLiteral("词"));
        QVERIFY(!button("hsk_next")->isEnabled());
        // One step back re-enables next and shows 1032.
        m_hsk->showPrevious();
        QCOMPARE(line("hsk_xh"), QStringLiteral("1032"));
        QVERIFY(button("hsk_next")->isEnabled());
    }

    void inOrderRestartsFromOne()
    {
        m_page->findChild<QCheckBox*>("check_hsk1")->setChecked(false);
        auto* inOrder = m_page->findChild<QRadioButton*>("radio_hsk1");
        // radio_hsk2 selects another stepping order. Whatever positions it gives, each must stay
        // within 1..1033 and match the number shown.
        m_page->findChild<QRadioButton*>("radio_hsk2")->setChecked(true);
        for (int i = 0; i < 20; ++i) {
            // Alternates showNext and showPrevious, ten of each.
            i % 2 ? m_hsk->showPrevious() : m_hsk->showNext();
            QVERIFY(m_hsk->position() >= 1 && m_hsk->position() <= 1033);
            QCOMPARE(line("hsk_xh"), QString::number(m_hsk->position()));
        }
        const QString shown = line("hsk_xh");
        // Choosing in-order resets the position to 1 without redrawing, so the next step shows
        // word 2.
        inOrder->click();
        QCOMPARE(m_hsk->position(), 1);
        QCOMPARE(line("hsk_xh"), shown); // nothing shown until the next step
        m_hsk->showNext();
        QCOMPARE(line("hsk_xh"), QStringLiteral("2"));
    }

    void automaticStepWaitsForPendingSyllables()
    {
        // The step timer is found on the page object under the name Timer5.
        auto* timer = m_hsk->findChild<QTimer*>("Timer5");
        // radio_hsk4 starts the timer at 2000 ms, and radio_hsk3 stops it again at the end.
        m_page->findChild<QRadioButton*>("radio_hsk4")->click();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        // The first tick shows word 1. The second may step at once because 爱 has a single
        // syllable.
        tick(timer);
        tick(timer); // 爱 leaves nothing pending
        QCOMPARE(text("hsk_nr"), QStringLiteral("学习"));
        m_player.calls.clear();
        tick(timer); // xí still to come
        QCOMPARE(text("hsk_nr"), QStringLiteral("学习"));
        QVERIFY(m_player.calls.isEmpty());

        m_player.positionMs = m_player.lengthMs - 200; // xue2 reaches its end
        // Moving the position 200 ms short of the length and emitting notify is enough for the
        // speaker to play xi2 and empty its queue. After that, the timer steps again on the next
        // tick.
        emit m_player.notify();
        QCOMPARE(m_player.opened(), QStringList{sound("xi2")});
        QVERIFY(m_speaker->pending().isEmpty());
        tick(timer);
        QCOMPARE(text("hsk_nr"), QStringLiteral("好看"));

        m_page->findChild<QRadioButton*>("radio_hsk3")->click();
        QVERIFY(!timer->isActive());
    }

    void detailFieldsFollowTheLanguage_data()
    {
        QTest::addColumn<Operation>("language");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        // Each language follows English, whose captions are the widest.
        QTest::newRow("English") << Operation::English << 128 << 176;
        QTest::newRow("Simplified Chinese") << Operation::SimplifiedChinese << 60 << 245;
        QTest::newRow("Traditional Chinese") << Operation::TraditionalChinese << 60 << 245;
        QTest::newRow("Japanese leaves them") << Operation::Japanese << 128 << 176;
        QTest::newRow("none leaves them") << Operation::None << 128 << 176;
    }
    void detailFieldsFollowTheLanguage()
    {
        QFETCH(Operation, language);
        QFETCH(int, left);
        QFETCH(int, width);
        const QStringList fields{"hsk_xh", "hsk_py", "hsk_cx", "hsk_english"};
        QList<QRect> designed;
        for (const QString& name : fields)
            designed << m_page->findChild<QWidget*>(name)->geometry();
        // Adapting to English first means Japanese and None, which leave the fields alone, are
        // checked against the English geometry. The two Chinese rows then show a real move from
        // it.
        m_hsk->adaptToLanguage(Operation::English);
        m_hsk->adaptToLanguage(language);
        for (int i = 0; i < fields.size(); ++i) {
            const QRect box = m_page->findChild<QWidget*>(fields[i])->geometry();
            QCOMPARE(box, QRect(left, designed[i].y(), width, designed[i].height()));
        }
        // The word box keeps its designed place for every language.
        QCOMPARE(m_page->findChild<QWidget*>("hsk_nr")->geometry(), QRect(20, 20, 285, 110)); // not a detail
    }

    void displayTicks_data()
    {
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        // The ticks and labels are offset by one: check_hsk2 governs label_hsk1 with hsk_xh, and
        // so on up to check_hsk5.
        QTest::newRow("number") << "check_hsk2"
                                << "label_hsk1"
                                << "hsk_xh";
        QTest::newRow("pinyin") << "check_hsk3"
                                << "label_hsk2"
                                << "hsk_py";
        QTest::newRow("part of speech") << "check_hsk4"
                                        << "label_hsk3"
                                        << "hsk_cx";
        QTest::newRow("English") << "check_hsk5"
                                 << "label_hsk4"
                                 << "hsk_english";
    }
    void displayTicks()
    {
        QFETCH(QString, tick);
        QFETCH(QString, label);
        QFETCH(QString, field);
        const QStringList pairs{"label_hsk1", "hsk_xh", "label_hsk2", "hsk_py",
                                "label_hsk3", "hsk_cx", "label_hsk4", "hsk_english"};
        auto* box = m_page->findChild<QCheckBox*>(tick);
        box->click(); // untick: its handler runs
        for (const QString& name : pairs)
            QCOMPARE(shown(name), name != label && name != field);
        QVERIFY(shown("hsk_nr"));
        // Ticking again brings back all eight.
        box->click();
        for (const QString& name : pairs)
            QVERIFY(shown(name));
    }

private:
    // One timeout of the step timer, as its two seconds would give.
    static void tick(QTimer* timer) { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); }
    QString line(const char* name) { return m_page->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
    QString text(const char* name)
    {
        return m_page->findChild<QPlainTextEdit*>(QString::fromLatin1(name))->toPlainText();
    }
    QPushButton* button(const char* name) { return m_page->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // isVisibleTo is used because the page is never shown on screen, so isVisible would be false
    // for every widget.
    bool shown(const QString& name) { return m_page->findChild<QWidget*>(name)->isVisibleTo(m_page.get()); }
    QString sound(const QString& stem)
    {
        // The result is compared with the player's opened and missing lists, so it must match
        // exactly, backslashes included, the path the speaker builds.
        return core::ProgramFolder(m_dir->path()).path(QString(u"data\\mp3\\" + stem + u".mp3"));
    }

    // Built once per test object and passed to every new page in init.
    const QString m_vocabulary = vocabulary();
    // Optional, so init can destroy the previous folder and create a new one in place.
    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
    // The player outlives each page and speaker, both of which hold it by reference.
    FakeMediaPlayer m_player;
    std::unique_ptr<speech::PinyinSpeaker> m_speaker;
    characters::HskPage* m_hsk = nullptr;
};

QTEST_MAIN(TestHskPage)
#include "tst_hskpage.moc"
