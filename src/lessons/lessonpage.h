#pragma once

#include "core/programfolder.h"
#include "sentenceblocks.h"

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace platform {
class AnimationViews;
class MediaPlayer;
class MessageBoxes;
} // namespace platform
namespace widgets {
class PictureBox;
}

namespace lessons {

class SentenceView;

/// The lesson viewer: one of 54 lessons at a time in four views switched by a tab strip: the text
/// (numbered sentences to hear), the background, the new words (to hear) and the characters to
/// write, each with its stroke animation.
class LessonPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`. Nothing is loaded until the page is entered.
    LessonPage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
               platform::MessageBoxes& messages, platform::AnimationViews& animations);

    /// The page entry: reloads the selected lesson (see Cmb_selectlessonChange).
    void img_lessonClick();
    /// Loads the selected lesson into the four views, keeping the visible one. A missing or
    /// unreadable file ends the load with the box of showFileMissing(); what was built stays, and the
    /// background keeps its text when the load stopped before it. Throws core::Error when an
    /// animation view cannot be made, once the writing labels are in place.
    void Cmb_selectlessonChange();
    void Img_kwClick();
    void Img_bjClick();
    void Img_scClick();
    void Img_writeClick();

    /// A line label of the text: the title or a numbered sentence turns red and plays; a missing
    /// recording shows the box of showFileMissing() instead. Other lines do nothing. Throws
    /// core::Error when the recording is there but cannot be played.
    void ctlLabelClick(QLabel* sender);
    /// A speaker picture of the text: its line turns red and plays. Throws core::Error when the
    /// recording cannot be played.
    void myImageClick(const widgets::PictureBox* sender);
    /// A word label of the new words or a label of the writing view: plays the new word of its tag
    /// when its text begins with a digit 1 to 9. Throws core::Error when the recording cannot be played.
    void scLabelClick(QLabel* sender);
    /// The pinyin of a new word: the word turns red and plays. Throws core::Error as above.
    void pyLabelClick(const QLabel* sender);
    /// The speaker picture of a new word: the word turns red and plays. Throws core::Error as above.
    void scImageClick(const widgets::PictureBox* sender);

private:
    /// Returns the number of the selected lesson, from 1, as it stands in file names.
    QString lessonNumber() const;
    /// Returns the native path of the file `<n><suffix>` of the selected lesson n.
    QString lessonFile(const QString& suffix) const;
    QStringList readLessonLines(const QString& suffix) const;
    void play(const QString& suffix);
    void playWord(int word);
    void showTab(int tab);
    void clearViews();
    void loadText();
    void loadNewWords();
    QList<WritingEntry> loadWritingLabels();
    void playWritingAnimations(const QList<WritingEntry>& entries);

    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    platform::MessageBoxes& m_messages;
    platform::AnimationViews& m_animations;
    /// The label of text line i (from 1) at index i − 1; of new word i at index i.
    QList<QLabel*> m_lineLabels;
    QList<QLabel*> m_wordLabels;

    QComboBox* Cmb_selectlesson = nullptr;
    widgets::PictureBox* TntImage9 = nullptr;
    SentenceView* TntScrollBox1 = nullptr;
    QPlainTextEdit* Memo_bj = nullptr;
    SentenceView* ScrollBox_sc = nullptr;
    SentenceView* Tntbox_write = nullptr;
};

} // namespace lessons
