#pragma once

#include "core/programfolder.h"
#include "exerciseboard.h"

#include <QObject>

class QLabel;
class QListWidget;
class QToolButton;
class QWidget;

namespace platform {
class MessageBoxes;
}
namespace widgets {
class PictureBox;
}

namespace speech {
class PinyinSpeaker;
}

namespace pinyin {

/// The pinyin exercise page: three tabs (contrast, discrimination, polyphonic characters), each with
/// a list of exercises; choosing one fills the board, whose speakers read its words aloud.
class ExercisePage final : public QObject {
    Q_OBJECT

public:
    /// Creates the tabs and lists on `page`; the board waits for buildBoard().
    ExercisePage(QWidget* page, core::ProgramFolder folder, speech::PinyinSpeaker& speaker,
                 platform::MessageBoxes& messages);

    /// Generates the board on the page, as the main window's start-up asks: 28 word labels
    /// (design: lbl_lxhz), 28 pinyin labels (design: lbl_lxpy) and 14 speakers (design: img_lxsound).
    /// Until then exercises load without showing.
    void buildBoard();

    /// The module entry (design: img_pylxClick): loads the first contrast exercise.
    void enter();
    /// A tab button (design: btn_lx1Click to btn_lx3Click): switches to the tab `tab` (0 to 2) and
    /// loads its first exercise.
    void openTab(int tab);
    /// Loads the exercise chosen in the contrast or discrimination list of tab `tab` onto the board
    /// (design: TntListBox7Click, TntListBox9Click).
    void showExercise(int tab);
    /// Loads the character chosen in the polyphonic list onto the board (design: TntListBox10Click).
    /// Throws core::Error when its file has no line for it.
    void showPolyphonic();
    /// Speaker `k` of the board reads its words aloud (design: Image7Click to Image21Click).
    void speak(int k);

private:
    void showTab(int tab);
    bool loadLines(const QString& relativePath);
    void fill(const ExerciseBoard& board);
    void missingFile();

    QWidget* m_page;
    core::ProgramFolder m_folder;
    speech::PinyinSpeaker& m_speaker;
    platform::MessageBoxes& m_messages;
    QList<QToolButton*> m_tabs;
    QList<QListWidget*> m_lists;
    QStringList m_lines; ///< the lines of the exercise file last loaded (design: the hidden list TntListBox8)
    ExerciseBoard m_board;
    QList<QLabel*> m_wordLabels;                   ///< the board's words, by slot
    QList<QLabel*> m_pinyinLabels;                 ///< the board's pinyin, by slot
    QList<widgets::PictureBox*> m_speakerPictures; ///< the board's speakers
};

} // namespace pinyin
