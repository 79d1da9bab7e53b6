#include "core/programfolder.h"
#include "lessons/dialoguepage.h"
#include "lessons/sentenceview.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"
#include "support/recordingmessageboxes.h"
#include "support/sentenceviewprobe.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using lessons::SentenceView;

namespace {

const QString greetings = QStringLiteral("data/dialog/Greetings Introduction/");

} // namespace

class TestDialoguePage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        // Dialogue "a": a title block and two sentences; dialogue "B": a title block only.
        write("a/dialog.txt", "Wènhòu\r\n你好\r\nGreetings\r\n"
                              "Nǐ hǎo ma?\r\n你好吗？\r\nHow are you?\r\n"
                              "Wǒ hěn hǎo.\r\n我很好。\r\nI am fine.\r\n");
        write("a/newword.txt", "你好:nǐ hǎo:hello\r\n再见: zàijiàn: goodbye: see you\r\n");
        write("B/dialog.txt", "Zàijiàn\r\n再见\r\nGoodbye\r\n");
        write("B/newword.txt", "再见:zàijiàn:goodbye\r\n");
        // A category folder that holds a file and no dialogue.
        fixtures::writeFile(m_dir->path(), "data/dialog/Looking for Places/notes.txt", "");
        m_player.close();
        m_player.calls.clear();
        m_boxes.shown.clear();
        m_page = std::make_unique<QWidget>();
        m_dialogues = new lessons::DialoguePage(m_page.get(), core::ProgramFolder(m_dir->path()), m_player, m_boxes);
    }

    void firstVisitListsByCharacterCodes()
    {
        m_dialogues->enter();
        QCOMPARE(names(), (QStringList{"B", "a"}));
        QCOMPARE(list()->currentRow(), -1);
        QVERIFY(probe::generated(view("dh_nr")).isEmpty());
        QVERIFY(m_boxes.shown.isEmpty());
        // A later visit reloads the selection: with none, the category folder has no dialog.txt.
        m_dialogues->enter();
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, "File does not exist.");
        QCOMPARE(m_boxes.shown[0].caption, "Error");
        QCOMPARE(m_boxes.shown[0].icon, platform::MessageBoxes::Icon::Error);
        QCOMPARE(m_boxes.shown[0].buttons, platform::MessageBoxes::Yes | platform::MessageBoxes::No);
    }

    void categoryChangeListsAndLoadsTheFirst()
    {
        m_dialogues->enter();
        chooseCategory(0);
        QCOMPARE(names(), (QStringList{"a", "B"})); // the list's own case-insensitive order
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(probe::labels(view("dh_nr")).size(), 9);
        QVERIFY(m_boxes.shown.isEmpty());
        list()->setCurrentRow(1); // picking a dialogue loads it
        QCOMPARE(probe::labels(view("dh_nr")).size(), 3);
        QCOMPARE(probe::label(view("dh_sc"), "中文:   再见")->pos(), QPoint(10, 60));
    }

    void categoryWithoutDialogues_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("folder without dialogues") << 1;
        QTest::newRow("no folder") << 2;
    }
    // The category's empty list has no first entry to select: nothing is loaded and nothing reported.
    void categoryWithoutDialogues()
    {
        QFETCH(int, category);
        chooseCategory(0);
        chooseCategory(category);
        QCOMPARE(list()->count(), 0);
        QVERIFY(m_boxes.shown.isEmpty());
        QVERIFY(m_player.calls.isEmpty());
    }

    void dialogueLayout()
    {
        chooseCategory(0);
        QLabel* title = probe::label(view("dh_nr"), "你好");
        QCOMPARE(title->geometry(), QRect(0, 25, 414, title->height()));
        QCOMPARE(title->cursor().shape(), Qt::ArrowCursor); // the title has no recording here
        QLabel* sentence = probe::label(view("dh_nr"), "1.你好吗？");
        QCOMPARE(sentence->pos(), QPoint(10, 107));
        QCOMPARE(widgets::tagOf(sentence), 1);
        QCOMPARE(sentence->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(probe::speakers(view("dh_nr")).size(), 2);
        QCOMPARE(probe::speaker(view("dh_nr"), 1)->pos(), QPoint(sentence->width() + 5, 102));

        QLabel* word = probe::label(view("dh_sc"), "中文:   你好");
        QCOMPARE(word->pos(), QPoint(10, 60));
        QCOMPARE(word->font().family(), "Ms song");
        QCOMPARE(probe::label(view("dh_sc"), "PinYin:   nǐ hǎo")->pos(), QPoint(10, 40));
        QCOMPARE(probe::label(view("dh_sc"), "English:   hello")->pos(), QPoint(10, 75));
        QCOMPARE(probe::label(view("dh_sc"), "English:   hello")->font().family(), "Times New Roman");
        QCOMPARE(probe::label(view("dh_sc"), "PinYin:   zàijiàn")->pos(), QPoint(10, 110));
        QCOMPARE(probe::label(view("dh_sc"), "English:   goodbye: see you")->pos(), QPoint(10, 145));
        QCOMPARE(probe::speaker(view("dh_sc"), 1)->pos(), QPoint(word->width() + 30, 57));
    }

    void clicksPlay_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("text"); // the label clicked, or empty for the speaker of `tag`
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("recording"); // empty: nothing plays
        QTest::addColumn<QString>("marked");    // the label that turns red
        QTest::newRow("sentence") << "dh_nr"
                                  << "1.你好吗？" << 0 << "1.mp3"
                                  << "1.你好吗？";
        QTest::newRow("sentence speaker") << "dh_nr"
                                          << "" << 2 << "2.mp3"
                                          << "2.我很好。";
        QTest::newRow("title") << "dh_nr"
                               << "你好" << 0 << ""
                               << "";
        QTest::newRow("companion") << "dh_nr"
                                   << "    How are you?" << 0 << ""
                                   << "";
        QTest::newRow("word") << "dh_sc"
                              << "中文:   你好" << 0 << "sc1.mp3"
                              << "中文:   你好";
        QTest::newRow("word speaker") << "dh_sc"
                                      << "" << 2 << "sc2.mp3"
                                      << "中文:   再见";
        QTest::newRow("pinyin") << "dh_sc"
                                << "PinYin:   nǐ hǎo" << 0 << ""
                                << "";
        QTest::newRow("English") << "dh_sc"
                                 << "English:   hello" << 0 << ""
                                 << "";
    }
    void clicksPlay()
    {
        QFETCH(QString, view);
        QFETCH(QString, text);
        QFETCH(int, tag);
        QFETCH(QString, recording);
        QFETCH(QString, marked);
        chooseCategory(0);
        QTest::mouseClick(text.isEmpty() ? static_cast<QWidget*>(probe::speaker(this->view(view), tag))
                                         : probe::label(this->view(view), text),
                          Qt::LeftButton);
        QCOMPARE(m_player.opened(),
                 recording.isEmpty() ? QStringList() : QStringList{m_dir->filePath(greetings + "a/" + recording)});
        QCOMPARE(probe::redLabels(m_page.get()), marked.isEmpty() ? QStringList() : QStringList{marked});
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void missingNewWords()
    {
        QFile::remove(m_dir->filePath(greetings + "a/newword.txt"));
        chooseCategory(0);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(probe::labels(view("dh_nr")).size(), 9);
        QVERIFY(probe::generated(view("dh_sc")).isEmpty());
    }

    void visitsReloadAndKeepTheView()
    {
        chooseCategory(0);
        QTest::mouseClick(probe::label(view("dh_nr"), "1.你好吗？"), Qt::LeftButton);
        QTest::mouseClick(m_page->findChild<QWidget*>("TntDialog2"), Qt::LeftButton);
        QCOMPARE(m_page->findChild<widgets::PictureBox*>("TntImage17")->picture(), "dialog2");
        QVERIFY(view("dh_sc")->isVisibleTo(m_page.get()));
        QVERIFY(!view("dh_nr")->isVisibleTo(m_page.get()));
        m_dialogues->enter();
        QVERIFY(probe::redLabels(m_page.get()).isEmpty());
        QCOMPARE(probe::generated(view("dh_nr")).size(), 9 + 2); // rebuilt, not added to
        QVERIFY(view("dh_sc")->isVisibleTo(m_page.get()));
        QTest::mouseClick(m_page->findChild<QWidget*>("TntDialog1"), Qt::LeftButton);
        QCOMPARE(m_page->findChild<widgets::PictureBox*>("TntImage17")->picture(), "dialog1");
        QVERIFY(view("dh_nr")->isVisibleTo(m_page.get()));
    }

private:
    void write(const QString& file, const QString& text)
    {
        fixtures::writeFile(m_dir->path(), greetings + file, fixtures::utf16le(text));
    }
    void chooseCategory(int category)
    {
        m_page->findChild<QComboBox*>("TntMllb")->setCurrentIndex(category);
        m_dialogues->listCategory();
    }
    QListWidget* list() const { return m_page->findChild<QListWidget*>("list_dh"); }
    QStringList names() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }

    SentenceView* view(const QString& name) const { return m_page->findChild<SentenceView*>(name); }
    std::optional<QTemporaryDir> m_dir;
    FakeMediaPlayer m_player;
    RecordingMessageBoxes m_boxes;
    std::unique_ptr<QWidget> m_page;
    lessons::DialoguePage* m_dialogues = nullptr;
};

QTEST_MAIN(TestDialoguePage)
#include "tst_dialoguepage.moc"
