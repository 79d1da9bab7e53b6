#include "mainwindow.h"

#include "automation.h"
#include "content/settings.h"
#include "core/error.h"
#include "language/captions.h"
#include "language/languagefile.h"
#include "lessons/dialoguepage.h"
#include "lessons/lessonpage.h"
#include "characters/characterpage.h"
#include "characters/dictionarypage.h"
#include "characters/hskpage.h"
#include "characters/picturecardpage.h"
#include "characters/readingpage.h"
#include "characters/writingpage.h"
#include "pageset.h"
#include "pinyin/conversionpage.h"
#include "pinyin/exercisepage.h"
#include "pinyin/flashlesson.h"
#include "pinyin/soundpage.h"
#include "pinyin/spellingpage.h"
#include "platform/cueplayer.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "platform/systemlanguage.h"
#include "platform/urlopener.h"
#include "shell/hints.h"
#include "shell/layoutrule.h"
#include "shell/menucolumn.h"
#include "update/startupcheck.h"
#include "updatedialog.h"
#include "optionsdialog.h"
#include "splashwindow.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"
#include "shell/widgetboxes.h"
#include "windowchrome.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace app {

namespace {

template <typename Control>
Control* hidden(const char* name, QWidget* window)
{
    auto* control = widgets::named<Control>(name, window);
    control->hide();
    return control;
}

QLabel* hiddenLabel(const char* name, const QString& caption, QWidget* window)
{
    QLabel* label = hidden<QLabel>(name, window);
    label->setText(caption);
    return label;
}

} // namespace

MainWindow::MainWindow(core::ProgramFolder folder, Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_folder(std::move(folder))
    , m_services(services)
    , m_navigation([this] { return yy->text(); })
    , m_speaker(services.player, m_folder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(platform::ApplicationTitle));
    setFont(QFont(QStringLiteral("MS Sans Serif")));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(1016, 709);

    m_chrome = new WindowChrome(this, [this] { return askToQuit(); });
    m_pages = new PageSet(this);
    m_menu = new shell::MenuColumn(this, m_navigation);
    for (const auto& [kind, caption] : {std::pair{pinyin::SoundPage::Kind::Initials, "smxx"},
                                        std::pair{pinyin::SoundPage::Kind::Finals, "ymxx"}}) {
        QWidget* page = m_pages->page(QString::fromLatin1(caption));
        auto* sounds = new pinyin::SoundPage(kind, page, m_folder, m_services.player, m_services.messages);
        m_soundPages << sounds;
        auto* lesson = new pinyin::FlashLesson(
            kind == pinyin::SoundPage::Kind::Initials ? pinyin::FlashLesson::Kind::Initials
                                                      : pinyin::FlashLesson::Kind::Finals,
            sounds->lessonControls(), m_folder,
            {m_services.http, m_services.online, m_services.animations, m_services.messages});
        connect(sounds, &pinyin::SoundPage::lessonViewClosed, lesson, &pinyin::FlashLesson::close);
        connect(&m_navigation, &shell::Navigation::browsersCleared, lesson, [lesson, kind](bool shenmu, bool yunmu) {
            if (kind == pinyin::SoundPage::Kind::Initials ? shenmu : yunmu)
                lesson->close();
        });
    }
    m_exercises = new pinyin::ExercisePage(m_pages->page(QStringLiteral("pylx")), m_folder, m_speaker,
                                           m_services.messages);
    m_spelling = new pinyin::SpellingPage(m_pages->page(QStringLiteral("pd")), m_folder, m_services.player);
    new pinyin::ConversionPage(m_pages->page(QStringLiteral("pyzh")), m_texts.characterPinyin, m_services.messages,
                               m_services.fileDialogs);
    new characters::CharacterPage(m_pages->page(QStringLiteral("dzxx")), m_texts, m_folder, m_services.player);
    new characters::HskPage(m_pages->page(QStringLiteral("hsk")), m_texts.hskVocabulary, m_folder, m_services.player,
                            m_speaker);
    m_cards = new characters::PictureCardPage(m_pages->page(QStringLiteral("ktsz")), m_folder, m_speaker,
                                              [this] { m_navigation.entryClick(QStringLiteral("Img_ktsz")); });
    new characters::DictionaryPage(m_pages->page(QStringLiteral("zd")), m_texts.dictionaryText, m_services.messages);
    new characters::ReadingPage(m_pages->page(QStringLiteral("kyyd")), m_folder);
    m_lessons = new lessons::LessonPage(m_pages->page(QStringLiteral("kecheng")), m_folder, m_services.player,
                                        m_services.messages, m_services.animations);
    m_dialogues = new lessons::DialoguePage(m_pages->page(QStringLiteral("dh")), m_folder, m_services.player,
                                            m_services.messages);
    m_writing = new characters::WritingPage(m_pages->page(QStringLiteral("xxhz")), m_texts.soundNames, m_folder,
                                            m_services.animations, m_services.fileDialogs);

    yy = hidden<QLineEdit>("yy", this);
    hiddenLabel("pinyinv", QStringLiteral("ü"), this);
    hiddenLabel("u3", QStringLiteral("ǔ"), this);
    hiddenLabel("ue4", QStringLiteral("ūè"), this);
    hidden<QPlainTextEdit>("TntMemo13", this)->resize(766, 89);
    hidden<QListWidget>("hint_ch", this)->addItems(shell::simplifiedHints());
    hidden<QListWidget>("hint_eng", this)->addItems(shell::traditionalHints());
    hidden<QPlainTextEdit>("memlang", this);
    hidden<QPlainTextEdit>("langbak", this);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(582, 12, 113, 24);
    QFont boxFont(QStringLiteral("MS Song"));
    boxFont.setPixelSize(16);
    ComboBox1->setFont(boxFont);
    ComboBox1->addItems({QStringLiteral("English"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
                         QStringLiteral("日本語")});
    connect(ComboBox1, &QComboBox::activated, this, &MainWindow::TntComboBox2Change);

    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("TntPopupMenu1"));
    const std::pair<const char*, void (MainWindow::*)()> menuItems[] = {{"menu_23", &MainWindow::menu_23Click},
                                                                    {"menu_21", &MainWindow::menu_21Click},
                                                                    {"menu_22", &MainWindow::menu_22Click},
                                                                    {"menu_24", &MainWindow::menu_24Click},
                                                                    {"help", &MainWindow::helpClick}};
    for (const auto& [name, handler] : menuItems) {
        QAction* item = popup->addAction(QString::fromLatin1(name));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, handler);
    }

    connect(&m_navigation, &shell::Navigation::cue, this,
            [this](const QString& path) { m_services.cues.playCue(m_folder.path(path)); });
    connect(&m_navigation, &shell::Navigation::pageShown, m_pages, &PageSet::showPage);
    connect(&m_navigation, &shell::Navigation::moduleEntered, this, &MainWindow::enterModule);
    connect(&m_navigation, &shell::Navigation::levelEntered, this, &MainWindow::FormResize);
    connect(m_chrome, &WindowChrome::titleBarHovered, &m_navigation, &shell::Navigation::titleBarHover);
    connect(m_menu, &shell::MenuColumn::toolClicked, this, [this](const QString& button) {
        const std::pair<const char16_t*, void (MainWindow::*)()> tools[] = {
            {u"Img_sz", &MainWindow::Img_szClick},       {u"Img_zy", &MainWindow::Img_zyClick},
            {u"Img_email", &MainWindow::Img_emailClick}, {u"Img_about", &MainWindow::Img_aboutClick},
            {u"img_help", &MainWindow::img_helpClick},   {u"Img_sj", &MainWindow::Img_sjClick}};
        for (const auto& [name, handler] : tools) {
            if (button == name)
                (this->*handler)();
        }
    });
    widgets::onMouse(findChild<QWidget*>(QStringLiteral("Img21")), {.move = [this] { m_navigation.bottomBarHover(); }});

    FormCreate();
    FormResize();
    exposeObjectNames(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::showMaximisedWindow()
{
    show();
    m_chrome->maximise();
}

void MainWindow::FormCreate()
{
    try {
        const content::Settings options(m_folder);
        yy->setText(options.interfaceLanguage());
        m_menu->versionLabel()->setText(options.installedVersion());
        const language::StartupChoice choice
            = language::startupChoice(yy->text(), m_services.systemLanguage.defaultLanguageId());
        runLanguageOperation(choice.operation);
        {
            const QSignalBlocker quiet(ComboBox1);
            ComboBox1->setCurrentIndex(choice.comboIndex);
        }
        findChild<widgets::PictureBox*>(QStringLiteral("img_help"))->setPicture(QStringLiteral("help1"));
        m_pages->sizeBackgrounds(width() - 220);
        const QString u = findChild<QLabel*>(QStringLiteral("pinyinv"))->text();
        for (pinyin::SoundPage* sounds : std::as_const(m_soundPages))
            sounds->writeGrid(u);
        m_spelling->writeGrid();
        m_texts.load(m_folder, options.dataKeys());
        m_cards->fillAtStart(m_texts.cardCategories, m_texts.fruitCards);
        m_exercises->buildBoard();
        if (auto* syllables = findChild<QListWidget*>(QStringLiteral("TntListBox2")); syllables->count() > 0) {
            const QSignalBlocker quiet(syllables); // selected, not clicked: nothing plays at start
            syllables->setCurrentRow(0);
        }
    } catch (const core::Error& error) {
        m_services.messages.showError(error.text());
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void MainWindow::FormResize()
{
    shell::WidgetBoxes boxes(this);
    shell::layOut(boxes, size(), m_navigation.curLevel());
}

void MainWindow::ApplyLanguage(const QString& name)
{
    const language::LanguageFile file = language::LanguageFile::load(m_folder, name);
    findChild<QPlainTextEdit*>(QStringLiteral("memlang"))->setPlainText(file.text());
    language::applyCaptions(this, file);
}

void MainWindow::moveLanguageDependentFields(int pinyinRadioLeft, int hskLeft, int hskWidth)
{
    // These controls belong to the pinyin-conversion and HSK pages.
    if (auto* radio = findChild<QWidget*>(QStringLiteral("radio_pyzh1")))
        radio->move(pinyinRadioLeft, radio->y());
    for (const char* name : {"hsk_xh", "hsk_py", "hsk_cx", "hsk_english"}) {
        if (auto* field = findChild<QWidget*>(QString::fromLatin1(name)))
            field->setGeometry(hskLeft, field->y(), hskWidth, field->height());
    }
}

void MainWindow::menu_23Click()
{
    ApplyLanguage(QStringLiteral("english"));
    moveLanguageDependentFields(2, 128, 176);
    if (auto* lessons = findChild<QComboBox*>(QStringLiteral("TntComboBox1"))) {
        lessons->clear();
        for (int lesson = 1; lesson <= 10; ++lesson)
            lessons->addItem(QStringLiteral("Lesson %1").arg(lesson));
        lessons->setCurrentIndex(0);
    }
}

void MainWindow::menu_21Click()
{
    ApplyLanguage(QStringLiteral("Simplified Chinese"));
    moveLanguageDependentFields(24, 60, 245);
}

void MainWindow::menu_22Click()
{
    ApplyLanguage(QStringLiteral("Traditional Chinese"));
    moveLanguageDependentFields(24, 60, 245);
}

void MainWindow::menu_24Click()
{
    ApplyLanguage(QStringLiteral("Japanese"));
}

void MainWindow::runLanguageOperation(language::Operation operation)
{
    switch (operation) {
    case language::Operation::English:
        menu_23Click();
        break;
    case language::Operation::SimplifiedChinese:
        menu_21Click();
        break;
    case language::Operation::TraditionalChinese:
        menu_22Click();
        break;
    case language::Operation::Japanese:
        menu_24Click();
        break;
    case language::Operation::None:
        break;
    }
}

void MainWindow::TntComboBox2Change(int index)
{
    const language::ComboChoice choice = language::comboChoice(index);
    runLanguageOperation(choice.operation);
    yy->setText(choice.code);
    content::Settings(m_folder).setInterfaceLanguage(choice.code);
}

void MainWindow::Img_szClick()
{
    OptionsDialog dialog(m_folder, m_services, [this](language::Operation operation, const QString& code) {
        runLanguageOperation(operation);
        yy->setText(code);
    });
    dialog.exec();
}

void MainWindow::Img_sjClick()
{
    auto* dialog = new UpdateDialog(m_folder, m_services.http, m_services.online, m_services.messages,
                                   m_services.urls, m_services.systemLanguage, this);
    dialog->show();
}

void MainWindow::startUpdateCheck(std::function<void()> closeSplash)
{
    auto* check = new update::StartupUpdateCheck(m_folder, m_services.http, m_services.messages, m_services.urls, this);
    connect(check, &update::StartupUpdateCheck::ended, check, &QObject::deleteLater);
    check->start(m_menu->versionLabel()->text(), std::move(closeSplash));
}

void MainWindow::img_helpClick()
{
    m_services.help.showTopic(m_folder.path(u"help.chm"), QStringLiteral("welcome.htm"));
}

void MainWindow::helpClick()
{
    img_helpClick();
}

void MainWindow::Img_aboutClick()
{
    auto* about = new SplashWindow(m_folder, this); // closes itself on a click or after nine ticks
    about->setWindowModality(Qt::ApplicationModal);
    about->showFading();
}

void MainWindow::Img_zyClick()
{
    openAddress(content::Settings(m_folder).serverUrl());
}

void MainWindow::Img_emailClick()
{
    openAddress(QUrl(u"mailto:" + content::Settings(m_folder).email()));
}

void MainWindow::openAddress(const QUrl& url)
{
    platform::openOrShowAddress(m_services.urls, m_services.messages, url, QStringLiteral("info"));
}

void MainWindow::enterModule(const QString& control)
{
    if (control == u"Img_smxx") {
        if (auto* initials = findChild<QTableWidget*>(QStringLiteral("TntStringGrid1")))
            initials->setFocus();
    } else if (control == u"img_pylx") {
        m_exercises->enter();
    } else if (control == u"Img_xxhz") {
        m_writing->enter();
    } else if (control == u"img_lesson") {
        m_lessons->enter();
    } else if (control == u"TntImage4") {
        m_dialogues->enter();
    } else if (control == u"list_dh") {
        m_dialogues->showFirstDialogue();
    }
}

bool MainWindow::askToQuit()
{
    const int system = m_services.systemLanguage.defaultLanguageId();
    return m_services.messages.show(language::quitQuestion(system), QStringLiteral("Question"),
                                    platform::MessageBoxes::Icon::Question,
                                    platform::MessageBoxes::Yes | platform::MessageBoxes::No)
        == platform::MessageBoxes::Yes;
}

} // namespace app
