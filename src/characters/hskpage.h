#pragma once

#include "core/programfolder.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class MediaPlayer;
}
namespace pinyin {
class PinyinSpeaker;
}

namespace characters {

/// The HSK page: the numbered vocabulary one word at a time with its number, pinyin, part of speech
/// and English, stepped by hand or every two seconds, in order or at random, read aloud syllable by
/// syllable.
class HskPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`. `txt_cs` must outlive the page (it is loaded after the
    /// page is created).
    HskPage(QWidget* page, const QString& txt_cs, core::ProgramFolder folder, platform::MediaPlayer& player,
            pinyin::PinyinSpeaker& speaker);

    /// The number of the word shown (`hsk_pos`), 0 before the first step.
    int position() const { return hsk_pos; }

    void hsk_nextClick();
    /// Steps back. Throws core::Error when the first syllable's recording cannot be played.
    void hsk_preClick();
    /// A tick of the automatic step: the next step, unless syllables of the word are still to be read.
    void Timer5Timer();
    void radio_hsk1Click();
    void radio_hsk3Click();
    void radio_hsk4Click();
    void check_hsk2Click();
    void check_hsk3Click();
    void check_hsk4Click();
    void check_hsk5Click();

private:
    enum class Failure { Ignored, Reported };
    void step(int delta);
    void showWord(Failure failure);
    void showDetail(int index);

    /// A detail field with its caption and the tick box that shows them.
    struct Detail {
        QCheckBox* tick = nullptr;
        QLabel* label = nullptr;
        QWidget* field = nullptr;
    };

    const QString& m_txt_cs;
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    pinyin::PinyinSpeaker& m_speaker;
    int hsk_pos = 0;

    QPlainTextEdit* hsk_nr = nullptr;
    QLineEdit* hsk_xh = nullptr;
    QLineEdit* hsk_py = nullptr;
    QLineEdit* hsk_cx = nullptr;
    QPlainTextEdit* hsk_english = nullptr;
    QPushButton* hsk_pre = nullptr;
    QPushButton* hsk_next = nullptr;
    QRadioButton* radio_hsk2 = nullptr;
    QCheckBox* check_hsk1 = nullptr;
    QTimer* Timer5 = nullptr;
    Detail m_details[4];
};

} // namespace characters
