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
class PictureBox;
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

    /// The page entry: reloads the selected dialogue; on the first visit (an empty list) lists the
    /// category's dialogues by character codes instead, selecting and loading nothing.
    void TntImage4Click();
    /// Lists the dialogues of the chosen category and loads the first. A category without dialogues
    /// leaves the list empty and loads nothing.
    void TntMllbChange();
    /// Selects and loads the first dialogue of the list, as entering the advanced level does; an
    /// empty list loads nothing.
    void showFirstDialogue();
    /// Loads the selected dialogue into both views (with none selected, the files are looked for in
    /// the category folder). A missing or unreadable file ends the load with the box of
    /// showFileMissing(); what was built stays.
    void list_dhClick();
    void TntDialog1Click();
    void TntDialog2Click();
    /// A numbered sentence or its speaker picture: the sentence turns red and plays. Throws
    /// core::Error when the recording cannot be played.
    void dhImageClick(const QWidget* sender);
    /// The Chinese label of a new word or its speaker picture: the word turns red and plays. Throws
    /// core::Error when the recording cannot be played.
    void dhscImageClick(const QWidget* sender);
    /// Adds the names of the selected category's dialogue folders to the list, in its alphabetical,
    /// case-insensitive order.
    void ListDialogFolders();

private:
    /// Returns the native path of `file` in the selected dialogue's folder.
    QString dialogueFile(const QString& file) const;
    void showTab(int tab);
    void loadNewWords();

    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    platform::MessageBoxes& m_messages;
    /// The label of text line i (from 1) at index i − 1; of new word m (from 1) at index m − 1.
    QList<QLabel*> m_lineLabels;
    QList<QLabel*> m_wordLabels;

    QComboBox* TntMllb = nullptr;
    QListWidget* list_dh = nullptr;
    widgets::PictureBox* TntImage17 = nullptr;
    SentenceView* dh_nr = nullptr;
    SentenceView* dh_sc = nullptr;
};

} // namespace lessons
