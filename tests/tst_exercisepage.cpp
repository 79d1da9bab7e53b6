#include "core/error.h"
#include "pinyin/exercisepage.h"
#include "speech/pinyinspeaker.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"
#include "support/recordingmessageboxes.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

class TestExercisePage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        fixtures::writeFile(m_dir->path(), "data/exercise/an-an.txt", "班长bān zhǎng\n单干dān gàn\n安然ān rán\n");
        fixtures::writeFile(m_dir->path(), "data/exercise/by/ch-c.txt", fixtures::utf16le("出操chū cāo\n粗茶cū chá\n"));
        fixtures::writeFile(m_dir->path(), "data/exercise/dyz/dyz.txt",
                            "1(ā)阿姨[ā yí]阿哥[ā gē](\n2(bēi)背包[bēi bāo](bèi)背后[bèi hòu]后背[hòu bèi](\n");
        m_page = std::make_unique<QWidget>();
        m_player.close();
        m_player.calls.clear();
        m_boxes.shown.clear();
        m_speaker = std::make_unique<speech::PinyinSpeaker>(m_player, core::ProgramFolder(m_dir->path()));
        m_exercises = new pinyin::ExercisePage(m_page.get(), core::ProgramFolder(m_dir->path()), *m_speaker, m_boxes);
        m_exercises->buildBoard(); // as the main window's start-up does
    }

    void entryLoadsTheFirstContrastExercise()
    {
        m_exercises->enter();
        QCOMPARE(text("lbl_lxhz[1]"), QStringLiteral("单干"));
        QCOMPARE(text("lbl_lxpy[2]"), QStringLiteral("ān rán"));
        QVERIFY(shown(0) && shown(1) && !shown(2));
        QCOMPARE(m_page->findChild<QListWidget*>("TntListBox7")->currentRow(), 0);
        clickSpeaker(1); // slot 2 alone
        QCOMPARE(m_player.opened(), QStringList{sound("an1")});
    }

    // A start-up that stopped before the board leaves the page without it: the exercises still load
    // and speak.
    void exercisesLoadWithoutTheBoard()
    {
        QWidget page;
        auto* exercises = new pinyin::ExercisePage(&page, core::ProgramFolder(m_dir->path()), *m_speaker, m_boxes);
        exercises->enter();
        QVERIFY(!page.findChild<QLabel*>("lbl_lxhz[0]"));
        exercises->speak(1);
        QCOMPARE(m_player.opened(), QStringList{sound("an1")});
    }

    void discriminationTabReadsItsFolder()
    {
        m_page->findChild<QListWidget*>("TntListBox9")->setCurrentRow(1); // ch-c
        QCOMPARE(text("lbl_lxhz[1]"), QStringLiteral("粗茶"));
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void missingExerciseFileKeepsTheBoard()
    {
        m_exercises->enter();
        m_page->findChild<QListWidget*>("TntListBox7")->setCurrentRow(1); // an-ang: no file
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, QStringLiteral("文件不存在，建议你重新安装一次！"));
        QCOMPARE(text("lbl_lxhz[0]"), QStringLiteral("班长"));
    }

    void polyphonicTab()
    {
        m_exercises->openTab(2);
        m_page->findChild<QListWidget*>("TntListBox10")->setCurrentRow(1); // 背
        QCOMPARE(text("lbl_lxpy[0]"), QStringLiteral("bēi"));
        QCOMPARE(text("lbl_lxhz[1]"), QStringLiteral("背包"));
        QCOMPARE(text("lbl_lxpy[8]"), QStringLiteral("bèi"));
        QCOMPARE(text("lbl_lxhz[10]"), QStringLiteral("后背"));
        QVERIFY(shown(0) && shown(4) && !shown(1) && !shown(8));
        clickSpeaker(0); // the reading's words, not its own pinyin
        QCOMPARE(m_player.opened(), QStringList{sound("bei1")});
        QCOMPARE(m_speaker->pending().trimmed(), QStringLiteral("bāo"));
    }

    void polyphonicItemWithoutItsLine()
    {
        m_exercises->openTab(2);
        auto* list = m_page->findChild<QListWidget*>("TntListBox10");
        const QSignalBlocker quiet(list);
        list->setCurrentRow(5);
        QVERIFY_THROWS_EXCEPTION(core::Error, m_exercises->showPolyphonic());
        QVERIFY(text("lbl_lxpy[0]").isEmpty());
    }

private:
    QString text(const char* name) { return m_page->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool shown(int k) { return !m_page->findChild<QWidget*>(QStringLiteral("img_lxsound[%1]").arg(k))->isHidden(); }
    void clickSpeaker(int k)
    {
        QTest::mouseClick(m_page->findChild<QWidget*>(QStringLiteral("img_lxsound[%1]").arg(k)), Qt::LeftButton);
    }
    QString sound(const QString& stem)
    {
        return core::ProgramFolder(m_dir->path()).path(QString(u"data\\mp3\\" + stem + u".mp3"));
    }

    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
    FakeMediaPlayer m_player;
    RecordingMessageBoxes m_boxes;
    std::unique_ptr<speech::PinyinSpeaker> m_speaker;
    pinyin::ExercisePage* m_exercises = nullptr;
};

QTEST_MAIN(TestExercisePage)
#include "tst_exercisepage.moc"
