#include "dialoguepage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "dialoguefolders.h"
#include "platform/recording.h"
#include "sentenceview.h"
#include "shell/mainwindownames.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"
#include "widgets/tabstrip.h"
#include "widgets/taggedclicks.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace lessons {

using widgets::named;
using widgets::tagOf;

DialoguePage::DialoguePage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
                           platform::MessageBoxes& messages)
    : QObject(page)
    , m_folder(std::move(folder))
    , m_player(player)
    , m_messages(messages)
{
    m_category = named<QComboBox>("TntMllb", page, {12, 13, 151, 24});
    m_category->setFont(pageFont());
    m_category->addItems(dialogueCategories());
    connect(m_category, &QComboBox::activated, this, &DialoguePage::listCategory);

    m_dialogues = named<QListWidget>(names::dialogues::list, page, {12, 40, 150, 417});
    m_dialogues->setFont(pageFont());
    m_dialogues->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_dialogues, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            loadSelectedDialogue();
    });

    m_tabs = new widgets::TabStrip(page, "TntImage17", QStringLiteral("dialog"), {165, 6, 356, 61},
                                   {{"TntDialog1", {168, 8, 105, 55}}, {"TntDialog2", {279, 8, 110, 55}}});

    m_sentences = new SentenceView(names::dialogues::sentences, page, {171, 64, 414, 273});
    m_newWords = new SentenceView(names::dialogues::newWords, page, {171, 64, 241, 193});
    for (SentenceView* view : {m_sentences, m_newWords}) {
        view->setFrameShape(QFrame::NoFrame);
        view->setFont(pageFont());
    }
    m_tabs->setViews({m_sentences, m_newWords});
}

QString DialoguePage::dialogueFile(const QString& file) const
{
    const QListWidgetItem* dialogue = m_dialogues->currentItem();
    const QString d = dialogue ? dialogue->text() : QString();
    // An empty dialogue name leaves the category folder itself (empty path components are skipped).
    return m_folder.path(QString(u"data\\dialog\\" + m_category->currentText() + u'\\' + d + u'\\' + file));
}

void DialoguePage::showSentences()
{
    m_tabs->choose(0);
}

void DialoguePage::showNewWords()
{
    m_tabs->choose(1);
}

void DialoguePage::addDialogueFolders()
{
    m_dialogues->addItems(dialogueFolders(m_folder.path(QString(u"data\\dialog\\" + m_category->currentText()))));
}

void DialoguePage::enter()
{
    if (m_dialogues->count() > 0) {
        loadSelectedDialogue();
        return;
    }
    const QSignalBlocker quiet(m_dialogues); // filled, not chosen: nothing loads
    m_dialogues->clear();
    addDialogueFolders();
    QStringList names;
    for (int i = 0; i < m_dialogues->count(); ++i)
        names << m_dialogues->item(i)->text();
    sortByCharacterCodes(names);
    m_dialogues->clear();
    m_dialogues->addItems(names);
}

void DialoguePage::listCategory()
{
    {
        const QSignalBlocker quiet(m_dialogues);
        m_dialogues->clear();
        addDialogueFolders();
    }
    showFirstDialogue();
}

void DialoguePage::showFirstDialogue()
{
    if (m_dialogues->count() == 0)
        return; // a category without dialogues: nothing to select or load
    {
        const QSignalBlocker quiet(m_dialogues); // the dialogue is loaded once, below
        m_dialogues->setCurrentRow(0);
    }
    loadSelectedDialogue();
}

void DialoguePage::loadSelectedDialogue()
{
    m_sentences->clear();
    m_newWords->clear();
    m_lineLabels.clear();
    m_wordLabels.clear();
    const auto lines = [this](const QString& file) {
        return content::textLines(content::loadFile(dialogueFile(file)));
    };
    try {
        const auto playSentence = [this](const QWidget* control) { playSentenceOf(control); };
        m_lineLabels = m_sentences->addSentenceBlocks(lines(QStringLiteral("dialog.txt")), Viewer::Dialogue,
                                                      {playSentence, playSentence});
        m_sentences->fit();
        const auto playWord = [this](const QWidget* control) { playNewWordOf(control); };
        m_wordLabels =
            m_newWords->addNewWords(lines(QStringLiteral("newword.txt")), Viewer::Dialogue, {playWord, {}, playWord});
        m_newWords->fit();
    } catch (const core::Error&) {
        showFileMissing(m_messages);
    }
}

void DialoguePage::playSentenceOf(const QWidget* control)
{
    const int k = tagOf(control);
    if (QLabel* sentence = m_lineLabels.value(lineOfSpeaker(k)))
        markRed(sentence);
    platform::playRecording(m_player, dialogueFile(QString::number(k) + u".mp3"));
}

void DialoguePage::playNewWordOf(const QWidget* control)
{
    const int m = tagOf(control);
    if (QLabel* word = m_wordLabels.value(m - 1))
        markRed(word);
    platform::playRecording(m_player, dialogueFile(u"sc" + QString::number(m) + u".mp3"));
}

} // namespace lessons
