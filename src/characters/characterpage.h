#pragma once

#include "characterstudy.h"
#include "core/programfolder.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace content {
struct DataTexts;
}
namespace platform {
class MediaPlayer;
}

namespace characters {

class StudyControls;

/// The single-character page: one character of the common list at a time with its readings,
/// radical, strokes, structure, English and words; stepped by hand or every two seconds, in order or
/// at random, read aloud; one bookmark kept in option.ini.
class CharacterPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`. `texts` must outlive the page (they are loaded after it
    /// is created).
    CharacterPage(QWidget* page, const content::DataTexts& texts, core::ProgramFolder folder,
                  platform::MediaPlayer& player);

    /// Returns the character position shown.
    int position() const { return m_position; }

    /// Shows the next character, in order or at random, and reads it aloud (design: dzxx_nextClick).
    void showNext();
    /// Shows the previous character, in order or at random, and reads it aloud (design: dzxx_preClick).
    void showPrevious();
    /// The automatic step: the next character; at the last one automatic study ends
    /// (design: Timer4Timer).
    void automaticStep();
    /// Shows or hides the pinyin above the character as its tick box says (design: check_dzxx1Click).
    void updatePinyinVisibility();
    /// Saves the bookmark (design: button_dzxx1Click). Throws core::Error when option.ini cannot be
    /// written.
    void saveBookmark();
    /// Opens the bookmark and steps to it (design: button_dzxx2Click). Throws core::Error when the
    /// stored value is not a number.
    void openBookmark();

private:
    void show(const CharacterDetails& details);

    const content::DataTexts& m_texts;
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    int m_position = 1; ///< the character's position in the list, 2k − 1 for character k (design: dzxx_pos)

    QLabel* m_character = nullptr;     ///< the character, large (design: lbl_hz)
    QLabel* m_pinyin = nullptr;        ///< its main reading, above it (design: lbl_py)
    QLineEdit* m_readings = nullptr;   ///< all its readings (design: xx_py)
    QLineEdit* m_radical = nullptr;    ///< (design: xx_bs)
    QLineEdit* m_strokes = nullptr;    ///< (design: xx_bh)
    QLineEdit* m_structure = nullptr;  ///< (design: xx_jg)
    QLineEdit* m_english = nullptr;    ///< (design: xx_yy)
    QPlainTextEdit* m_words = nullptr; ///< words formed with it (design: xx_zc)
    QCheckBox* m_showPinyin = nullptr; ///< (design: check_dzxx1)
    StudyControls* m_study = nullptr;  ///< the steps, order, mode and read-aloud controls with the timer
};

} // namespace characters
