/*
 * Drives SpellingPage inside a bare host widget that holds only its grid and syllable list, with a
 * fake media player. init builds a new host and page for each test, and writeGrid fills the grid.
 * Choosing a grid cell fills the list with that row's syllables. Choosing a list item shows the
 * syllable and its character and plays a recording, and the page falls back to other tones when
 * the fake refuses a file.
 */
#include "core/programfolder.h"
#include "pinyin/soundtables.h"
#include "pinyin/spellingpage.h"
#include "support/fakemediaplayer.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

class TestSpellingPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_page = std::make_unique<QWidget>();
        m_grid = new QTableWidget(15, 2, m_page.get());
        m_grid->setObjectName("TntStringGrid3");
        m_list = new QListWidget(m_page.get());
        m_list->setObjectName("TntListBox2");
        m_player.close();
        m_player.calls.clear();
        m_player.missing.clear();
        // The page is a child of the host, so replacing m_page in the next init deletes the
        // previous page, grid and list together.
        auto* spelling = new pinyin::SpellingPage(m_page.get(), core::ProgramFolder("/p"), m_player);
        spelling->writeGrid(); // as the main window's start-up does
        // Cleared after writeGrid so each test sees only the player calls its own actions cause.
        m_player.calls.clear();
    }

    // Column by column, the initials as the initials page shows them, then the bare vowels and y; each
    // cell lists its own row, whose syllables begin with the cell's key.
    void gridHoldsTheInitialsThenTheBareVowels()
    {
        QStringList keys;
        for (const pinyin::SoundItem& initial : pinyin::initials())
            keys << QString::fromUtf16(initial.text);
        // These 25 keys fill the 30 cells of the 15 by 2 grid, leaving the last five cells of
        // column 1 empty, for which keys.value gives an empty string.
        keys << "a"
             << "o"
             << "e"
             << "y";
        for (int row = 0; row < m_grid->rowCount(); ++row) {
            for (int column = 0; column < m_grid->columnCount(); ++column) {
                const QTableWidgetItem* item = m_grid->item(row, column);
                QCOMPARE(item ? item->text() : QString(), keys.value(column * 15 + row));
            }
        }
        for (int index = 0; index < keys.size(); ++index) {
            // Maps the index back to its cell: index 21 (a) is row 6, column 1.
            m_grid->setCurrentCell(index % 15, index / 15);
            QVERIFY2(m_list->count() > 0, qPrintable(keys[index]));
            for (int i = 0; i < m_list->count(); ++i)
                QVERIFY2(m_list->item(i)->text().startsWith(keys[index]), qPrintable(m_list->item(i)->text()));
        }
    }

    void gridListsTheRowWithoutPlaying()
    {
        m_grid->setCurrentCell(10, 0); // h: its own row, not zh, ch or sh
        QCOMPARE(m_list->count(), 19);
        QCOMPARE(m_list->item(0)->text(), QStringLiteral("ha"));
        // Listing the row chooses no syllable, and the player stays untouched.
        QCOMPARE(m_list->currentRow(), -1);
        QVERIFY(m_player.calls.isEmpty());
        QCOMPARE(label("TntLabel20"), QStringLiteral("ba")); // the labels keep the previous syllable
    }

    void syllableShowsAndPlays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("played");
        QTest::newRow("bu") << 0 << "bu"
                            << "不" << QStringList{} << "bu4";
        QTest::newRow("me") << 2 << "me"
                            << "么" << QStringList{} << "me0";
        QTest::newRow("lü") << 7 << "lü"
                            << "旅" << QStringList{} << "lv3";
        // With ba1 refused the page plays ba0, and with ba1, ba0 and ba2 refused it plays ba3.
        QTest::newRow("ba falls back to ba0, never tone 1") << 0 << "ba"
                                                            << "巴" << QStringList{"ba1"} << "ba0";
        QTest::newRow("ba falls back further") << 0 << "ba"
                                               << "巴" << QStringList{"ba1", "ba0", "ba2"} << "ba3";
    }
    void syllableShowsAndPlays()
    {
        QFETCH(int, row);
        QFETCH(QString, syllable);
        QFETCH(QString, character);
        QFETCH(QStringList, missing);
        QFETCH(QString, played);
        // Each stem's path goes on the fake's refusal list before the row is chosen.
        for (const QString& stem : missing)
            m_player.missing << file(stem);
        m_grid->setCurrentCell(row, 0);
        const QList<QListWidgetItem*> found = m_list->findItems(syllable, Qt::MatchExactly);
        // The syllable appears exactly once in its row, so setCurrentItem picks one item.
        QCOMPARE(found.size(), 1);
        m_list->setCurrentItem(found.first());
        QCOMPARE(label("TntLabel20"), syllable);
        QCOMPARE(label("lbl_pddz"), character);
        // None of the refused stems may be among the opened files; only the recording that plays
        // is.
        QCOMPARE(m_player.opened(), QStringList{file(played)});
        QVERIFY(m_player.calls.endsWith(QStringLiteral("play")));
    }

private:
    QString label(const char* name) { return m_page->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    static QString file(const QString& stem)
    {
        return core::ProgramFolder("/p").path(QString(u"data\\mp3\\" + stem + u".mp3"));
    }

    std::unique_ptr<QWidget> m_page;
    QTableWidget* m_grid = nullptr;
    QListWidget* m_list = nullptr;
    FakeMediaPlayer m_player;
};

QTEST_MAIN(TestSpellingPage)
#include "tst_spellingpage.moc"
