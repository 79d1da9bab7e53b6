/*
 * Tests the lesson page by building it over a temporary program folder that holds lesson 3's text,
 * background, new-word and writing files plus a few placeholder recordings, then driving it
 * through its lesson box and mouse clicks. init gives every test a fresh folder, cleared recording
 * fakes for the media player, message boxes and animation views, and a new parent widget for a new
 * LessonPage. The load helper picks a box index and then calls loadSelectedLesson. The checks read
 * the generated labels and speaker pictures through the probe helpers, along with the files the
 * player opened, the boxes shown and the labels turned red.
 */
#include "core/error.h"
#include "core/programfolder.h"
#include "lessons/lessonpage.h"
#include "lessons/sentenceview.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"
#include "support/recordinganimationviews.h"
#include "support/recordingmessageboxes.h"
#include "support/sentenceviewprobe.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using lessons::SentenceView;
using probe::generated;
using probe::label;
using probe::labels;
using probe::speaker;

namespace {

// Lesson 3: the title block, sentence 1 (a recording), sentence 2 (no recording).
const QString lessonText = QStringLiteral("Dì-sān kè\r\n问路\r\nLesson Three\r\n"
                                          "Qǐngwèn\r\n请问\r\nExcuse me\r\n"
                                          "Zài nǎr\r\n在哪儿\r\nWhere is it\r\n");
// After loading, the background view is expected to hold this line with its \r\n turned into a
// single \n.
const QString background = QStringLiteral("胡同是北京的小街。\r\n");

} // namespace

class TestLessonPage : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function, so no folder, recorded call or page carries over
    // from one test to the next.
    void init()
    {
        // Emplacing a new QTemporaryDir destroys the previous one, which removes that test's
        // files.
        m_dir.emplace();
        writeLesson("3.txt", lessonText);
        writeLesson("3_bj.txt", background);
        // The first word starts with a digit and the second with a character; clicksPlay relies on
        // this difference, because only the digit-led word label plays.
        writeLesson("3_sc.txt", "1.你好 nǐ hǎo\r\n再见 zàijiàn\r\n");
        // The third writing entry keeps its leading digit in the label, "1再". Its second field
        // names the animation file, so zai4 leads to zai4.swf in writingViews.
        writeLesson("3_sz.txt", "你 ni3\r\n好 hao3\r\n1再 zai4\r\n");
        // These cover the title (3-0), sentence 1 (3-1) and the three word and writing recordings.
        // There is no 3-2.mp3, so sentence 2's label reports a missing file, while its speaker
        // still hands the path to the player.
        for (const char* recording : {"3-0.mp3", "3-1.mp3", "3-c0.mp3", "3-c1.mp3", "3-c2.mp3"})
            fixtures::writeFile(m_dir->path(), "data/lesson/3/" + QString::fromLatin1(recording), "ID3");
        // The fakes are members that each new page is given, so init clears their contents in
        // place instead of replacing them.
        m_player.close();
        m_player.calls.clear();
        m_player.missing.clear();
        m_boxes.shown.clear();
        m_views = RecordingAnimationViews{};
        // Replacing m_page deletes the previous test's page widget before the new LessonPage is
        // built on the fresh one.
        m_page = std::make_unique<QWidget>();
        m_lessons =
            new lessons::LessonPage(m_page.get(), core::ProgramFolder(m_dir->path()), m_player, m_boxes, m_views);
    }

    // The box offers every lesson written under content/lessons, each by its number and the Chinese
    // line of its title block (the box writes question marks half width).
    void lessonChoices()
    {
        // Reads the real lesson sources, not the temporary folder, so this test follows whatever
        // lessons ship under PELORIN_SOURCE_DIR.
        auto* choice = m_page->findChild<QComboBox*>("Cmb_selectlesson");
        const QDir sources(QStringLiteral(PELORIN_SOURCE_DIR "/content/lessons"));
        const QStringList lessons = sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        QCOMPARE(choice->count(), lessons.size());
        // Lesson n is expected in a two-digit file such as 07.txt. A gap in the numbering makes
        // the open fail at that number, because the count comes from all the .txt files.
        for (int n = 1; n <= lessons.size(); ++n) {
            QFile file(sources.filePath(QStringLiteral("%1.txt").arg(n, 2, 10, QLatin1Char('0'))));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            // Lines starting with '#' are dropped. The title is the second line after "[title]";
            // if that marker is absent, indexOf gives -1 and the line at index 1 is used.
            QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
            lines.removeIf([](const QString& line) { return line.startsWith(u'#'); });
            const QString title = lines.value(lines.indexOf(QStringLiteral("[title]")) + 2);
            // NFKC folds full-width characters into their half-width forms, so the box's
            // half-width question marks compare equal to the full-width ones in the source.
            QCOMPARE(choice->itemText(n - 1).normalized(QString::NormalizationForm_KC),
                     QString(u"第" + QString::number(n) + u"课 " + title).normalized(QString::NormalizationForm_KC));
        }
        QCOMPARE(choice->currentIndex(), 0);
        QCOMPARE(choice->itemText(39), "第40课 我喜欢用筷子"); // repeats the title of lesson 36
        QCOMPARE(choice->itemText(49), "第50课 你爱吃零食吗?");
    }

    void textViewLayout()
    {
        load(3);
        // All four lesson files exist, so the load shows no box.
        QVERIFY(m_boxes.shown.isEmpty());
        SentenceView* text = view("TntScrollBox1");
        // One label for each of the nine lines: three title lines and three lines for each of the
        // two sentences.
        QCOMPARE(labels(text).size(), 9);
        QLabel* title = label(text, "问路");
        QCOMPARE(title->geometry().topLeft(), QPoint(0, 25));
        QCOMPARE(title->width(), 542); // centred over the full width of the view
        QVERIFY(title->alignment() & Qt::AlignHCenter);
        QCOMPARE(title->font().family(), "MS Song");
        QCOMPARE(title->font().pointSize(), 14);
        QVERIFY(title->font().bold());
        QCOMPARE(label(text, "Lesson Three")->font().family(), "Times New Roman");
        QLabel* companion = label(text, "    Qǐngwèn");
        // The companion label keeps a four-space indent in its text, and label lookups must
        // include it.
        QCOMPARE(companion->pos(), QPoint(10, 82)); // a block step of 32 after line 3
        QCOMPARE(companion->font().family(), "Times New Roman");
        QCOMPARE(companion->font().pointSize(), 13);
        QLabel* sentence = label(text, "1.请问");
        QCOMPARE(sentence->pos(), QPoint(10, 107)); // 57 below line 3
        QCOMPARE(sentence->font().family(), "MS Song");
        QCOMPARE(sentence->font().pointSize(), 12);
        QCOMPARE(sentence->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(companion->cursor().shape(), Qt::ArrowCursor);
        // Sentence 2 sits at 189 = 107 + 82, so each three-line sentence block moves the next one
        // down by 82.
        QCOMPARE(label(text, "2.在哪儿")->pos(), QPoint(10, 189));

        // One speaker for the title and one for each sentence. Speaker tags follow the same order:
        // 0 is the title, 1 and 2 are the sentences.
        QCOMPARE(text->content()->findChildren<widgets::PictureBox*>().size(), 3);
        QCOMPARE(speaker(text, 0)->geometry(), QRect(371, 24, 25, 25)); // half of 542, plus 100
        // The sentence speaker sits 5 pixels right of its label and 5 above it (107 - 5 = 102).
        QCOMPARE(speaker(text, 1)->pos(), QPoint(sentence->width() + 5, 102));
        QCOMPARE(speaker(text, 1)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(m_page->findChild<QPlainTextEdit*>("Memo_bj")->toPlainText(), "胡同是北京的小街。\n");
    }

    // The window resizes the view after a load: the title block stays centred over it.
    void titleFollowsTheViewWidth()
    {
        load(3);
        SentenceView* text = view("TntScrollBox1");
        m_page->show(); // a hidden view gets its resize when shown
        text->resize(400, text->height());
        QCOMPARE(label(text, "问路")->width(), 400);
        QCOMPARE(label(text, "Lesson Three")->width(), 400);
        QCOMPARE(speaker(text, 0)->pos(), QPoint(300, 24));
    }

    void newWordsLayout()
    {
        load(3);
        SentenceView* words = view("ScrollBox_sc");
        // Two words, each with a word label and a pinyin label.
        QCOMPARE(labels(words).size(), 4);
        QLabel* word = label(words, "再见");
        QCOMPARE(word->pos(), QPoint(10, 40));
        QCOMPARE(word->font().family(), "Ms song");
        QLabel* pinyin = label(words, "zàijiàn");
        // The pinyin starts 20 pixels after the word's width, and the speaker 30 after both
        // widths, 3 pixels higher than the row (37 against 40).
        QCOMPARE(pinyin->pos(), QPoint(word->width() + 20, 40));
        QCOMPARE(pinyin->font().family(), "Times New Roman");
        QCOMPARE(speaker(words, 1)->pos(), QPoint(word->width() + pinyin->width() + 30, 37));
    }

    // The label column holds the exact text to click. The tag column is read only when that text
    // is empty, to pick the speaker.
    void clicksPlay_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("text"); // the label clicked, or empty for the speaker of `tag`
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("recording"); // empty: nothing plays
        QTest::addColumn<QString>("marked");    // the label that turns red
        QTest::newRow("title") << "TntScrollBox1"
                               << "问路" << 0 << "3-0.mp3"
                               << "问路";
        QTest::newRow("title speaker") << "TntScrollBox1"
                                       << "" << 0 << "3-0.mp3"
                                       << "问路";
        QTest::newRow("sentence") << "TntScrollBox1"
                                  << "1.请问" << 0 << "3-1.mp3"
                                  << "1.请问";
        // No check before a speaker plays: the player opens what it is given.
        QTest::newRow("sentence speaker") << "TntScrollBox1"
                                          << "" << 2 << "3-2.mp3"
                                          << "2.在哪儿";
        // The pinyin line and the English line of the title block, and the companion lines, play
        // nothing and mark nothing. Only the Chinese title line and the numbered sentence lines
        // respond.
        QTest::newRow("line 1") << "TntScrollBox1"
                                << "Dì-sān kè" << 0 << ""
                                << "";
        QTest::newRow("line 3") << "TntScrollBox1"
                                << "Lesson Three" << 0 << ""
                                << "";
        QTest::newRow("companion") << "TntScrollBox1"
                                   << "    Excuse me" << 0 << ""
                                   << "";
        // Word labels play only when their text starts with a digit. A pinyin label plays its
        // word's recording (3-c1 for the second word) and turns the word label red, not itself.
        QTest::newRow("word beginning with a digit") << "ScrollBox_sc"
                                                     << "1.你好" << 0 << "3-c0.mp3"
                                                     << "1.你好";
        QTest::newRow("word beginning with a character") << "ScrollBox_sc"
                                                         << "再见" << 0 << ""
                                                         << "";
        QTest::newRow("pinyin") << "ScrollBox_sc"
                                << "zàijiàn" << 0 << "3-c1.mp3"
                                << "再见";
        QTest::newRow("word speaker") << "ScrollBox_sc"
                                      << "" << 0 << "3-c0.mp3"
                                      << "1.你好";
        // A writing label plays by its position in the writing list: "1再" is the third entry, so
        // it opens 3-c2.mp3.
        QTest::newRow("writing label beginning with a digit") << "Tntbox_write"
                                                              << "1再" << 0 << "3-c2.mp3"
                                                              << "1再";
        QTest::newRow("writing label") << "Tntbox_write"
                                       << "你" << 0 << ""
                                       << "";
    }
    void clicksPlay()
    {
        QFETCH(QString, view);
        QFETCH(QString, text);
        QFETCH(int, tag);
        QFETCH(QString, recording);
        QFETCH(QString, marked);
        load(3);
        SentenceView* clicked = this->view(view);
        // The static_cast gives both branches of the conditional the same QWidget* type.
        QTest::mouseClick(text.isEmpty() ? static_cast<QWidget*>(speaker(clicked, tag)) : label(clicked, text),
                          Qt::LeftButton);
        // The fake player records full paths, so the expected recording is turned into its path in
        // the temporary folder.
        QCOMPARE(m_player.opened(), recording.isEmpty() ? QStringList() : QStringList{lessonPath(recording)});
        QCOMPARE(probe::redLabels(m_page.get()), marked.isEmpty() ? QStringList() : QStringList{marked});
        // No row shows a box, including the sentence speaker whose file is absent, because the
        // fake player's missing list is empty.
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void missingRecordings()
    {
        load(3);
        SentenceView* text = view("TntScrollBox1");
        // The label checks for the recording itself: with 3-2.mp3 absent it asks Yes/No in an
        // error box and never reaches the player.
        QTest::mouseClick(label(text, "2.在哪儿"), Qt::LeftButton);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, "File does not exist.");
        QCOMPARE(m_boxes.shown[0].caption, "Error");
        QCOMPARE(m_boxes.shown[0].icon, platform::MessageBoxes::Icon::Error);
        QCOMPARE(m_boxes.shown[0].buttons, platform::MessageBoxes::Yes | platform::MessageBoxes::No);
        QVERIFY(m_player.calls.isEmpty());
        // The speaker does not look first: the player's error goes to the application.
        m_player.missing << lessonPath("3-2.mp3");
        // The speaker goes straight to the player, whose missing-file error surfaces as
        // core::Error without a second box.
        QVERIFY_THROWS_EXCEPTION(core::Error, m_lessons->playTextSpeaker(speaker(text, 2)));
        QCOMPARE(m_boxes.shown.size(), 1);
    }

    void missingNewWordsStopTheLoad()
    {
        // Removing the new-words file lets the text and background loads succeed first, so the
        // test can see where the load stops.
        QFile::remove(m_dir->filePath("data/lesson/3/3_sc.txt"));
        load(3);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, "File does not exist.");
        QCOMPARE(labels(view("TntScrollBox1")).size(), 9);
        QCOMPARE(m_page->findChild<QPlainTextEdit*>("Memo_bj")->toPlainText(), "胡同是北京的小街。\n");
        // The load stops before the words and the writing file, so neither view gets content and
        // no animation view is requested.
        QVERIFY(generated(view("ScrollBox_sc")).isEmpty());
        QVERIFY(generated(view("Tntbox_write")).isEmpty());
        QVERIFY(m_views.views.isEmpty());
    }

    void reloadsStartAfresh()
    {
        load(3);
        // Marks one text label and one word label red, so the reload can be shown to clear both.
        QTest::mouseClick(label(view("TntScrollBox1"), "1.请问"), Qt::LeftButton);
        QTest::mouseClick(label(view("ScrollBox_sc"), "zàijiàn"), Qt::LeftButton);
        QCOMPARE(probe::redLabels(m_page.get()).size(), 2);
        // Entering the page reloads the selected lesson.
        m_lessons->enter();
        // Nine labels plus three speakers for the text, two words times word, pinyin and speaker,
        // and three writing labels with their three animation views.
        QCOMPARE(generated(view("TntScrollBox1")).size(), 9 + 3);
        QCOMPARE(generated(view("ScrollBox_sc")).size(), 2 * 3);
        QCOMPARE(generated(view("Tntbox_write")).size(), 3 + 3);
        QVERIFY(probe::redLabels(m_page.get()).isEmpty());
        // The fake keeps every view it was asked for: three from the first load and three from the
        // reload.
        QCOMPARE(m_views.views.size(), 6);
        QVERIFY(!m_views.views[0]); // the first load's animation views are gone

        // Lesson 4 has no files: the load stops at its text, and the background stays lesson 3's.
        load(4);
        // Lesson 4 is index 3 of the box, and the temporary folder has files only for lesson 3, so
        // the reading of its text fails with a single box.
        QCOMPARE(m_boxes.shown.size(), 1);
        // The views are emptied even though the new lesson failed, so no lesson-3 content stays
        // behind in them.
        for (const char* name : {"TntScrollBox1", "ScrollBox_sc", "Tntbox_write"})
            QVERIFY(generated(view(name)).isEmpty());
        QCOMPARE(m_page->findChild<QPlainTextEdit*>("Memo_bj")->toPlainText(), "胡同是北京的小街。\n");
    }

    void tabsSwitchViews_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << "Img_kw"
                              << "class1"
                              << "TntScrollBox1";
        QTest::newRow("background") << "Img_bj"
                                    << "class2"
                                    << "Memo_bj";
        QTest::newRow("new words") << "Img_sc"
                                   << "class3"
                                   << "ScrollBox_sc";
        QTest::newRow("writing") << "Img_write"
                                 << "class4"
                                 << "Tntbox_write";
    }
    void tabsSwitchViews()
    {
        QFETCH(QString, tab);
        QFETCH(QString, picture);
        QFETCH(QString, shown);
        // Switching away first means the text tab's row also proves that a click changes the view.
        m_lessons->showWriting(); // away from the design-time view first
        QTest::mouseClick(m_page->findChild<QWidget*>(tab), Qt::LeftButton);
        // TntImage9 shows the tab strip picture named after the chosen tab, class1 to class4 in
        // tab order.
        QCOMPARE(m_page->findChild<widgets::PictureBox*>("TntImage9")->picture(), picture);
        // Exactly one of the four views is visible to the page after each tab click.
        for (const char* name : {"TntScrollBox1", "Memo_bj", "ScrollBox_sc", "Tntbox_write"})
            QCOMPARE(m_page->findChild<QWidget*>(name)->isVisibleTo(m_page.get()), shown == name);
        load(3); // a lesson change keeps the view that is visible
        QVERIFY(m_page->findChild<QWidget*>(shown)->isVisibleTo(m_page.get()));
    }

    void writingViews()
    {
        load(3);
        SentenceView* writing = view("Tntbox_write");
        // Writing labels go two to a row at x 50 and 350, with rows 200 pixels apart.
        QCOMPARE(label(writing, "你")->pos(), QPoint(50, 20));
        QCOMPARE(label(writing, "好")->pos(), QPoint(350, 20));
        QCOMPARE(label(writing, "1再")->pos(), QPoint(50, 220));
        QCOMPARE(label(writing, "你")->font().pointSize(), 15);
        QCOMPARE(m_views.views.size(), 3);
        // Each 180 by 180 animation view sits 30 pixels right of its label and 25 above it: label
        // (50, 20) gives (80, -5).
        const QRect places[] = {{80, -5, 180, 180}, {380, -5, 180, 180}, {80, 195, 180, 180}};
        const char* files[] = {"ni3.swf", "hao3.swf", "zai4.swf"};
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(m_views.views[j]->parent(), writing->content());
            QCOMPARE(m_views.views[j]->geometry(), places[j]);
            // Each view plays, in the lesson folder, the file named by the second field of its
            // writing line with .swf added.
            QCOMPARE(m_views.views[j]->calls, QStringList{"play " + lessonPath(QString::fromLatin1(files[j]))});
        }
    }

    void noAnimationViewIsReported()
    {
        // The fake then refuses to create animation views.
        m_views.unavailable = true;
        // The error is thrown after the writing labels are placed and is not turned into a message
        // box.
        QVERIFY_THROWS_EXCEPTION(core::Error, load(3));
        QCOMPARE(labels(view("Tntbox_write")).size(), 3); // the labels are in place
        QVERIFY(m_boxes.shown.isEmpty());
    }

    // The tables of line and word labels grow with the files: a long lesson plays its last sentence
    // and word like its first.
    void textsOfAnyLength_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("speakers");
        // Two lines end the title block early; 62 lines give the title plus 20 sentences, the last
        // one cut to two lines.
        QTest::newRow("title only, cut short") << 2 << 1;
        QTest::newRow("title block") << 3 << 1;
        QTest::newRow("long") << 62 << 21;
    }
    void textsOfAnyLength()
    {
        QFETCH(int, lineCount);
        QFETCH(int, speakers);
        QString text;
        QString words;
        for (int i = 1; i <= lineCount; ++i) {
            text += QStringLiteral("line %1\r\n").arg(i);
            words += QStringLiteral("词%1 cí\r\n").arg(i);
        }
        writeLesson("3.txt", text);
        writeLesson("3_sc.txt", words);
        load(3);
        SentenceView* textView = view("TntScrollBox1");
        // Every line gets one label, however many lines there are.
        QCOMPARE(labels(textView).size(), lineCount);
        QCOMPARE(textView->content()->findChildren<widgets::PictureBox*>().size(), speakers);
        const int last = speakers - 1;
        m_lessons->playTextSpeaker(speaker(textView, last));
        const int line = 2 + 3 * last;
        QCOMPARE(probe::redLabels(m_page.get()),
                 QStringList{last == 0 ? "line 2" : QStringLiteral("%1.line %2").arg(last).arg(line)});
        QCOMPARE(m_player.opened().last(), lessonPath(QStringLiteral("3-%1.mp3").arg(last)));
        // Every line of the words file is a word, so the last word speaker is lineCount - 1, which
        // plays 3-c(lineCount - 1) and marks 词lineCount.
        QTest::mouseClick(speaker(view("ScrollBox_sc"), lineCount - 1), Qt::LeftButton);
        // Checked with contains, since the text label marked a moment earlier may still be red.
        QVERIFY(probe::redLabels(m_page.get()).contains(QStringLiteral("词%1").arg(lineCount)));
        QCOMPARE(m_player.opened().last(), lessonPath(QStringLiteral("3-c%1.mp3").arg(lineCount - 1)));
    }

private:
    // Lesson files are stored as UTF-16LE in lesson 3's folder.
    void writeLesson(const QString& file, const QString& text)
    {
        fixtures::writeFile(m_dir->path(), "data/lesson/3/" + file, fixtures::utf16le(text));
    }
    QString lessonPath(const QString& file) const { return m_dir->filePath("data/lesson/3/" + file); }

    // Lesson n sits at box index n - 1, as lessonChoices checks.
    void load(int lesson)
    {
        m_page->findChild<QComboBox*>("Cmb_selectlesson")->setCurrentIndex(lesson - 1);
        m_lessons->loadSelectedLesson();
    }

    SentenceView* view(const QString& name) const { return m_page->findChild<SentenceView*>(name); }
    // An optional, so init can replace the folder for each test.
    std::optional<QTemporaryDir> m_dir;
    FakeMediaPlayer m_player;
    RecordingMessageBoxes m_boxes;
    RecordingAnimationViews m_views;
    // Owns the page widget that the LessonPage is built on; m_lessons is never deleted in this
    // class.
    std::unique_ptr<QWidget> m_page;
    lessons::LessonPage* m_lessons = nullptr;
};

QTEST_MAIN(TestLessonPage)
#include "tst_lessonpage.moc"
