/*
 * Drives SoundPage inside a bare host widget that holds only a 15-row table named for the kind,
 * with a fake media player and a recorder of message boxes. init gives every test a fresh
 * temporary program folder holding bitmaps for just three items. Each test builds a page through
 * makePage, picks a grid cell or presses the speaker, and then checks the labels, memo, buttons,
 * picture, the player's calls and any box that was shown.
 */
#include "core/error.h"
#include "pinyin/soundpage.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"
#include "support/recordingmessageboxes.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using pinyin::SoundPage;
// Lets SoundPage::Kind travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(SoundPage::Kind)

class TestSoundPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        // The player and the box recorder live as long as the test object, so their recorded
        // calls, shown boxes and refused files are emptied before each test.
        m_boxes.shown.clear();
        m_player.close(); // each test starts with a closed player
        m_player.calls.clear();
        m_player.missing.clear();
        // Only zh, u and a get a 120×120 white bitmap under data/bmp, so every other item's
        // picture is absent from the folder.
        QImage picture(120, 120, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QDir().mkpath(m_dir->filePath("data/bmp"));
        for (const char* name : {"zh", "u", "a"})
            picture.save(m_dir->filePath(QStringLiteral("data/bmp/%1.bmp").arg(QLatin1String(name))));
    }

    // The grids hold the items by cell index, column by column, every "ü" written as the caption of
    // the hidden label that stands for it.
    void gridCells_data()
    {
        QTest::addColumn<SoundPage::Kind>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        // Cells count down each 15-row column, so index = column * 15 + row: the 21 initials end
        // with s at index 20 (row 5, column 1), leaving row 6 empty, and the 35 finals end with
        // ueng at index 34 (row 4, column 2).
        QTest::newRow("b") << SoundPage::Kind::Initials << 0 << 0 << "b";
        QTest::newRow("zh ends the first column") << SoundPage::Kind::Initials << 14 << 0 << "zh";
        QTest::newRow("s") << SoundPage::Kind::Initials << 5 << 1 << "s";
        QTest::newRow("after s") << SoundPage::Kind::Initials << 6 << 1 << "";
        QTest::newRow("ü") << SoundPage::Kind::Finals << 5 << 0 << "v";
        QTest::newRow("in") << SoundPage::Kind::Finals << 14 << 0 << "in";
        QTest::newRow("üe") << SoundPage::Kind::Finals << 2 << 1 << "ve";
        QTest::newRow("ün") << SoundPage::Kind::Finals << 3 << 1 << "vn";
        QTest::newRow("üan") << SoundPage::Kind::Finals << 0 << 2 << "van";
        QTest::newRow("ueng") << SoundPage::Kind::Finals << 4 << 2 << "ueng";
        QTest::newRow("after ueng") << SoundPage::Kind::Finals << 5 << 2 << "";
    }
    void gridCells()
    {
        QFETCH(SoundPage::Kind, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cell);
        // Passing v as the spelling of ü makes finals such as üe, ün and üan appear as ve, vn and
        // van.
        auto page = makePage(kind, QStringLiteral("v"));
        const QTableWidgetItem* item = grid(*page)->item(row, column);
        // A cell that was never written has no item and compares as an empty string.
        QCOMPARE(item ? item->text() : QString(), cell);
    }

    void initialsGridClick()
    {
        auto page = makePage(SoundPage::Kind::Initials);
        // The grid's signals are not blocked, so choosing the cell makes the page react as to a
        // click; zh is index 14, the last cell of column 0.
        grid(*page)->setCurrentCell(14, 0); // zh
        QCOMPARE(label(*page, "TntLabel4"), QStringLiteral("zh"));
        QCOMPARE(label(*page, "TntLabel5"), QStringLiteral("知"));
        QVERIFY(page->findChild<QPlainTextEdit*>("TntMemo2")->toPlainText().startsWith(u"zh\n"));
        QCOMPARE(page->findChild<QPushButton*>("TntBtnWeb")->text(), QStringLiteral("View Lesson About - zh"));
        QVERIFY(!page->findChild<QLabel*>("TntImage12")->pixmap().isNull());
        // zh plays zhi1, and the initials page sends start 100 between open and play, which the
        // finals rows below do not expect.
        QCOMPARE(m_player.calls, (QStringList{"file " + sound("zhi1"), "open", "start 100", "play"}));
    }

    void finalsGridClick_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("file");
        // Only u shows a picture among these because init saved bitmaps just for zh, u and a;
        // uang's lesson button is disabled, and each final plays a syllable's recording: ü yu1, u
        // wu1, uang wang1, ün yun1.
        QTest::newRow("ü: no picture") << 5 << 0 << "View Lesson About - ü" << true << false << "yu1";
        QTest::newRow("u: its picture") << 4 << 0 << "View Lesson About - u" << true << true << "wu1";
        QTest::newRow("uang: no lesson") << 3 << 2 << "View Lesson About - uang" << false << false << "wang1";
        QTest::newRow("ün: a lesson") << 3 << 1 << "View Lesson About - ün" << true << false << "yun1";
    }
    void finalsGridClick()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        QFETCH(bool, picture);
        QFETCH(QString, file);
        auto page = makePage(SoundPage::Kind::Finals);
        grid(*page)->setCurrentCell(row, column);
        auto* lesson = page->findChild<QPushButton*>("TntBtnYunmu");
        QCOMPARE(lesson->text(), button);
        QCOMPARE(lesson->isEnabled(), enabled);
        QCOMPARE(!page->findChild<QLabel*>("TntImage14")->pixmap().isNull(), picture);
        QCOMPARE(m_player.calls, (QStringList{"file " + sound(file), "open", "play"}));
    }

    void ianShowsItsOwnEntry()
    {
        auto page = makePage(SoundPage::Kind::Finals);
        // Index 1 * 15 + 9 = 24; memo_ym must open with the heading ian, not iang.
        grid(*page)->setCurrentCell(9, 1); // ian, whose name begins iang's
        QVERIFY(page->findChild<QPlainTextEdit*>("memo_ym")->toPlainText().startsWith(u"ian\n"));
    }

    void missingPictureStopsTheClick()
    {
        auto page = makePage(SoundPage::Kind::Initials);
        // Signals are blocked so the handler does not run from the table's signal, and gridClick
        // is called directly where QVERIFY_THROWS_EXCEPTION can catch the core::Error.
        grid(*page)->blockSignals(true);
        grid(*page)->setCurrentCell(0, 0); // b has no picture in this folder
        grid(*page)->blockSignals(false);
        auto* soundPage = page->findChild<SoundPage*>();
        QVERIFY_THROWS_EXCEPTION(core::Error, soundPage->gridClick());
        // The caption already reads b when the missing picture throws, and the player was never
        // called.
        QCOMPARE(label(*page, "TntLabel4"), QStringLiteral("b"));
        QVERIFY(m_player.calls.isEmpty());
    }

    void speakerReportsAMissingRecording_data()
    {
        QTest::addColumn<SoundPage::Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("icon");
        // The same failed open shows a plain box on the initials page and an error box on the
        // finals page; the icon is compared as an int.
        QTest::newRow("initials: a plain box")
            << SoundPage::Kind::Initials << "bo1" << int(platform::MessageBoxes::Icon::None);
        QTest::newRow("finals: an error box")
            << SoundPage::Kind::Finals << "a1" << int(platform::MessageBoxes::Icon::Error);
    }
    void speakerReportsAMissingRecording()
    {
        QFETCH(SoundPage::Kind, kind);
        QFETCH(QString, file);
        QFETCH(int, icon);
        auto page = makePage(kind);
        // The fake player refuses any path listed in missing, here the first item's recording: bo1
        // for b, a1 for a.
        m_player.missing << sound(file);
        page->findChild<SoundPage*>()->speakerClick(); // before any cell was chosen: the first item
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, "Can not open file: [" + sound(file) + "]");
        QCOMPARE(int(m_boxes.shown[0].icon), icon);
    }

private:
    std::unique_ptr<QWidget> makePage(SoundPage::Kind kind, const QString& u = QStringLiteral("ü"))
    {
        // The host owns the table and the SoundPage as children, so dropping the returned pointer
        // deletes both; the table's name and column count, 2 for initials and 3 for finals, follow
        // the kind.
        auto page = std::make_unique<QWidget>();
        const bool initials = kind == SoundPage::Kind::Initials;
        auto* table = new QTableWidget(15, initials ? 2 : 3, page.get());
        table->setObjectName(initials ? "TntStringGrid1" : "TntStringGrid2");
        auto* sounds = new SoundPage(kind, page.get(), core::ProgramFolder(m_dir->path()), m_player, m_boxes);
        sounds->writeGrid(u); // as the main window's start-up does
        return page;
    }
    static QTableWidget* grid(QWidget& page) { return page.findChild<QTableWidget*>(); }
    static QString label(QWidget& page, const char* name)
    {
        return page.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QString sound(const QString& stem) const
    {
        // Builds the recording path through ProgramFolder, backslashes included, so it compares as
        // an exact string with what the player was given.
        return core::ProgramFolder(m_dir->path()).path(QString(u"data\\mp3\\" + stem + u".mp3"));
    }

    // Optional so init can emplace a new temporary folder, which deletes the previous one and its
    // files.
    std::optional<QTemporaryDir> m_dir;
    FakeMediaPlayer m_player;
    RecordingMessageBoxes m_boxes;
};

QTEST_MAIN(TestSoundPage)
#include "tst_soundpage.moc"
