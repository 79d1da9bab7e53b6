/*
 * Tests the reading page through its widgets, over a temporary program folder that holds two idiom
 * stories, a poems file and a jokes file. Before each test, init rewrites those files and builds a
 * fresh page as the child of a plain widget, and the helpers find the page's buttons, title lists
 * and text boxes by object name. Buttons 1 to 3 show idiom stories, poems and jokes in
 * TntListBox3, TntListBox6 and TntListBox5, with their texts in kwyd, and button 4 lays the tongue
 * twisters over them. Only the missing-file test calls the page's show methods directly; the
 * others click and move list rows.
 */
#include "characters/readingpage.h"
#include "core/error.h"
#include "support/fixtures.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// The poems file: each number padded to four characters, the number after the last poem at the end.
QByteArray poems(const QStringList& texts)
{
    QString file;
    // The loop runs once past the last text, so the final key has no text: three texts give "001
    // ", "002 " and "003 " with their lines, and then a bare "004 " as the end number.
    for (int j = 1; j <= texts.size() + 1; ++j) {
        // Below 10 a number gets two leading zeros ("007") and from 10 on none ("10"), so the
        // padding after it is one or two spaces.
        const QString key = j < 10 ? QStringLiteral("00%1").arg(j) : QString::number(j);
        file += key + QString(4 - key.size(), u' ') + (j <= texts.size() ? texts[j - 1] + u"\r\n" : QString());
    }
    return file.toUtf8();
}

// The jokes file: each marker padded to five characters.
QByteArray jokes(const QStringList& texts)
{
    QString file;
    // Markers start at [0]: "[0]" gets two spaces and "[10]" one, and the end marker, the count of
    // texts, closes the file with no line break.
    for (int i = 0; i < texts.size(); ++i) {
        const QString marker = QStringLiteral("[%1]").arg(i);
        file += marker + QString(5 - marker.size(), u' ') + texts[i] + u"\r\n";
    }
    return (file + u"[" + QString::number(texts.size()) + u"]").toUtf8();
}

} // namespace

class TestReadingPage : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function: emplace deletes the previous folder and its files before it
    // makes a new one, and assigning m_page destroys the previous page, so no test sees another's
    // edits or removed files.
    void init()
    {
        m_dir.emplace();
        // Story 0 is written as UTF-16LE and story 1 as the bytes of a narrow literal; the
        // expected texts for both have a line break where the file has CRLF.
        write("data/cygs/0.txt", fixtures::utf16le("百发百中\r\nbǎi fā bǎi zhòng\r\n"));
        write("data/cygs/1.txt", "对牛弹琴\r\nduì niú tán qín\r\n");
        write("data/Poems/poems.txt", poems({"感遇\r\n兰叶春葳蕤", "春晓\r\n春眠不觉晓", "静夜思\r\n床前明月光"}));
        write("data/xiaohua/joke.txt", jokes({"换靴子\r\n一双靴子", "买票\r\n两张票", "问路\r\n向东走"}));
        m_page = std::make_unique<QWidget>();
        // The page is parented to m_page, which owns it and deletes it later; no pointer to it is
        // kept, so the tests reach it with findChild.
        new characters::ReadingPage(m_page.get(), core::ProgramFolder(m_dir->path()));
    }

    void firstStoryAtStart()
    {
        QCOMPARE(text(), QStringLiteral("百发百中\nbǎi fā bǎi zhòng\n"));
        QCOMPARE(shownList(), QStringLiteral("TntListBox3"));
        QCOMPARE(list("TntListBox3")->currentRow(), 0);
        QCOMPARE(redButton(), 1);
        QVERIFY(button(1)->isChecked());
        QVERIFY(tongueTwisters()->isHidden());
    }

    void kindShowsItsListAndFirstText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::newRow("poems") << 2 << "TntListBox6"
                               << "感遇\n兰叶春葳蕤\n";
        QTest::newRow("jokes") << 3 << "TntListBox5"
                               << "换靴子\n一双靴子\n";
        QTest::newRow("idiom stories again") << 1 << "TntListBox3"
                                             << "百发百中\nbǎi fā bǎi zhòng\n";
    }
    void kindShowsItsListAndFirstText()
    {
        QFETCH(int, kind);
        QFETCH(QString, list);
        QFETCH(QString, text);
        // Starting on another kind at row 1 shows that the press resets its own list to row 0
        // instead of keeping an earlier row; for kind 1 the detour goes through jokes, otherwise
        // through idiom stories.
        button(kind == 1 ? 3 : 1)->click(); // another kind first, on another title
        // this-> is needed because the fetched QString named list hides the list() helper.
        this->list(shownList())->setCurrentRow(1);
        button(kind)->click();
        QCOMPARE(shownList(), list);
        QCOMPARE(this->list(list)->currentRow(), 0);
        QCOMPARE(this->text(), text);
        QCOMPARE(redButton(), kind);
        QVERIFY(button(kind)->isChecked());
    }

    void titleShowsItsText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("idiom story 1") << 1 << 1 << "对牛弹琴\nduì niú tán qín\n";
        // A poem or joke ends with the CR of its last line, shown as a line break.
        QTest::newRow("poem 2") << 2 << 1 << "春晓\n春眠不觉晓\n";
        // Row 2 is the last poem, so its text must stop before the bare end number 004.
        QTest::newRow("the last poem, up to the end number") << 2 << 2 << "静夜思\n床前明月光\n";
        QTest::newRow("joke 1") << 3 << 1 << "买票\n两张票\n";
        // The last joke's text must stop before the end marker [3], which has no line after it.
        QTest::newRow("the last joke, up to the end marker") << 3 << 2 << "问路\n向东走\n";
    }
    void titleShowsItsText()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(QString, text);
        button(kind)->click();
        list(shownList())->setCurrentRow(row);
        QCOMPARE(this->text(), text);
    }

    void tongueTwistersCoverTheLists()
    {
        // Poems at row 1 are set up first, so the checks below can see that the twisters leave
        // that list and its text untouched underneath.
        button(2)->click();
        list("TntListBox6")->setCurrentRow(1);
        button(4)->click();
        QPlainTextEdit* twisters = tongueTwisters();
        QVERIFY(!twisters->isHidden());
        QVERIFY(twisters->toPlainText().contains(u"b-p：补破皮褥子不如不补破皮褥子（《补皮褥子》）"));
        QString lines = twisters->toPlainText();
        if (lines.endsWith(u'\n'))
            lines.chop(1); // the break ending the last line
        // With the trailing break chopped, the count of breaks plus one is the count of lines, 133
        // here.
        QCOMPARE(lines.count(u'\n') + 1, 133);
        QVERIFY(twisters->geometry().contains(list("TntListBox6")->geometry()));
        QVERIFY(twisters->geometry().contains(m_page->findChild<QPlainTextEdit*>("kwyd")->geometry()));
        // A later child is painted above its earlier siblings, so the twisters box must come after
        // the list in the page's children to cover it.
        QVERIFY(m_page->children().indexOf(twisters) > m_page->children().indexOf(list("TntListBox6")));
        QCOMPARE(redButton(), 4);
        // The lists keep their state underneath.
        QCOMPARE(shownList(), QStringLiteral("TntListBox6"));
        QCOMPARE(text(), QStringLiteral("春晓\n春眠不觉晓\n"));

        button(1)->click();
        QVERIFY(twisters->isHidden());
        QCOMPARE(shownList(), QStringLiteral("TntListBox3"));
        QCOMPARE(text(), QStringLiteral("百发百中\nbǎi fā bǎi zhòng\n"));
        QCOMPARE(redButton(), 1);
    }

    void editedPoemsAreReadAtTheNextPress()
    {
        button(2)->click();
        // The new file replaces the poems after the page has already shown them; the text changes
        // only at the next press of button 2, so the file is read at each press and not watched.
        write("data/Poems/poems.txt", poems({"登鹳雀楼\r\n白日依山尽"}));
        QCOMPARE(text(), QStringLiteral("感遇\n兰叶春葳蕤\n"));
        button(2)->click();
        QCOMPARE(text(), QStringLiteral("登鹳雀楼\n白日依山尽\n"));
    }

    void missingFileThrowsAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::newRow("poems") << "data/Poems/poems.txt" << 2;
        QTest::newRow("jokes") << "data/xiaohua/joke.txt" << 3;
        QTest::newRow("story 1") << "data/cygs/1.txt" << 1;
    }
    void missingFileThrowsAndKeepsTheText()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QVERIFY(QFile::remove(m_dir->path() + u'/' + file));
        characters::ReadingPage* page = m_page->findChild<characters::ReadingPage*>();
        if (kind == 1) {
            QListWidget* titles = list("TntListBox3");
            // With the list's signals blocked, moving to row 1 does not reach the page, so the
            // removed cygs/1.txt is read only in the direct call checked below.
            const QSignalBlocker quiet(titles);
            titles->setCurrentRow(1);
            QVERIFY_THROWS_EXCEPTION(core::Error, page->showIdiomStory());
        } else {
            QVERIFY_THROWS_EXCEPTION(core::Error, kind == 2 ? page->showPoems() : page->showJokes());
        }
        // Each failed read leaves idiom story 0, the text from the start, in place.
        QCOMPARE(text(), QStringLiteral("百发百中\nbǎi fā bǎi zhòng\n"));
    }

private:
    void write(const QString& relative, const QByteArray& bytes)
    {
        fixtures::writeFile(m_dir->path(), relative, bytes);
    }
    // The buttons are named button_kwyd1 to button_kwyd4, so k is the same kind number the data
    // rows use.
    QToolButton* button(int k) { return m_page->findChild<QToolButton*>(QStringLiteral("button_kwyd%1").arg(k)); }
    QListWidget* list(const QString& name) { return m_page->findChild<QListWidget*>(name); }
    QPlainTextEdit* tongueTwisters() { return m_page->findChild<QPlainTextEdit*>("mem_rkl"); }
    QString text() { return m_page->findChild<QPlainTextEdit*>("kwyd")->toPlainText(); }
    // The one title list shown, or the names of all shown ones.
    QString shownList()
    {
        // isHidden is checked, not isVisible, because the page is never shown on screen and every
        // list would count as invisible; two shown lists give "TntListBox3 TntListBox6", which
        // matches no single name, and none gives an empty string.
        QStringList shown;
        for (const char* name : {"TntListBox3", "TntListBox6", "TntListBox5"}) {
            if (!list(QString::fromLatin1(name))->isHidden())
                shown << QString::fromLatin1(name);
        }
        return shown.join(u' ');
    }
    // The button (1 to 4) with red text while the others have no colour of their own; 0 otherwise.
    int redButton()
    {
        // For example, styles "", "color: red", "", "" give 2; a second red button, or any other
        // button with a style of its own, returns 0 at once.
        int red = 0;
        for (int k = 1; k <= 4; ++k) {
            const QString style = button(k)->styleSheet();
            if (style.contains(u"red") && red == 0)
                red = k;
            else if (!style.isEmpty())
                return 0;
        }
        return red;
    }

    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
};

// QTEST_MAIN rather than the GUI-less form, because the page's widgets need a QApplication.
QTEST_MAIN(TestReadingPage)
#include "tst_readingpage.moc"
