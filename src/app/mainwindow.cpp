#include "mainwindow.h"

#include "automation.h"
#include "content/settings.h"
#include "core/error.h"
#include "interfacelanguage.h"
#include "language/languagechoice.h"
#include "modulepages.h"
#include "pageset.h"
#include "platform/cueplayer.h"
#include "platform/messageboxes.h"
#include "platform/systemlanguage.h"
#include "shell/hints.h"
#include "shell/layoutrule.h"
#include "shell/mainwindownames.h"
#include "shell/menucolumn.h"
#include "shell/widgetboxes.h"
#include "toolactions.h"
#include "update/startupcheck.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"
#include "windowchrome.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

namespace app {

namespace {

// The hidden controls that hold fixed texts: the tone-marked letters the pages read and the hint
// tables.
template <typename Control> Control* hidden(const char* name, QWidget* window)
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
    , m_navigation([this] { return m_language->code(); })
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
    m_modules = new ModulePages(*m_pages, m_texts, m_folder, m_services, m_speaker, m_navigation);
    m_language = new InterfaceLanguage(this, m_folder, m_services.systemLanguage);
    m_tools = new ToolActions(this, m_folder, m_services, *m_language);

    hiddenLabel("pinyinv", QStringLiteral("ü"), this);
    hiddenLabel("u3", QStringLiteral("ǔ"), this);
    hiddenLabel("ue4", QStringLiteral("ūè"), this);
    hidden<QPlainTextEdit>("TntMemo13", this)->resize(766, 89);
    hidden<QListWidget>("hint_ch", this)->addItems(shell::simplifiedHints());
    hidden<QListWidget>("hint_eng", this)->addItems(shell::traditionalHints());

    QAction* help = m_language->popupMenu()->addAction(QStringLiteral("help"));
    help->setObjectName(QStringLiteral("help"));
    connect(help, &QAction::triggered, m_tools, &ToolActions::showHelp);

    connect(m_language, &InterfaceLanguage::applied, m_modules, &ModulePages::adaptToLanguage);
    connect(&m_navigation, &shell::Navigation::cue, this,
            [this](const QString& path) { m_services.cues.playCue(m_folder.path(path)); });
    connect(&m_navigation, &shell::Navigation::pageShown, m_pages, &PageSet::showPage);
    connect(&m_navigation, &shell::Navigation::moduleEntered, m_modules, &ModulePages::enter);
    connect(&m_navigation, &shell::Navigation::levelEntered, this, &MainWindow::layOut);
    connect(m_chrome, &WindowChrome::titleBarHovered, &m_navigation, &shell::Navigation::titleBarHover);
    connect(m_menu, &shell::MenuColumn::toolClicked, m_tools, &ToolActions::run);
    widgets::onMouse(findChild<QWidget*>(QString::fromLatin1(names::frame::bottomLeft)),
                     {.move = [this] { m_navigation.bottomBarHover(); }});

    startUp();
    layOut();
    exposeObjectNames(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::showMaximisedWindow()
{
    show();
    m_chrome->maximise();
}

void MainWindow::startUp()
{
    try {
        const content::Settings settings(m_folder);
        m_menu->versionLabel()->setText(settings.installedVersion());
        m_language->applyAtStart(settings.interfaceLanguage());
        findChild<widgets::PictureBox*>(QString::fromLatin1(names::tools::help))->setPicture(QStringLiteral("help1"));
        m_pages->sizeBackgrounds(width() - 220);
        m_modules->writeGrids(findChild<QLabel*>(QStringLiteral("pinyinv"))->text());
        m_texts.load(m_folder, settings.dataKeys());
        m_modules->fillAtStart();
    } catch (const core::Error& error) {
        m_services.messages.showError(error.text());
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::layOut()
{
    shell::WidgetBoxes boxes(this);
    shell::layOut(boxes, size(), m_navigation.curLevel());
}

void MainWindow::startUpdateCheck(std::function<void()> closeSplash)
{
    auto* check = new update::StartupUpdateCheck(m_folder, m_services.http, m_services.messages, m_services.urls, this);
    connect(check, &update::StartupUpdateCheck::ended, check, &QObject::deleteLater);
    check->start(m_menu->versionLabel()->text(), std::move(closeSplash));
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
