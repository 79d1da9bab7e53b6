/*
 * Builds the reading-corner page, where four checkable buttons switch between idiom stories,
 * poems, jokes and tongue twisters. The first three share one place for their title list and one
 * text box: showList makes one list visible, and that list's current row picks the text. Idiom
 * stories each come from their own file, while poems and jokes are cut out of a whole file that is
 * loaded again each time their button is pressed. The tongue twisters have their own larger box,
 * which is raised over the lists and the text and hidden again by the other buttons.
 */
#include "readingpage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "readingcorner.h"
#include "shell/mainwindownames.h"
#include "widgets/named.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace characters {

using widgets::captioned;
using widgets::named;

ReadingPage::ReadingPage(QWidget* page, core::ProgramFolder folder)
    : QObject(page)
    , m_folder(std::move(folder))
{
    // The group is exclusive, so checking one button unchecks the others.
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"成语故事", "古诗欣赏", "笑话", "绕口令"};
    // handlers is indexed like captions, so button i runs handler i.
    void (ReadingPage::*const handlers[])() = {&ReadingPage::showIdiomStories, &ReadingPage::showPoems,
                                               &ReadingPage::showJokes, &ReadingPage::showTongueTwisters};
    QFont buttonFont(QStringLiteral("MS Song"));
    buttonFont.setPixelSize(16);
    for (int i = 0; i < 4; ++i) {
        // The buttons are 130 wide at 138-pixel steps, so their x is 16, 154, 292 and 430.
        auto* button = captioned<QToolButton>(qPrintable(QStringLiteral("button_kwyd%1").arg(i + 1)),
                                              QString::fromUtf8(captions[i]), page, {16 + 138 * i, 10, 130, 32});
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setFont(buttonFont);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, handlers[i]);
        m_buttons[i] = button;
    }

    QFont listFont(QStringLiteral("MS Song"));
    listFont.setPixelSize(15);
    // All three lists get the same rectangle, and only one of them is shown at a time.
    const auto list = [page, &listFont](const char* name, const QStringList& titles) {
        auto* created = named<QListWidget>(name, page, {16, 50, 127, 393});
        created->setFont(listFont);
        created->setCursor(Qt::PointingHandCursor);
        for (const QString& title : titles) {
            // Long titles do not fit the narrow list: the whole title shows on hover.
            auto* item = new QListWidgetItem(title, created);
            item->setToolTip(title);
        }
        return created;
    };
    m_idiomTitles = list(names::reading::idiomTitles, idiomTitles());
    m_poemTitles = list(names::reading::poemTitles, poemTitles());
    m_poemTitles->hide();
    m_jokeTitles = list(names::reading::jokeTitles, jokeTitles());
    m_jokeTitles->hide();
    connect(m_idiomTitles, &QListWidget::currentRowChanged, this, &ReadingPage::showIdiomStory);
    connect(m_poemTitles, &QListWidget::currentRowChanged, this, &ReadingPage::showPoem);
    connect(m_jokeTitles, &QListWidget::currentRowChanged, this, &ReadingPage::showJoke);

    QFont textFont(QStringLiteral("MS Song"));
    textFont.setPixelSize(16);
    m_text = named<QPlainTextEdit>(names::reading::text, page, {151, 50, 425, 394});
    m_text->setReadOnly(true);
    m_text->setFont(textFont);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The tongue-twister box covers both the list and the text areas; its text is set once, here.
    m_tongueTwisters = named<QPlainTextEdit>(names::reading::tongueTwisters, page, {16, 50, 591, 399});
    m_tongueTwisters->setReadOnly(true);
    m_tongueTwisters->setFont(textFont);
    m_tongueTwisters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tongueTwisters->setPlainText(tongueTwisters());
    m_tongueTwisters->hide();

    // The page opens on idiom stories at row 0. Signals are blocked while the row is set and the
    // story is loaded directly, so it loads only once.
    press(0);
    try {
        const QSignalBlocker quiet(m_idiomTitles);
        m_idiomTitles->setCurrentRow(0);
        showIdiomStory();
    } catch (const core::Error&) {
        // Without the story files the page opens with an empty text.
    }
}

void ReadingPage::press(int button)
{
    // Only the chosen button turns red, and the others lose any style. setChecked keeps the group
    // in step when the press comes from code.
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setStyleSheet(i == button ? QStringLiteral("color: red;") : QString());
    m_buttons[button]->setChecked(true);
}

void ReadingPage::showList(QListWidget* list)
{
    // Only the given list is visible; the other two are hidden.
    for (QListWidget* each : {m_idiomTitles, m_poemTitles, m_jokeTitles})
        each->setVisible(each == list);
    const QSignalBlocker quiet(list); // the caller shows the first title once
    list->setCurrentRow(0);
}

void ReadingPage::showIdiomStories()
{
    m_tongueTwisters->hide();
    press(0);
    showList(m_idiomTitles);
    showIdiomStory();
}

void ReadingPage::showPoems()
{
    m_tongueTwisters->hide();
    press(1);
    // The poems file is read again on each press, before showList, so showPoem cuts from the
    // current file.
    m_poems = content::loadFile(m_folder.path(u"data\\Poems\\poems.txt"));
    showList(m_poemTitles);
    showPoem();
}

void ReadingPage::showJokes()
{
    m_tongueTwisters->hide();
    press(2);
    m_jokes = content::loadFile(m_folder.path(u"data\\xiaohua\\joke.txt"));
    showList(m_jokeTitles);
    showJoke();
}

void ReadingPage::showTongueTwisters()
{
    press(3);
    // Raised so that it covers the lists and the text box, which stay as they were underneath.
    m_tongueTwisters->show();
    m_tongueTwisters->raise();
}

void ReadingPage::showIdiomStory()
{
    // currentRow is -1 when no row is current. Row i reads data\cygs\i.txt, e.g. row 0 reads
    // 0.txt.
    const int i = m_idiomTitles->currentRow();
    if (i < 0)
        return;
    const QString path = m_folder.path(QString(u"data\\cygs\\" + QString::number(i) + u".txt"));
    m_text->setPlainText(content::loadFile(path));
}

void ReadingPage::showPoem()
{
    // Rows count from 0 and poems from 1, so row 0 shows poem 1; jokes count from 0 and use the
    // row as it is.
    if (const int i = m_poemTitles->currentRow(); i >= 0)
        m_text->setPlainText(poemText(m_poems, i + 1));
}

void ReadingPage::showJoke()
{
    if (const int i = m_jokeTitles->currentRow(); i >= 0)
        m_text->setPlainText(jokeText(m_jokes, i));
}

} // namespace characters
