/*
 * Tests the main window and its dialogs end to end over a temporary program folder. init writes
 * the built-in data tree, the language files, an exercise file and a first lesson and dialogue,
 * and creates fresh fake services for each test. makeForm builds a MainWindow over that folder
 * with those fakes, and the tests click named controls, then check the current page, the cues
 * played, pictures, the messages shown, the URLs opened and option.ini. NameRecordingBoxes wraps
 * the window's boxes so that every name the layout rule touches is recorded. The options dialog,
 * splash and help tests use the same folder and fakes.
 */
#include "app/fonts.h"
#include "app/interfacelanguage.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/pageset.h"
#include "app/splashwindow.h"
#include "app/toolactions.h"
#include "app/updatedialog.h"
#include "app/windowchrome.h"
#include "content/datakeys.h"
#include "core/inifile.h"
#include "shell/layoutrule.h"
#include "shell/menutables.h"
#include "shell/widgetboxes.h"
#include "support/fakeservices.h"
#include "support/fixtures.h"
#include "widgets/picturebox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

// The names the layout rule asks for, passed on to the window's boxes.
class NameRecordingBoxes final : public shell::Boxes {
public:
    // Holds a reference, so the wrapped boxes must outlive this object.
    explicit NameRecordingBoxes(shell::Boxes& window)
        : m_window(window)
    {
    }
    // The name is recorded before the lookup, so names the window lacks are kept too;
    // layoutRuleNamesExist depends on exactly those.
    std::optional<QRect> box(const QString& name) const override
    {
        names.insert(name);
        return m_window.box(name);
    }
    void setBox(const QString& name, const QRect& box) override
    {
        names.insert(name);
        m_window.setBox(name, box);
    }
    // Mutable because box() is const and still has to record.
    mutable QSet<QString> names;

private:
    shell::Boxes& m_window;
};

// The main window driven through its controls, with recorded boxes and cues.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before every test function.
    void initTestCase() { app::installFontSubstitutions(); } // the faces the program draws with

    void init()
    {
        // Each test gets a new folder and new fakes, so recorded cues, messages, URLs and
        // animation views start empty.
        m_dir.emplace();
        m_fakes.emplace();
        // The built-in data keys are written first; the lines below add the few files that
        // particular entries read as they open.
        fixtures::writeDataTree(m_dir->path(), content::DataKeys::builtIn());
        fixtures::copyLanguageFiles(m_dir->path());
        fixtures::writeFile(m_dir->path(), "data/exercise/an-an.txt",
                            "班长bān zhǎng\n"); // the exercises' entry loads it
        // The lessons' and dialogues' entries load the first lesson and the first dialogue.
        for (const auto& [file, text] :
             {std::pair{"data/lesson/1/1.txt", "Huàn qián\n换钱\nChanging Money\n"},
              std::pair{"data/lesson/1/1_bj.txt", "Money in China\n"},
              std::pair{"data/lesson/1/1_sc.txt", "1.换 huàn (v.) to change\n"},
              std::pair{"data/lesson/1/1_sz.txt", "换 huan4\n"},
              std::pair{"data/dialog/Greetings Introduction/Hello/dialog.txt", "Nǐ hǎo\n你好\nHello\n"},
              std::pair{"data/dialog/Greetings Introduction/Hello/newword.txt", "好:hǎo:good\n"}})
            fixtures::writeFile(m_dir->path(), file, QByteArray(text));
    }

    // Clicks a menu entry, then a level bar, checking the page, cue and panel that each one
    // brings.
    void entriesAndLevelBarsSwitchPagesWithCues()
    {
        auto form = makeForm();
        click(*form, "lbl_ymxx");
        QCOMPARE(form->pages().currentPage(), QStringLiteral("ymxx"));
        // The recorded cue path uses native separators, so the expected tail is converted the same
        // way.
        QVERIFY(m_fakes->cues.played.last().endsWith(QDir::toNativeSeparators("data/mp3/sound2.wav")));
        click(*form, "Image2");
        QCOMPARE(form->pages().currentPage(), QStringLiteral("ktsz"));
        QVERIFY(m_fakes->cues.played.last().endsWith(QDir::toNativeSeparators("data/mp3/sound1.wav")));
        QVERIFY(form->findChild<QWidget*>("pan2")->isVisibleTo(form.get()));
        QVERIFY(!form->findChild<QWidget*>("pan1")->isVisibleTo(form.get()));
        // The level bar and its arrow are checked at fixed positions after the level change.
        QCOMPARE(form->findChild<QWidget*>("Image2")->y(), 88);
        QCOMPARE(form->findChild<QWidget*>("jiantou2")->y(), 14);
    }

    // The initials' lesson closes when the learner picks another initial or leaves the initials.
    void lessonViewClosesWhenTheLearnerMovesOn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("another initial") << "TntStringGrid1";
        QTest::newRow("the finals") << "lbl_ymxx";
        QTest::newRow("the intermediate level") << "Image2";
    }
    void lessonViewClosesWhenTheLearnerMovesOn()
    {
        QFETCH(QString, action);
        // Only b.swf exists; the clicks after it must clear the view, not play another file.
        fixtures::writeFile(m_dir->path(), "data/pinyin/b.swf", "FWS");
        QDir(m_dir->path()).mkpath("data/bmp");
        // The grid shows a mouth picture for each initial, so the bitmaps for the two rows used
        // are written.
        for (const char* initial : {"b", "p"}) { // the mouth pictures the grid shows
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QVERIFY(picture.save(m_dir->filePath(QStringLiteral("data/bmp/%1.bmp").arg(initial))));
        }
        auto form = makeForm();
        auto* grid = form->findChild<QTableWidget*>("TntStringGrid1");
        // Cell (0, 0) is the initial whose lesson plays b.swf, as the check below shows.
        grid->setCurrentCell(0, 0);
        click(*form, "TntBtnWeb");
        QCOMPARE(m_fakes->animations.views.size(), 1);
        RecordingAnimationView* view = m_fakes->animations.views[0];
        QCOMPARE(view->calls.last(), "play " + QDir::toNativeSeparators(m_dir->filePath("data/pinyin/b.swf")));
        QVERIFY(!view->size().isEmpty());
        if (action == u"TntStringGrid1")
            grid->setCurrentCell(1, 0);
        else
            click(*form, qPrintable(action));
        // The fake animation view records "play <path>" and "clear"; a closed lesson is a clear
        // plus an empty size.
        QCOMPARE(view->calls.last(), "clear");
        QVERIFY(view->size().isEmpty());
    }

    void writingEntryPlaysTheEntryAnimation()
    {
        auto form = makeForm();
        // The writing entry belongs to the intermediate level, so its bar is clicked first.
        click(*form, "Image2");
        click(*form, "lbl_xxhz");
        QCOMPARE(form->pages().currentPage(), QStringLiteral("xxhz"));
        QCOMPARE(m_fakes->animations.views.size(), 1);
        QCOMPARE(m_fakes->animations.views[0]->calls,
                 QStringList{"play " + QDir::toNativeSeparators(m_dir->filePath("data/swf/zhong1_1.swf"))});
    }

    // Every control the layout rule places exists in the window, so renaming a control without the
    // rule (or the rule without the control) fails here instead of leaving it unplaced.
    void layoutRuleNamesExist()
    {
        auto form = makeForm();
        // WidgetBoxes looks up the form's controls by name; the recorder passes every layout call
        // on to it.
        shell::WidgetBoxes window(form.get());
        NameRecordingBoxes boxes(window);
        // Every level is laid out because the rule can touch different controls for each open
        // level.
        for (const char* level : {"1", "2", "3"})
            shell::layOut(boxes, form->size(), QString::fromLatin1(level));
        for (int level = 1; level <= 3; ++level)
            shell::placeLevelBars(boxes, level);
        QStringList missing;
        // The lookup goes to window, not boxes, so no name is added to the set while it is being
        // iterated.
        for (const QString& name : std::as_const(boxes.names)) {
            if (!window.box(name))
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        // The rule ran over the whole window: the frame and the last page it places.
        QVERIFY(boxes.names.contains(QStringLiteral("Img21")) && boxes.names.contains(QStringLiteral("dh_sc")));
    }

    void everyEntryInEveryLanguage_data()
    {
        // combo is the language box index; system is the Windows language ID: 2052 Simplified
        // Chinese, 1028 Taiwan, 1041 Japanese, 1033 English.
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("advanced");
        QTest::addColumn<int>("hskFieldLeft"); // the pages adapt their layouts to the language
        QTest::newRow("English on a Simplified Chinese system") << 0 << 2052 << "Advanced" << 128;
        QTest::newRow("Simplified Chinese on a Taiwanese system") << 1 << 1028 << "高级" << 60;
        QTest::newRow("Traditional Chinese on a Japanese system") << 2 << 1041 << "高級" << 60;
        QTest::newRow("Japanese on an English system") << 3 << 1033 << "上級" << 128;
    }
    void everyEntryInEveryLanguage()
    {
        QFETCH(int, combo);
        QFETCH(int, system);
        QFETCH(QString, advanced);
        QFETCH(int, hskFieldLeft);
        // The system language is set before the window is built, since the window reads it while
        // starting.
        m_fakes->language.id = system;
        auto form = makeForm();
        form->show();
        form->language().chooseFromBox(combo);
        QCOMPARE(form->findChild<QLabel*>("lbl_gj")->text(), advanced);
        QCOMPARE(form->findChild<QWidget*>("hsk_xh")->x(), hskFieldLeft);
        // Resizing to the 800 by 600 minimum gives the grids their narrowest columns before their
        // cells are measured.
        form->resize(800, 600);
        for (const char* name : {"TntStringGrid1", "TntStringGrid2"})
            verifyCellsShowWholeNames(*form->findChild<QTableWidget*>(QString::fromLatin1(name)));
        for (int level = 1; level <= 3; ++level) {
            const shell::LevelBar& bar = shell::levelBars()[level - 1];
            click(*form, bar.bar);
            for (const shell::MenuEntry& entry : shell::menuEntries()) {
                // Each level bar opens its own panel, panel = level - 1, so only that panel's
                // entries can be clicked.
                if (entry.panel != level - 1)
                    continue;
                // Cleared before each entry so that exactly one cue per click can be counted.
                m_fakes->cues.played.clear();
                // Hovering first puts the entry's picture in its hover state, which the click is
                // then expected to keep or reset.
                QTest::mouseMove(form->findChild<QWidget*>(QString::fromLatin1(entry.picture)));
                click(*form, entry.label);
                QCOMPARE(form->pages().currentPage(), QString::fromLatin1(entry.page));
                QCOMPARE(m_fakes->cues.played.size(), 1);
                // Clicking the intermediate panel's selected entry (its first, chosen with the
                // level) shows its normal picture; every other click keeps the hover picture.
                const bool reselected = &entry == &shell::menuEntries()[bar.defaultEntry] && entry.panel == 1;
                QCOMPARE(form->navigation().picture(QString::fromLatin1(entry.picture)),
                         QString::fromLatin1(reselected ? entry.normal : entry.hover));
            }
        }
        for (const shell::ToolButton& tool : shell::toolButtons()) {
            // All other tool buttons are clicked to show that none of them raises a message in
            // this language.
            if (QLatin1String(tool.name) != u"Img_sz") // opens a modal dialog
                click(*form, tool.name);
        }
        // No entry or tool in any language may end up in a message box.
        QVERIFY(m_fakes->messages.shown.isEmpty());
    }

    void hoverShowsHintsAndPictures()
    {
        auto form = makeForm();
        form->show();
        // Waiting for exposure lets the hover event reach a visible widget.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseMove(form->findChild<QWidget*>("Img_pd"));
        QCOMPARE(form->findChild<QLabel*>("lbl_hint")->text(), QStringLiteral("Spell initials and finals"));
        QCOMPARE(form->findChild<widgets::PictureBox*>("Img_pd")->picture(), QStringLiteral("16"));
    }

    void restoredWindowLayout()
    {
        auto form = makeForm();
        form->show(); // a hidden window is laid out when shown
        // Each value is its design position moved by the 216 by 109 shrink from 1016 x 709 to 800
        // x 600, as in the layout rule test: img_close 974 - 216 = 758, Notebook1 784 - 216 = 568,
        // img0 789 - 216 = 573, Img_sz 673 - 109 = 564.
        form->resize(800, 600);
        QCOMPARE(form->findChild<QWidget*>("img_close")->x(), 758);
        QCOMPARE(form->findChild<QWidget*>("Notebook1")->width(), 568);
        QCOMPARE(form->findChild<QWidget*>("img0")->width(), 573);
        QCOMPARE(form->findChild<QWidget*>("Img_sz")->y(), 564);
    }

    void maximiseAndRestore()
    {
        auto form = makeForm();
        // Maximised means filling the screen's available geometry, not its full geometry.
        form->showMaximisedWindow();
        app::WindowChrome& chrome = form->chrome();
        QVERIFY(chrome.isMaximised());
        QCOMPARE(form->geometry(), form->screen()->availableGeometry());
        // Double-clicking the top frame restores the window to 800 by 600, centred on the full
        // screen.
        QTest::mouseDClick(form->findChild<QWidget*>("Imgd11"), Qt::LeftButton);
        QVERIFY(!chrome.isMaximised());
        QCOMPARE(form->size(), QSize(800, 600));
        QCOMPARE(form->geometry().center(), form->screen()->geometry().center());
        // The restore button shows ZDH3 while restored and ZDH2 while maximised.
        QCOMPARE(form->findChild<widgets::PictureBox*>("img_zdh")->picture(), QStringLiteral("ZDH3"));
        QTest::mouseClick(form->findChild<QWidget*>("img_zdh"), Qt::LeftButton);
        QVERIFY(chrome.isMaximised());
        QCOMPARE(form->findChild<widgets::PictureBox*>("img_zdh")->picture(), QStringLiteral("ZDH2"));
    }

    void quitQuestion_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::newRow("No on an English system")
            << 1033 << int(platform::MessageBoxes::No) << "Are you sure you want to quit?";
        QTest::newRow("Yes on a Chinese system") << 2052 << int(platform::MessageBoxes::Yes) << "你确信要退出吗?";
    }
    void quitQuestion()
    {
        QFETCH(int, system);
        QFETCH(int, answer);
        QFETCH(QString, question);
        m_fakes->language.id = system;
        // The fake message box answers with this button without waiting.
        m_fakes->messages.answer = platform::MessageBoxes::Button(answer);
        auto form = makeForm();
        form->show();
        auto* close = form->findChild<widgets::PictureBox*>("img_close");
        // Pressing the close picture shows its pressed image; the question comes only on release.
        QTest::mousePress(close, Qt::LeftButton);
        QCOMPARE(close->picture(), QStringLiteral("gb2"));
        QTest::mouseRelease(close, Qt::LeftButton);
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QCOMPARE(m_fakes->messages.shown[0].text, question);
        QCOMPARE(m_fakes->messages.shown[0].caption, QStringLiteral("Question"));
        // The close picture returns to its normal image whatever the answer; only No keeps the
        // window open.
        QCOMPARE(close->picture(), QStringLiteral("gb1"));
        QCOMPARE(form->isVisible(), answer == platform::MessageBoxes::No);
    }

    void languageBoxStoresItsChoice()
    {
        auto form = makeForm();
        // Box index 3 is Japanese, and it is stored as code "1" both in the hidden yy field and
        // under [language] in option.ini.
        form->language().chooseFromBox(3);
        QCOMPARE(form->findChild<QLineEdit*>("yy")->text(), QStringLiteral("1"));
        QCOMPARE(settings().read("language", "language", {}), QStringLiteral("1"));
        QCOMPARE(form->findChild<QLabel*>("lbl_gj")->text(), QStringLiteral("上級"));
    }

    void languageChangeWithoutItsFileChangesNothing()
    {
        auto form = makeForm();
        // The file is removed after the window has started, so only the change fails.
        QFile::remove(m_dir->filePath("language/Japanese.ini"));
        QVERIFY_THROWS_EXCEPTION(core::Error, form->language().chooseFromBox(3));
        // yy keeps the value it held before the change, and option.ini is never created.
        QCOMPARE(form->findChild<QLineEdit*>("yy")->text(), QStringLiteral("3"));
        QVERIFY(!QFile::exists(m_dir->filePath("option.ini")));
    }

    void optionsDialogShowsTheStoredChoices_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("update");
        // With nothing stored the dialog shows English, the language the main window starts in.
        QTest::newRow("nothing stored") << QByteArray() << 2052 << "radio_option5"
                                        << "Option" << false;
        QTest::newRow("automatic on a Japanese system")
            << QByteArray("[language]\nlanguage=0\n") << 1041 << "radio_option2"
            << "设置" << false;
        QTest::newRow("traditional, checking")
            << QByteArray("[language]\nlanguage=4\n[start]\nupdate=1\n") << 1033 << "radio_option6"
            << "設置" << true;
        // An update value other than 1 leaves the box unchecked.
        QTest::newRow("unknown update value") << QByteArray("[start]\nupdate=2\n") << 1033 << "radio_option5"
                                              << "Option" << false;
    }
    void optionsDialogShowsTheStoredChoices()
    {
        QFETCH(QByteArray, options);
        QFETCH(int, system);
        QFETCH(QString, checked);
        QFETCH(QString, title);
        QFETCH(bool, update);
        // The nothing stored row writes no option.ini at all, not an empty one.
        if (!options.isEmpty())
            fixtures::writeFile(m_dir->path(), "option.ini", options);
        m_fakes->language.id = system;
        auto dialog = makeDialog();
        QVERIFY(dialog->findChild<QRadioButton*>(checked)->isChecked());
        QCOMPARE(dialog->findChild<QLabel*>("option_bt")->text(), title);
        QCOMPARE(dialog->findChild<QCheckBox*>("chk_update")->isChecked(), update);
        QVERIFY(m_fakes->messages.shown.isEmpty());
    }

    void optionsDialogReportsAnError()
    {
        // A language value that is not a number shows one error box, and the dialog falls back to
        // the automatic choice, radio_option2.
        fixtures::writeFile(m_dir->path(), "option.ini", "[language]\nlanguage=x\n");
        auto dialog = makeDialog();
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QCOMPARE(m_fakes->messages.shown[0].text, QStringLiteral("Has an error!"));
        QVERIFY(dialog->findChild<QRadioButton*>("radio_option2")->isChecked());
    }

    void optionsDialogOkStoresBothChoices()
    {
        fixtures::writeFile(m_dir->path(), "option.ini", "[start]\nupdate=1\n");
        QList<std::pair<language::Operation, QString>> applied;
        // The callback records each language change the dialog applies, so the test can count
        // them.
        app::OptionsDialog dialog(core::ProgramFolder(m_dir->path()), services(),
                                  [&](language::Operation operation, const QString& code) {
                                      applied.append({operation, code});
                                  });
        dialog.findChild<QCheckBox*>("chk_update")->setChecked(false);
        dialog.findChild<QRadioButton*>("radio_option4")->setChecked(true);
        // Writes update=0 and language=2, applies Simplified Chinese once and accepts the dialog.
        dialog.storeChoices();
        QCOMPARE(settings().read("start", "update", {}), QStringLiteral("0"));
        QCOMPARE(settings().read("language", "language", {}), QStringLiteral("2"));
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied[0].first, language::Operation::SimplifiedChinese);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void optionsDialogCancelStoresNothing()
    {
        auto dialog = makeDialog();
        dialog->findChild<QRadioButton*>("radio_option5")->setChecked(true);
        // Cancel writes nothing, so option.ini still does not exist.
        dialog->cancel();
        QVERIFY(!QFile::exists(m_dir->filePath("option.ini")));
    }

    void splashPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("position");
        // The numbers fit a centred 648 by 468 splash: (1024 - 648) / 2 = 188 and (768 - 468) / 2
        // = 150. At 1025 x 769 the halves 188.5 and 150.5 go to the even 188 and 150; at 1027 x
        // 771, 189.5 and 151.5 go to 190 and 152.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(188, 150);
        QTest::newRow("half rounds down to even") << QSize(1025, 769) << QPoint(188, 150);
        QTest::newRow("half rounds up to even") << QSize(1027, 771) << QPoint(190, 152);
    }
    void splashPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, position);
        QCOMPARE(app::splashPosition(screen), position);
    }

    // The help button and the hidden menu's help item show the same topic; a missing viewer is an error.
    void helpShowsTheWelcomeTopic()
    {
        auto form = makeForm();
        click(*form, "img_help");
        form->findChild<QAction*>("help")->trigger();
        // Both routes are expected to ask for the same help topic in the program folder.
        const QString topic = QDir::toNativeSeparators(m_dir->filePath("help.chm")) + "::/welcome.htm";
        QCOMPARE(m_fakes->help.shown, (QStringList{topic, topic}));
        m_fakes->help.unavailable = true;
        // With the viewer unavailable, the error is thrown to the caller, not shown in a box.
        QVERIFY_THROWS_EXCEPTION(core::Error, form->tools().showHelp());
    }

    void addressesGoToTheSystem_data()
    {
        // setting holds key=value under [server]; an empty setting leaves the built-in address in
        // use.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("address");
        QTest::newRow("web site") << "Img_zy"
                                  << ""
                                  << "https://lessons.pelorin.example";
        QTest::newRow("web site set") << "Img_zy"
                                      << "url=https://example.org/pelorin"
                                      << "https://example.org/pelorin";
        QTest::newRow("e-mail") << "Img_email"
                                << ""
                                << "mailto:support@pelorin.example";
        QTest::newRow("e-mail set") << "Img_email"
                                    << "email=me@example.org"
                                    << "mailto:me@example.org";
    }
    void addressesGoToTheSystem()
    {
        QFETCH(QString, button);
        QFETCH(QString, setting);
        QFETCH(QString, address);
        if (!setting.isEmpty())
            settings().write("server", setting.section('=', 0, 0), setting.section('=', 1));
        auto form = makeForm();
        click(*form, qPrintable(button));
        QCOMPARE(m_fakes->urls.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(m_fakes->messages.shown.isEmpty());
        // The fake URL opener reports failure from now on.
        m_fakes->urls.answer = false; // no browser or mail program: the address is shown to copy
        click(*form, qPrintable(button));
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QCOMPARE(m_fakes->messages.shown[0].text, address);
    }

    void updatePictureOpensIndependentDialogs()
    {
        auto form = makeForm();
        // Each click opens a new dialog instead of raising the first one.
        click(*form, "Img_sj");
        click(*form, "Img_sj");
        const QList<app::UpdateDialog*> dialogs = form->findChildren<app::UpdateDialog*>();
        QCOMPARE(dialogs.size(), 2);
        // Non-modal, so the window stays usable while a dialog is open.
        QVERIFY(dialogs[0]->isVisible() && !dialogs[0]->isModal());
    }

    void aboutShowsAModalSplash()
    {
        auto form = makeForm();
        click(*form, "Img_about");
        auto* about = form->findChild<app::SplashWindow*>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        // The about splash hides the version label that the start-up splash shows.
        QVERIFY(about->findChild<QLabel*>("ver")->isHidden());
        QPointer<app::SplashWindow> alive(about);
        QTest::mouseClick(about->findChild<QWidget*>("TntImage1"), Qt::LeftButton);
        // QTRY_VERIFY runs the event loop until the guarded pointer clears, so a deferred deletion
        // also passes.
        QTRY_VERIFY(!alive);
    }

    void splashClosesOnAClick()
    {
        // Built without a parent; the click must delete it for the guarded pointer to clear.
        auto* splash = new app::SplashWindow(core::ProgramFolder(m_dir->path()));
        QPointer<app::SplashWindow> alive(splash);
        splash->show();
        QCOMPARE(splash->findChild<QLabel*>("ver")->text(), QStringLiteral("4.42"));
        QTest::mouseClick(splash->findChild<QWidget*>("TntImage1"), Qt::LeftButton);
        QTRY_VERIFY(!alive);
    }

private:
    // Bundles the current fakes, so a window built after a test changes a fake sees that change.
    app::Services services() { return m_fakes->services(); }
    std::unique_ptr<app::MainWindow> makeForm()
    {
        return std::make_unique<app::MainWindow>(core::ProgramFolder(m_dir->path()), services());
    }
    std::unique_ptr<app::OptionsDialog> makeDialog()
    {
        // The language callback does nothing here; optionsDialogOkStoresBothChoices passes its own
        // to record calls.
        return std::make_unique<app::OptionsDialog>(core::ProgramFolder(m_dir->path()), services(),
                                                    [](language::Operation, const QString&) {});
    }
    // Reads and writes option.ini in the temporary folder, the file the window and the dialog
    // store into.
    core::IniFile settings() const { return core::IniFile(m_dir->filePath("option.ini")); }
    // uang and ueng were cut to "u…" in the finals grid: the delegate's own width for each cell's
    // text must fit its column.
    static void verifyCellsShowWholeNames(QTableWidget& grid)
    {
        // The style option is built from the grid's own state and font, so the delegate measures
        // text as the grid draws it.
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        option.font = grid.font();
        option.features = QStyleOptionViewItem::HasDisplay;
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int column = 0; column < grid.columnCount(); ++column) {
                const QModelIndex cell = grid.model()->index(row, column);
                // Empty cells are skipped, since they have no text to cut.
                if (cell.data().toString().isEmpty())
                    continue;
                option.text = cell.data().toString();
                QVERIFY2(grid.itemDelegate()->sizeHint(option, cell).width() <= grid.columnWidth(column),
                         qPrintable(option.text));
            }
        }
    }
    // Controls are found by object name; a wrong name gives a null widget to the click.
    static void click(app::MainWindow& form, const char* control)
    {
        QTest::mouseClick(form.findChild<QWidget*>(QString::fromLatin1(control)), Qt::LeftButton);
    }

    std::optional<QTemporaryDir> m_dir;
    // An optional, so init can build a fresh set for each test.
    std::optional<FakeServices> m_fakes;
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
