#include "readingpage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "readingcorner.h"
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
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"成语故事", "古诗欣赏", "笑话", "绕口令"};
    void (ReadingPage::*const handlers[])() = {&ReadingPage::button_kwyd1Click, &ReadingPage::button_kwyd2Click,
                                               &ReadingPage::button_kwyd3Click, &ReadingPage::button_kwyd4Click};
    QFont buttonFont(QStringLiteral("MS Song"));
    buttonFont.setPixelSize(16);
    for (int i = 0; i < 4; ++i) {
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
    TntListBox3 = list("TntListBox3", idiomTitles());
    TntListBox6 = list("TntListBox6", poemTitles());
    TntListBox6->hide();
    TntListBox5 = list("TntListBox5", jokeTitles());
    TntListBox5->hide();
    connect(TntListBox3, &QListWidget::currentRowChanged, this, &ReadingPage::TntListBox3Click);
    connect(TntListBox6, &QListWidget::currentRowChanged, this, &ReadingPage::TntListBox6Click);
    connect(TntListBox5, &QListWidget::currentRowChanged, this, &ReadingPage::TntListBox5Click);

    QFont textFont(QStringLiteral("MS Song"));
    textFont.setPixelSize(16);
    kwyd = named<QPlainTextEdit>("kwyd", page, {151, 50, 425, 394});
    kwyd->setReadOnly(true);
    kwyd->setFont(textFont);
    kwyd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mem_rkl = named<QPlainTextEdit>("mem_rkl", page, {16, 50, 591, 399});
    mem_rkl->setReadOnly(true);
    mem_rkl->setFont(textFont);
    mem_rkl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mem_rkl->setPlainText(tongueTwisters());
    mem_rkl->hide();

    press(0);
    try {
        const QSignalBlocker quiet(TntListBox3);
        TntListBox3->setCurrentRow(0);
        TntListBox3Click();
    } catch (const core::Error&) {
        // Without the story files the page opens with an empty text.
    }
}

void ReadingPage::press(int button)
{
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setStyleSheet(i == button ? QStringLiteral("color: red;") : QString());
    m_buttons[button]->setChecked(true);
}

void ReadingPage::showList(QListWidget* list)
{
    for (QListWidget* each : {TntListBox3, TntListBox6, TntListBox5})
        each->setVisible(each == list);
    const QSignalBlocker quiet(list); // the caller shows the first title once
    list->setCurrentRow(0);
}

void ReadingPage::button_kwyd1Click()
{
    mem_rkl->hide();
    press(0);
    showList(TntListBox3);
    TntListBox3Click();
}

void ReadingPage::button_kwyd2Click()
{
    mem_rkl->hide();
    press(1);
    txt_poems = content::loadFile(m_folder.path(u"data\\Poems\\poems.txt"));
    showList(TntListBox6);
    TntListBox6Click();
}

void ReadingPage::button_kwyd3Click()
{
    mem_rkl->hide();
    press(2);
    txt_jokes = content::loadFile(m_folder.path(u"data\\xiaohua\\joke.txt"));
    showList(TntListBox5);
    TntListBox5Click();
}

void ReadingPage::button_kwyd4Click()
{
    press(3);
    mem_rkl->show();
    mem_rkl->raise();
}

void ReadingPage::TntListBox3Click()
{
    const int i = TntListBox3->currentRow();
    if (i < 0)
        return;
    kwyd->setPlainText(content::loadFile(m_folder.path(QString(u"data\\cygs\\" + QString::number(i) + u".txt"))));
}

void ReadingPage::TntListBox6Click()
{
    if (const int i = TntListBox6->currentRow(); i >= 0)
        kwyd->setPlainText(poemText(txt_poems, i + 1));
}

void ReadingPage::TntListBox5Click()
{
    if (const int i = TntListBox5->currentRow(); i >= 0)
        kwyd->setPlainText(jokeText(txt_jokes, i));
}

} // namespace characters
