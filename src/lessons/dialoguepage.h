#pragma once

#include "core/programfolder.h"

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace platform {
class MediaPlayer;
class MessageBoxes;
} // namespace platform
namespace widgets {
class TabStrip;
}

namespace lessons {

class SentenceView;

/// The everyday dialogues: short dialogues in eight categories, each a folder of files. A list
/// shows the dialogues of the chosen category; two views switched by a tab strip show the chosen
/// dialogue's numbered sentences and its new words, all to hear.
class DialoguePage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`; the list stays empty until the page is entered.
    DialoguePage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
                 platform::MessageBoxes& messages);

    /// The page entry (design: TntImage4Click): reloads the selected dialogue; on the first visit (an
    /// empty list) lists the category's dialogues by character codes instead, selecting and loading
    /// nothing.
    void enter();
    /// Lists the dialogues of the chosen category and loads the first (design: TntMllbChange). A
    /// category without dialogues leaves the list empty and loads nothing.
    void listCategory();
    /// Selects and loads the first dialogue of the list, as entering the advanced level does; an
    /// empty list loads nothing.
    void showFirstDialogue();
    /// Loads the selected dialogue into both views (design: list_dhClick); with none selected, the
    /// files are looked for in the category folder. A missing or unreadable file ends the load with
    /// the box of showFileMissing(); what was built stays.
    void loadSelectedDialogue();
    /// Shows the dialogue's sentences (design: TntDialog1Click).
    void showSentences();
    /// Shows the dialogue's new words (design: TntDialog2Click).
    void showNewWords();
    /// A numbered sentence or its speaker picture (design: dhImageClick): the sentence turns red and
    /// plays. Throws core::Error when the recording cannot be played.
    void playSentenceOf(const QWidget* control);
    /// The Chinese label of a new word or its speaker picture (design: dhscImageClick): the word turns
    /// red and plays. Throws core::Error when the recording cannot be played.
    void playNewWordOf(const QWidget* control);

private:
    /// Returns the native path of `file` in the selected dialogue's folder.
    QString dialogueFile(const QString& file) const;
    /// Adds the names of the selected category's dialogue folders to the list, in its alphabetical,
    /// case-insensitive order (design: ListDialogFolders).
    void addDialogueFolders();

    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    platform::MessageBoxes& m_messages;
    /// The label of text line i (from 1) at index i − 1; of new word m (from 1) at index m − 1.
    QList<QLabel*> m_lineLabels;
    QList<QLabel*> m_wordLabels;

    QComboBox* m_category = nullptr;     ///< the category list (design: TntMllb)
    QListWidget* m_dialogues = nullptr;  ///< the category's dialogues (design: list_dh)
    widgets::TabStrip* m_tabs = nullptr; ///< the strip of the two views (design: TntImage17)
    SentenceView* m_sentences = nullptr; ///< the dialogue's sentences (design: dh_nr)
    SentenceView* m_newWords = nullptr;  ///< the dialogue's new words (design: dh_sc)
};

} // namespace lessons
