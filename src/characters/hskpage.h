#pragma once

#include "core/programfolder.h"
#include "language/languagechoice.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform {
class MediaPlayer;
}
namespace speech {
class PinyinSpeaker;
}

namespace characters {

class StudyControls;

/// The HSK page: the numbered vocabulary one word at a time with its number, pinyin, part of speech
/// and English, stepped by hand or every two seconds, in order or at random, read aloud syllable by
/// syllable.
class HskPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`. `vocabulary` must outlive the page (it is loaded after
    /// the page is created).
    HskPage(QWidget* page, const QString& vocabulary, core::ProgramFolder folder, platform::MediaPlayer& player,
            speech::PinyinSpeaker& speaker);

    /// Returns the number of the word shown, 0 before the first step.
    int position() const { return m_position; }

    /// Shows the next word and reads its first syllable (design: hsk_nextClick). A missing recording
    /// is passed over silently.
    void showNext();
    /// Shows the previous word and reads its first syllable (design: hsk_preClick). Throws core::Error
    /// when the first syllable's recording cannot be played.
    void showPrevious();
    /// The automatic step: the next word, unless syllables of the word are still to be read
    /// (design: Timer5Timer).
    void automaticStep();
    /// Starts the in-order study again from word 1: the next step shows word 2 (design: radio_hsk1Click).
    void restartInOrder();

public slots:
    /// Places the detail fields for the captions of `language`: English captions are wider, Japanese
    /// ones keep the fields where they are.
    void adaptToLanguage(language::Operation language);

private:
    enum class Failure { Ignored, Reported };
    void step(int delta);
    void showWord(Failure failure);
    /// Shows or hides detail `index`'s caption and field as its tick box says
    /// (design: check_hsk2Click to check_hsk5Click).
    void updateDetailVisibility(int index);

    /// A detail field with its caption and the tick box that shows them.
    struct Detail {
        QCheckBox* tick = nullptr;
        QLabel* label = nullptr;
        QWidget* field = nullptr;
    };

    const QString& m_vocabulary;
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    speech::PinyinSpeaker& m_speaker;
    int m_position = 0; ///< (design: hsk_pos)

    QPlainTextEdit* m_word = nullptr;    ///< (design: hsk_nr)
    QLineEdit* m_number = nullptr;       ///< (design: hsk_xh)
    QLineEdit* m_pinyin = nullptr;       ///< (design: hsk_py)
    QLineEdit* m_partOfSpeech = nullptr; ///< (design: hsk_cx)
    QPlainTextEdit* m_english = nullptr; ///< (design: hsk_english)
    Detail m_details[4];                 ///< number, pinyin, part of speech, English
    StudyControls* m_study = nullptr;    ///< the steps, order, mode and read-aloud controls with the timer
};

} // namespace characters
