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
class TabStrip;
} // namespace widgets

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

    /// The page entry (design: img_lessonClick): reloads the selected lesson (see loadSelectedLesson()).
    void enter();
    /// Loads the selected lesson into the four views, keeping the visible one
    /// (design: Cmb_selectlessonChange). A missing or unreadable file ends the load with the box of
    /// showFileMissing(); what was built stays, and the background keeps its text when the load stopped
    /// before it. Throws core::Error when an animation view cannot be made, once the writing labels are
    /// in place.
    void loadSelectedLesson();
    /// Shows the text view (design: Img_kwClick).
    void showText();
    /// Shows the background (design: Img_bjClick).
    void showBackground();
    /// Shows the new words (design: Img_scClick).
    void showNewWords();
    /// Shows the characters to write (design: Img_writeClick).
    void showWriting();

    /// A line label of the text (design: ctlLabelClick): the title or a numbered sentence turns red and
    /// plays; a missing recording shows the box of showFileMissing() instead. Other lines do nothing.
    /// Throws core::Error when the recording is there but cannot be played.
    void playTextLine(QLabel* line);
    /// A speaker picture of the text (design: myImageClick): its line turns red and plays. Throws
    /// core::Error when the recording cannot be played.
    void playTextSpeaker(const widgets::PictureBox* speaker);
    /// A word label of the new words or a label of the writing view (design: scLabelClick): plays the
    /// new word of its tag when its text begins with a digit 1 to 9. Throws core::Error when the
    /// recording cannot be played.
    void playWordLabel(QLabel* label);
    /// The pinyin or the speaker picture of a new word (design: pyLabelClick, scImageClick): the word
    /// turns red and plays. Throws core::Error as above.
    void playNewWordOf(const QWidget* control);

private:
    /// Returns the number of the selected lesson, from 1, as it stands in file names.
    QString lessonNumber() const;
    /// Returns the native path of the file `<n><suffix>` of the selected lesson n.
    QString lessonFile(const QString& suffix) const;
    QStringList readLessonLines(const QString& suffix) const;
    void play(const QString& suffix);
    void playWord(int word);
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

    QComboBox* m_lessonChoice = nullptr;    ///< the lesson list (design: Cmb_selectlesson)
    widgets::TabStrip* m_tabs = nullptr;    ///< the strip of the four views (design: TntImage9)
    SentenceView* m_text = nullptr;         ///< the text view (design: TntScrollBox1)
    QPlainTextEdit* m_background = nullptr; ///< the background (design: Memo_bj)
    SentenceView* m_newWords = nullptr;     ///< the new-words view (design: ScrollBox_sc)
    SentenceView* m_writing = nullptr;      ///< the writing view (design: Tntbox_write)
};

} // namespace lessons
