#include "dialoguepage.h"

#include "content/recording.h"
#include "content/textloader.h"
#include "core/error.h"
#include "dialoguefolders.h"
#include "sentenceview.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace lessons {

using widgets::named;

DialoguePage::DialoguePage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
                           platform::MessageBoxes& messages)
    : QObject(page)
    , m_folder(std::move(folder))
    , m_player(player)
    , m_messages(messages)
{
    TntMllb = named<QComboBox>("TntMllb", page, {12, 13, 151, 24});
    TntMllb->setFont(pageFont());
    TntMllb->addItems(dialogueCategories());
    connect(TntMllb, &QComboBox::activated, this, &DialoguePage::TntMllbChange);

    list_dh = named<QListWidget>("list_dh", page, {12, 40, 150, 417});
    list_dh->setFont(pageFont());
    list_dh->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_dh, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            list_dhClick();
    });

    TntImage17 = new widgets::PictureBox(QStringLiteral("TntImage17"), QStringLiteral("dialog1"), page);
    TntImage17->setGeometry(165, 6, 356, 61);
    auto* dialogueTab = new widgets::PictureBox(QStringLiteral("TntDialog1"), QString(), page);
    dialogueTab->setGeometry(168, 8, 105, 55);
    onClick(dialogueTab, [this] { TntDialog1Click(); });
    auto* wordsTab = new widgets::PictureBox(QStringLiteral("TntDialog2"), QString(), page);
    wordsTab->setGeometry(279, 8, 110, 55);
    onClick(wordsTab, [this] { TntDialog2Click(); });

    dh_nr = new SentenceView("dh_nr", page, {171, 64, 414, 273});
    dh_sc = new SentenceView("dh_sc", page, {171, 64, 241, 193});
    for (SentenceView* view : {dh_nr, dh_sc}) {
        view->setFrameShape(QFrame::NoFrame);
        view->setFont(pageFont());
    }
    dh_sc->hide();
}

QString DialoguePage::dialogueFile(const QString& file) const
{
    const QListWidgetItem* dialogue = list_dh->currentItem();
    const QString d = dialogue ? dialogue->text() : QString();
    // An empty dialogue name leaves the category folder itself (empty path components are skipped).
    return m_folder.path(QString(u"data\\dialog\\" + TntMllb->currentText() + u'\\' + d + u'\\' + file));
}

void DialoguePage::showTab(int tab)
{
    TntImage17->setPicture(u"dialog" + QString::number(tab + 1));
    dh_nr->setVisible(tab == 0);
    dh_sc->setVisible(tab == 1);
}

void DialoguePage::TntDialog1Click()
{
    showTab(0);
}

void DialoguePage::TntDialog2Click()
{
    showTab(1);
}

void DialoguePage::ListDialogFolders()
{
    list_dh->addItems(dialogueFolders(m_folder.path(QString(u"data\\dialog\\" + TntMllb->currentText()))));
}

void DialoguePage::TntImage4Click()
{
    if (list_dh->count() > 0) {
        list_dhClick();
        return;
    }
    const QSignalBlocker quiet(list_dh); // filled, not chosen: nothing loads
    list_dh->clear();
    ListDialogFolders();
    QStringList names;
    for (int i = 0; i < list_dh->count(); ++i)
        names << list_dh->item(i)->text();
    sortByCharacterCodes(names);
    list_dh->clear();
    list_dh->addItems(names);
}

void DialoguePage::TntMllbChange()
{
    {
        const QSignalBlocker quiet(list_dh);
        list_dh->clear();
        ListDialogFolders();
    }
    showFirstDialogue();
}

void DialoguePage::showFirstDialogue()
{
    if (list_dh->count() == 0)
        return; // a category without dialogues: nothing to select or load
    {
        const QSignalBlocker quiet(list_dh); // the dialogue is loaded once, below
        list_dh->setCurrentRow(0);
    }
    list_dhClick();
}

void DialoguePage::list_dhClick()
{
    dh_nr->clear();
    dh_sc->clear();
    m_lineLabels.clear();
    m_wordLabels.clear();
    try {
        const QStringList lines =
            content::textLines(content::loadFile(dialogueFile(QStringLiteral("dialog.txt"))));
        const auto play = [this](QWidget* control) { dhImageClick(control); };
        m_lineLabels = dh_nr->addSentenceBlocks(lines, Viewer::Dialogue, {play, play});
        dh_nr->fit();
        loadNewWords();
    } catch (const core::Error&) {
        showFileMissing(m_messages);
    }
}

void DialoguePage::loadNewWords()
{
    const QStringList lines =
        content::textLines(content::loadFile(dialogueFile(QStringLiteral("newword.txt"))));
    QFont chineseFont = dh_sc->font();
    chineseFont.setFamily(QStringLiteral("Ms song"));
    QFont latinFont = dh_sc->font();
    latinFont.setFamily(QStringLiteral("Times New Roman"));
    for (int i = 0; i < lines.size(); ++i) {
        const DialogueWord word = dialogueWord(lines[i]);
        const int y = dialogueWordTop(i);
        const int m = i + 1;
        QLabel* chinese = dh_sc->addLabel(u"中文:   " + word.word, chineseFont, {10, y}, m);
        onClick(chinese, [this, chinese] { dhscImageClick(chinese); });
        m_wordLabels.append(chinese);
        dh_sc->addLabel(u"PinYin:   " + word.pinyin, latinFont, {10, y - 20}, m);
        dh_sc->addLabel(u"English:   " + word.english, latinFont, {10, y + 15}, m);
        widgets::PictureBox* speaker = dh_sc->addSpeaker({chinese->width() + 30, y - 3}, m);
        onClick(speaker, [this, speaker] { dhscImageClick(speaker); });
    }
    dh_sc->fit();
}

void DialoguePage::dhImageClick(const QWidget* sender)
{
    const int k = tagOf(sender);
    if (QLabel* sentence = m_lineLabels.value(lineOfSpeaker(k)))
        markRed(sentence);
    content::playRecording(m_player, dialogueFile(QString::number(k) + u".mp3"));
}

void DialoguePage::dhscImageClick(const QWidget* sender)
{
    const int m = tagOf(sender);
    if (QLabel* word = m_wordLabels.value(m - 1))
        markRed(word);
    content::playRecording(m_player, dialogueFile(u"sc" + QString::number(m) + u".mp3"));
}

} // namespace lessons
