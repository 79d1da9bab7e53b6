/*
 * Tests the character writing page: lesson lists, animation name lookup, the pen and drawing pad,
 * and saving the pad as a picture. init builds a WritingPage on a fresh parent widget for each
 * test, and the tests reach its controls by object name. Recording animation views and file
 * dialogs capture what the page plays and asks for, and canned answers in them drive the saving
 * tests.
 */
#include "characters/drawingpad.h"
#include "characters/writinglessons.h"
#include "characters/writingpage.h"
#include "core/error.h"
#include "core/programfolder.h"
#include "language/languagechoice.h"
#include "support/fixtures.h"
#include "support/recordinganimationviews.h"
#include "support/recordingfiledialogs.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Lets the language column carry an Operation through QTest data rows and QFETCH.
Q_DECLARE_METATYPE(language::Operation)

using language::Operation;

namespace {

// One entry per line: a character directly followed by its animation name, then a space and CR LF;
// the last name has nine letters.
const QString soundNames = QStringLiteral("中zhong1 \r\n人ren2 \r\n长chang2 \r\n鼎abcdefghi \r\n");

} // namespace

class TestWritingPage : public QObject {
    Q_OBJECT

private slots:
    void lessonCharacters_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QStringList>("characters");
        QTest::newRow("first line") << 0 << QStringList{"一", "二", "三"};
        QTest::newRow("third line") << 2 << QStringList{"中", "人", " ", "长"}; // every character counts
        // A character outside the BMP takes two UTF-16 units but is one entry, so the second line
        // gives two entries.
        QTest::newRow("outside the BMP") << 1 << QStringList{"𠀀", "山"};
    }
    void lessonCharacters()
    {
        QFETCH(int, lesson);
        QFETCH(QStringList, characters);
        QCOMPARE(characters::lessonCharacters({"一二三", "𠀀山", "中人 长"}, lesson), characters);
    }

    void animationNames()
    {
        QCOMPARE(characters::animationName(soundNames, "中"), "zhong1");
        QCOMPARE(characters::animationName(soundNames, "长"), "chang2");
        QCOMPARE(characters::animationName(soundNames, "鼎"), ""); // a 9-character name lies past the window
        QCOMPARE(characters::animationName(soundNames, "水"), ""); // no entry: not the first entry's name
        // The path is data\swf, then the name, an underscore and the number, joined with
        // backslashes.
        QCOMPARE(characters::animationPath("zhong1", 2), "data\\swf\\zhong1_2.swf");
    }

    // Resetting the unique_ptr deletes the previous page widget and the children it owns before
    // the new page is built.
    void init()
    {
        m_dir.emplace();
        m_page = std::make_unique<QWidget>();
        m_views = RecordingAnimationViews{};
        m_dialogs = RecordingFileDialogs{};
        m_writing = new characters::WritingPage(m_page.get(), soundNames, core::ProgramFolder(m_dir->path()), m_views,
                                                m_dialogs);
        // The drawing pad is found by its object name under the page.
        m_pad = m_page->findChild<characters::DrawingPad*>("image_sx");
    }

    void entryPlaysZhongAndResetsThePen()
    {
        // Changing the spin box changes the pen width at once.
        m_page->findChild<QSpinBox*>("SpinEdit1")->setValue(12);
        QCOMPARE(m_pad->pen().width(), 12);
        // enter plays the first animation in the view and resets the pen to width 5 in black. The
        // spin box keeps showing 12, so after this call the box and the pen disagree.
        m_writing->enter();
        QCOMPARE(m_views.views.size(), 1);
        QCOMPARE(m_views.views[0]->calls, QStringList{"play " + path("data/swf/zhong1_1.swf")});
        QCOMPARE(m_pad->pen().width(), 5);
        QCOMPARE(m_pad->pen().color(), QColor(Qt::black));
        QCOMPARE(m_page->findChild<QSpinBox*>("SpinEdit1")->value(), 12); // the box keeps what it showed
        QCOMPARE(m_page->findChild<QComboBox*>("TntComboBox1")->x(), 6);
        m_writing->enter();
        QCOMPARE(m_views.views.size(), 1); // one view serves every animation
    }

    void noViewIsReported()
    {
        m_views.unavailable = true;
        QVERIFY_THROWS_EXCEPTION(core::Error, m_writing->enter());
    }

    void lessonsAndTheirAnimations()
    {
        // The lesson file holds one lesson per line. Index 2 picks "中人长", so the list gets three
        // entries, and its first character plays with the suffix _2.
        fixtures::writeFile(m_dir->path(), "data/swf/xxhz.txt", "一二三\n人口\n中人长\n");
        auto* lessons = m_page->findChild<QComboBox*>("TntComboBox1");
        auto* list = m_page->findChild<QListWidget*>("TntListBox4");
        lessons->setCurrentIndex(2);
        m_writing->loadLesson();
        QCOMPARE(list->count(), 3);
        list->setCurrentRow(0);
        m_writing->playSelectedCharacter();
        QCOMPARE(m_views.views[0]->calls.last(), "play " + path("data/swf/zhong1_2.swf"));
        lessons->setCurrentIndex(0);
        m_writing->loadLesson();
        // After reloading lesson 0, item 2 reads "三" rather than "长", so loading replaces the list
        // instead of appending to it.
        QCOMPARE(list->item(2)->text(), "三");
    }

    void lessonFailuresLeaveTheListEmpty()
    {
        auto* lessons = m_page->findChild<QComboBox*>("TntComboBox1");
        auto* list = m_page->findChild<QListWidget*>("TntListBox4");
        // Without a lesson file, loading throws and adds no entries.
        QVERIFY_THROWS_EXCEPTION(core::Error, m_writing->loadLesson()); // no lesson list
        QCOMPARE(list->count(), 0);
        fixtures::writeFile(m_dir->path(), "data/swf/xxhz.txt", "一二三\n");
        // The file has one line, so index 4 asks for a line that does not exist.
        lessons->setCurrentIndex(4);
        QVERIFY_THROWS_EXCEPTION(core::Error, m_writing->loadLesson()); // no fifth line
        QCOMPARE(list->count(), 0);
    }

    void lessonCaptionsFollowTheLanguage_data()
    {
        const QStringList chinese{"第一课", "第二课", "第三课", "第四课", "第五课",
                                  "第六课", "第七课", "第八课", "第九课", "第十课"};
        QTest::addColumn<Operation>("language");
        QTest::addColumn<QStringList>("lessons");
        QTest::addColumn<int>("current");
        // English gives numbered captions and moves the selection to the first lesson. Every other
        // choice, None included, gives the Chinese captions and keeps index 3.
        QTest::newRow("English") << Operation::English
                                 << QStringList{"Lesson 1", "Lesson 2", "Lesson 3", "Lesson 4", "Lesson 5",
                                                "Lesson 6", "Lesson 7", "Lesson 8", "Lesson 9", "Lesson 10"}
                                 << 0;
        QTest::newRow("Simplified Chinese") << Operation::SimplifiedChinese << chinese << 3;
        QTest::newRow("Traditional Chinese") << Operation::TraditionalChinese << chinese << 3;
        QTest::newRow("Japanese") << Operation::Japanese << chinese << 3;
        QTest::newRow("none") << Operation::None << chinese << 3;
    }
    void lessonCaptionsFollowTheLanguage()
    {
        QFETCH(Operation, language);
        QFETCH(QStringList, lessons);
        QFETCH(int, current);
        auto* box = m_page->findChild<QComboBox*>("TntComboBox1");
        box->setCurrentIndex(3);
        m_writing->adaptToLanguage(language);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, lessons);
        QCOMPARE(box->currentIndex(), current);
        QCOMPARE(m_page->findChild<QListWidget*>("TntListBox4")->count(), 28); // no lesson is loaded
    }

    void drawingWithTheChosenPen()
    {
        m_page->findChild<QSpinBox*>("SpinEdit1")->setValue(12);
        auto* colours = m_page->findChild<QComboBox*>("ColorBox1");
        // A red pen 12 pixels wide is applied before drawing.
        colours->setCurrentIndex(colours->findText("Red"));
        m_writing->applyPenColour();
        m_pad->penMove({10, 100}); // no button held: nothing drawn
        QCOMPARE(m_pad->picture().pixel(10, 100), qRgb(255, 255, 255));
        m_pad->penDown({10, 100});
        m_pad->penMove({400, 100}); // past the right edge: cut there
        m_pad->penUp();
        QCOMPARE(m_pad->picture().pixel(100, 100), qRgb(255, 0, 0));
        // Row 95 lies 5 pixels from the stroke's centre row and is red; row 90 lies 10 pixels away
        // and stays white.
        QCOMPARE(m_pad->picture().pixel(100, 95), qRgb(255, 0, 0)); // 12 pixels wide
        QCOMPARE(m_pad->picture().pixel(100, 90), qRgb(255, 255, 255));
        // Column 335 is the last column of the 336-pixel-wide pad, so the stroke is drawn up to
        // the edge.
        QCOMPARE(m_pad->picture().pixel(335, 100), qRgb(255, 0, 0));
        m_pad->penMove({100, 200});
        QCOMPARE(m_pad->picture().pixel(100, 150), qRgb(255, 255, 255)); // released: no more lines
    }

    void clearAndSave()
    {
        m_pad->penDown({10, 10});
        m_pad->penMove({200, 200});
        m_writing->clearPad();
        // The dialog answers with this name, and the page saves it with ".bmp" appended, which
        // gives picture.bmp.bmp.
        m_dialogs.saveAnswer = m_dir->filePath("picture.bmp");
        m_writing->savePad();
        QCOMPARE(m_dialogs.lastFilter, "*.bmp");
        const QImage saved(m_dir->filePath("picture.bmp.bmp"), "BMP");
        QCOMPARE(saved.size(), QSize(336, 321));
        // The saved BMP is converted to RGB32 so it can be compared with the pad's picture; the
        // clear made both white.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), m_pad->picture()); // all white
        QCOMPARE(m_pad->picture().pixel(100, 100), qRgb(255, 255, 255));
    }

    void saveCancelledOrFailing()
    {
        // With no answer set, the dialog counts as cancelled.
        m_writing->savePad(); // cancelled: nothing written
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
        // The folder does not exist, so saving throws core::Error.
        m_dialogs.saveAnswer = m_dir->filePath("missing/folder/picture");
        QVERIFY_THROWS_EXCEPTION(core::Error, m_writing->savePad());
    }

private:
    // Joins with '/' under the temporary folder, the form the page passes to play, unlike
    // animationPath's backslash form.
    QString path(const QString& relative) const { return QDir(m_dir->path()).filePath(relative); }

    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
    RecordingAnimationViews m_views;
    RecordingFileDialogs m_dialogs;
    characters::WritingPage* m_writing = nullptr;
    characters::DrawingPad* m_pad = nullptr;
};

QTEST_MAIN(TestWritingPage)
#include "tst_writingpage.moc"
