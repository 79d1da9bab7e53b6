/*
 * Tests drive a shell::Navigation through level clicks and through hovers and clicks on entries,
 * tool buttons, panels and the title and bottom bars. init() records every signal it emits in
 * lists. Tests then compare those lists with the picture names, hover codes, arrow tops and blue
 * captions that Navigation reports. Navigation gets a function that returns m_yy, and tests assign
 * m_yy before hovering to choose which hint text comes back. The last two tests check the shell
 * tables directly: both hint lists, the menu entries, the tool buttons and the level bars.
 */
#include "shell/hints.h"
#include "shell/menutables.h"
#include "shell/navigation.h"

#include <QtTest>

using shell::Navigation;

class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and before each data row, so every case starts
    // with a new Navigation on level "1" and empty signal lists.
    void init()
    {
        m_yy = QStringLiteral("3");
        // The lambda captures this and reads m_yy each time Navigation calls it, so a test that
        // assigns m_yy after construction still changes the hints.
        m_nav = std::make_unique<Navigation>([this] { return m_yy; });
        // The lists are members that outlive each test, so they are emptied here; otherwise one
        // case's signals would show up in the next.
        m_cues.clear();
        m_pages.clear();
        m_hints.clear();
        m_modules.clear();
        m_cleared.clear();
        // Only the text after the last backslash is kept, so a cue like "dir\\sound1.wav" is
        // compared as "sound1.wav" whatever folder comes before it.
        connect(m_nav.get(), &Navigation::cue, this, [this](const QString& cue) { m_cues << cue.section(u'\\', -1); });
        connect(m_nav.get(), &Navigation::pageShown, this, [this](const QString& page) { m_pages << page; });
        connect(m_nav.get(), &Navigation::hintShown, this, [this](const QString& hint) { m_hints << hint; });
        connect(m_nav.get(), &Navigation::moduleEntered, this, [this](shell::ModuleWork m) { m_modules << m; });
        connect(m_nav.get(), &Navigation::browsersCleared, this, [this](bool shenmu, bool yunmu) {
            // Each browsersCleared becomes two digits, shenmu first and then yunmu: (true, false)
            // gives "10" and (true, true) gives "11".
            m_cleared << QString::number(int(shenmu)) + QString::number(int(yunmu));
        });
    }

    void startState()
    {
        // Navigation starts on level "1" with nothing hovered ("0") and the panel-0 arrow at 22.
        QCOMPARE(m_nav->curLevel(), QStringLiteral("1"));
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("0"));
        QCOMPARE(m_nav->picture("Img_smxx"), QStringLiteral("8")); // selected: hover picture
        QCOMPARE(m_nav->picture("Img_ymxx"), QStringLiteral("h17"));
        QCOMPARE(m_nav->picture("img_help"), QStringLiteral("help1"));
        QCOMPARE(m_nav->arrowTop(0), 22);
    }

    void clickingTheOpenBeginnerLevelDoesNothing()
    {
        // Level 1 is already open at the start, so clicking it emits no cue, no page and no clear.
        m_nav->levelClick(1);
        QVERIFY(m_cues.isEmpty());
        QVERIFY(m_pages.isEmpty());
        QVERIFY(m_cleared.isEmpty());
    }

    void clickingTheOpenIntermediateLevelOnlyClearsTheBrowsers()
    {
        // The first click opens level 2. The lists are then emptied so that only the second click
        // on the open level is checked.
        m_nav->levelClick(2);
        m_cues.clear();
        m_pages.clear();
        m_cleared.clear();
        m_nav->levelClick(2);
        QVERIFY(m_cues.isEmpty());
        QVERIFY(m_pages.isEmpty());
        QCOMPARE(m_cleared, QStringList{"11"});
    }

    void enteringTheAdvancedLevel()
    {
        m_nav->levelClick(3);
        // Entering level 3 plays both cues in this order and ends on page "dh".
        QCOMPARE(m_cues, (QStringList{"sound1.wav", "sound2.wav"}));
        QCOMPARE(m_pages.last(), QStringLiteral("dh"));
        // The two module steps arrive in order: the dialogues open before the first one is chosen.
        QCOMPARE(m_modules, (QList{shell::ModuleWork::OpenDialogues, shell::ModuleWork::ChooseFirstDialogue}));
        QCOMPARE(m_nav->curLevel(), QStringLiteral("3"));
        // On level 3, panel 2 selects TntImage4, which then shows "dh1".
        QCOMPARE(m_nav->selectedEntry(2), shell::entryIndexOf("TntImage4"));
        QCOMPARE(m_nav->picture("TntImage4"), QStringLiteral("dh1"));
    }

    void entryClick()
    {
        m_nav->levelClick(2);
        m_cues.clear();
        // The entry is hovered before it is clicked, as the mouse would do. The hover code "23"
        // checked below comes from that hover.
        m_nav->entryHover("Img_pyzh");
        m_nav->entryClick("Img_pyzh");
        QCOMPARE(m_cues, QStringList{"sound2.wav"});
        QCOMPARE(m_pages.last(), QStringLiteral("pyzh"));
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("23"));
        QCOMPARE(m_nav->arrowTop(1), 147);
        QCOMPARE(m_nav->picture("Img_ktsz"), QStringLiteral("h4")); // the previous selection
        QCOMPARE(m_nav->picture("Img_pyzh"), QStringLiteral("1"));
    }

    void intermediateClickOnTheSelectedEntryShowsItsNormalPicture()
    {
        m_nav->levelClick(2);
        m_nav->entryHover("Img_ktsz");
        m_nav->entryClick("Img_ktsz");
        // Just after the click the selected Img_ktsz shows "h4". Hovering its own label then
        // switches it to "4".
        QCOMPARE(m_nav->picture("Img_ktsz"), QStringLiteral("h4"));
        m_nav->entryHover("lbl_ktsz");
        QCOMPARE(m_nav->picture("Img_ktsz"), QStringLiteral("4"));
    }

    void beginnerEntriesClearTheOtherBrowsers_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("initials clear the finals view") << "Img_smxx"
                                                        << "01";
        QTest::newRow("finals clear the initials view") << "lbl_ymxx"
                                                        << "10";
        QTest::newRow("spelling clears both") << "Img_pd"
                                              << "11";
    }
    // Each row clicks a level-1 entry with no level change, and only a single browsersCleared may
    // follow. The expected digits are in the encoding made in init().
    void beginnerEntriesClearTheOtherBrowsers()
    {
        QFETCH(QString, entry);
        QFETCH(QString, cleared);
        m_nav->entryClick(entry);
        QCOMPARE(m_cleared, QStringList{cleared});
    }

    void afterPinyinConversionAndBackOnlyPictureCardsShowTheirHoverPicture()
    {
        // Choosing Img_pyzh on level 2, then going to level 3 and back, must leave every panel-1
        // entry on its normal picture except Img_ktsz, which shows its hover picture.
        m_nav->levelClick(2);
        m_nav->entryHover("Img_pyzh");
        m_nav->entryClick("Img_pyzh");
        m_nav->levelClick(3);
        m_nav->levelClick(2);
        for (const shell::MenuEntry& entry : shell::menuEntries()) {
            if (entry.panel == 1) {
                const bool hover = QLatin1String(entry.picture) == u"Img_ktsz";
                QCOMPARE(m_nav->picture(QString::fromLatin1(entry.picture)),
                         QString::fromLatin1(hover ? entry.hover : entry.normal));
            }
        }
    }

    void leavingForTheTitleBarKeepsOnlyTheSelectedHoverPicture()
    {
        // Hovering Img_ymxx shows "17" and turns its caption blue. Leaving for the title bar puts
        // it back on "h17" and clears the hover code.
        m_nav->entryHover("Img_ymxx");
        QCOMPARE(m_nav->picture("Img_ymxx"), QStringLiteral("17"));
        QVERIFY(m_nav->isBlue("lbl_ymxx"));
        m_nav->titleBarHover();
        QCOMPARE(m_nav->picture("Img_ymxx"), QStringLiteral("h17"));
        QCOMPARE(m_nav->picture("Img_smxx"), QStringLiteral("8"));
        QVERIFY(!m_nav->isBlue("lbl_ymxx"));
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("0"));
        // English, because init() sets m_yy to "3".
        QCOMPARE(m_hints.last(), QStringLiteral("Welcome to use Pelorin"));
    }

    void beginnerHoverOverTheSelectedEntryChangesNoPicture()
    {
        // Img_smxx is selected at the start, so hovering it sets no hover code and keeps its
        // picture "8".
        m_nav->entryHover("Img_smxx");
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("0"));
        QCOMPARE(m_nav->picture("Img_smxx"), QStringLiteral("8"));
    }

    void panelBackgroundResetsTheHoveredEntry()
    {
        m_nav->entryHover("Img_pd");
        // Hovering the panel background undoes the entry hover: the picture goes back to "h16" and
        // the caption is no longer blue.
        m_nav->panelHover(0);
        QCOMPARE(m_nav->picture("Img_pd"), QStringLiteral("h16"));
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("0"));
        QVERIFY(!m_nav->isBlue("lbl_pd"));
    }

    void advancedHoverResetsTheOthers()
    {
        m_nav->levelClick(3);
        // On level 3, hovering a second entry puts the first back on its normal picture, while the
        // selected TntImage4 keeps "dh1".
        m_nav->entryHover("img_lesson");
        m_nav->entryHover("Img_zd");
        QCOMPARE(m_nav->picture("img_lesson"), QStringLiteral("h10"));
        QCOMPARE(m_nav->picture("Img_zd"), QStringLiteral("9"));
        QCOMPARE(m_nav->picture("TntImage4"), QStringLiteral("dh1")); // selected
    }

    void exerciseCaptionOnlyTurnsBlue()
    {
        m_nav->levelClick(3);
        m_hints.clear();
        // The lbl_pylx caption turns blue but emits no hint, and its picture stays "h19".
        m_nav->entryHover("lbl_pylx");
        QVERIFY(m_nav->isBlue("lbl_pylx"));
        QVERIFY(m_hints.isEmpty());
        QCOMPARE(m_nav->picture("img_pylx"), QStringLiteral("h19"));
    }

    void toolButtons()
    {
        m_nav->toolHover("Img_sz");
        QCOMPARE(m_nav->picture("Img_sz"), QStringLiteral("sz2"));
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("1"));
        // Hovering another tool button does not reset Img_sz; only bottomBarHover() puts both tool
        // buttons back and clears the hover code.
        m_nav->toolHover("Img_email");
        QCOMPARE(m_nav->picture("Img_sz"), QStringLiteral("sz2")); // only the bottom bar resets
        m_nav->bottomBarHover();
        QCOMPARE(m_nav->picture("Img_sz"), QStringLiteral("sz1"));
        QCOMPARE(m_nav->picture("Img_email"), QStringLiteral("email1"));
        QCOMPARE(m_nav->hoverCode(), QStringLiteral("0"));
    }

    void hints_data()
    {
        // Each row sets m_yy to the value its name gives and lists the hints expected, for example
        // "2" for simplified. With "0" no hint is emitted at all.
        QTest::addColumn<QString>("yy");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("English") << "3"
                                 << "Img_zd" << QStringList{"Chinese-English directory"};
        QTest::newRow("Japanese shows English") << "1"
                                                << "Img_zd" << QStringList{"Chinese-English directory"};
        QTest::newRow("simplified") << "2"
                                    << "Img_zd" << QStringList{"将中文翻译成英语"};
        QTest::newRow("traditional") << "4"
                                     << "Img_zd" << QStringList{"將中文翻譯成英語"};
        QTest::newRow("automatic keeps the bar") << "0"
                                                 << "Img_zd" << QStringList{};
        QTest::newRow("single characters, English") << "3"
                                                    << "Img_dzxx" << QStringList{"Study the 3500 common characters"};
        QTest::newRow("single characters, Japanese") << "1"
                                                     << "Img_dzxx" << QStringList{"Study the 3500 common characters"};
        QTest::newRow("options, English") << "3"
                                          << "Img_sz" << QStringList{"Option"};
        QTest::newRow("options, Japanese") << "1"
                                           << "Img_sz" << QStringList{"Preferences"};
        QTest::newRow("help index 17") << "4"
                                       << "img_help" << QStringList{"查看幫助"};
    }
    void hints()
    {
        QFETCH(QString, yy);
        QFETCH(QString, control);
        QFETCH(QStringList, hints);
        m_yy = yy;
        // Level 3 is opened first and its own hints are then cleared, so only the hover's hint is
        // compared.
        m_nav->levelClick(3);
        m_hints.clear();
        // Img_sz and img_help are tool buttons and go through toolHover(); every other control is
        // an entry.
        if (control.startsWith(u"Img_sz") || control == u"img_help")
            m_nav->toolHover(control);
        else
            m_nav->entryHover(control);
        QCOMPARE(m_hints, hints);
    }

    void welcomeHint_data()
    {
        QTest::addColumn<QString>("yy");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("Japanese gets the simplified welcome") << "1" << QStringList{"欢迎您使用Pelorin软件"};
        QTest::newRow("simplified") << "2" << QStringList{"欢迎您使用Pelorin软件"};
        QTest::newRow("English") << "3" << QStringList{"Welcome to use Pelorin"};
        QTest::newRow("traditional") << "4" << QStringList{"歡迎您使用Pelorin軟體"};
        QTest::newRow("automatic") << "0" << QStringList{};
    }
    void welcomeHint()
    {
        QFETCH(QString, yy);
        QFETCH(QStringList, hints);
        m_yy = yy;
        // Only the title-bar hover runs, so at most the welcome hint is recorded. The Japanese
        // value "1" gets the simplified text, and "0" gets none.
        m_nav->titleBarHover();
        QCOMPARE(m_hints, hints);
    }

    // Every control takes its own hint from both Chinese lists, and the traditional list stays row by
    // row beside the simplified one: a row's Latin letters and digits (Pelorin, Email, 3500, HSK) agree.
    void hintListsServeEveryControl()
    {
        const QStringList& simplified = shell::simplifiedHints();
        const QStringList& traditional = shell::traditionalHints();
        // The simplified list has one row more than the traditional one. Both the row comparison
        // and the index bound below use the traditional size, so no control uses that extra row.
        QCOMPARE(simplified.size(), 25);
        QCOMPARE(traditional.size(), 24);
        // latin keeps only characters below 0x80: "欢迎您使用Pelorin软件" keeps "Pelorin".
        const auto latin = [](const QString& hint) {
            QString kept;
            for (const QChar c : hint) {
                if (c.unicode() < 0x80)
                    kept += c;
            }
            return kept;
        };
        for (qsizetype i = 0; i < traditional.size(); ++i)
            QCOMPARE(latin(traditional[i]), latin(simplified[i]));
        QList<int> indexes;
        for (const shell::MenuEntry& entry : shell::menuEntries())
            indexes << entry.hintIndex;
        for (const shell::ToolButton& button : shell::toolButtons())
            indexes << button.hintIndex;
        // Every index must lie inside the traditional list and occur only once, so no two controls
        // share a hint.
        for (const int index : indexes) {
            QVERIFY2(index > 0 && index < traditional.size(), qPrintable(QString::number(index))); // 0 welcomes
            QCOMPARE(indexes.count(index), 1);
        }
    }

    // Each entry is found by its own controls, each control hovered has its own hover code ("0" is
    // none), and a panel's arrow points at its selected entry.
    void menuTablesKeepTheirControlsApart()
    {
        const QList<shell::MenuEntry>& entries = shell::menuEntries();
        // codes starts with "0", so the duplicate check below also rejects any entry or tool
        // button that uses the none code.
        QStringList codes = {QStringLiteral("0")};
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const shell::MenuEntry& entry = entries[i];
            // Looking up an entry by its picture name or by its label name must both give its own
            // row.
            QCOMPARE(shell::entryIndexOf(QString::fromLatin1(entry.picture)), i);
            QCOMPARE(shell::entryIndexOf(QString::fromLatin1(entry.label)), i);
            // Entries are ordered by panel, with panel numbers never falling from one row to the
            // next.
            QVERIFY(i == 0 || entries[i - 1].panel <= entry.panel);
            // The arrow top must fall between the top of the entry's picture and the bottom of its
            // label.
            QVERIFY2(entry.arrowTop >= entry.pictureBox.top() && entry.arrowTop <= entry.labelBox.bottom(),
                     entry.picture);
            codes << QString::fromLatin1(entry.code);
        }
        for (const shell::ToolButton& button : shell::toolButtons())
            codes << QString::fromLatin1(button.code);
        // The set is as large as the list only when every code is distinct.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
        // Each level bar's default entry must exist and sit on the panel with that bar's index.
        for (int panel = 0; panel < shell::levelBars().size(); ++panel) {
            const int chosen = shell::levelBars()[panel].defaultEntry;
            QVERIFY(chosen >= 0 && chosen < entries.size());
            QCOMPARE(entries[chosen].panel, panel);
        }
    }

private:
    // Returned to Navigation through the lambda made in init().
    QString m_yy;
    std::unique_ptr<Navigation> m_nav;
    // Signal records filled by the connections in init() and compared by the tests.
    QStringList m_cues, m_pages, m_hints, m_cleared;
    QList<shell::ModuleWork> m_modules;
};

// QtTest's main without a GUI application, since Navigation is used here only through calls and
// signals.
QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
