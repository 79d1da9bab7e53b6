#pragma once

#include "characterstudy.h"
#include "core/programfolder.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace content {
struct DataTexts;
}
namespace platform {
class MediaPlayer;
}

namespace characters {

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

    /// The character position shown (`dzxx_pos`).
    int position() const { return dzxx_pos; }

    void dzxx_nextClick();
    void dzxx_preClick();
    /// A tick of the automatic step: the next step; at the last character automatic study ends.
    void Timer4Timer();
    void radio_dzxx3Click();
    void radio_dzxx4Click();
    void check_dzxx1Click();
    /// Saves the bookmark. Throws core::Error when option.ini cannot be written.
    void button_dzxx1Click();
    /// Opens the bookmark and steps to it. Throws core::Error when the stored value is not a number.
    void button_dzxx2Click();

private:
    void show(const CharacterDetails& details);

    const content::DataTexts& m_texts;
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    int dzxx_pos = 1;

    QLabel* lbl_hz = nullptr;
    QLabel* lbl_py = nullptr;
    QLineEdit* xx_py = nullptr;
    QLineEdit* xx_bs = nullptr;
    QLineEdit* xx_bh = nullptr;
    QLineEdit* xx_jg = nullptr;
    QLineEdit* xx_yy = nullptr;
    QPlainTextEdit* xx_zc = nullptr;
    QPushButton* dzxx_pre = nullptr;
    QPushButton* dzxx_next = nullptr;
    QRadioButton* radio_dzxx2 = nullptr;
    QRadioButton* radio_dzxx3 = nullptr;
    QCheckBox* check_dzxx1 = nullptr;
    QCheckBox* check_dzxx2 = nullptr;
    QTimer* Timer4 = nullptr;
};

} // namespace characters
