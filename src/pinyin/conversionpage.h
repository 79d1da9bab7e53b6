#pragma once

#include "core/programfolder.h"
#include "language/languagechoice.h"

#include <QObject>
#include <QString>

#include <memory>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class FileDialogs;
class MessageBoxes;
} // namespace platform

namespace pinyin {

class PinyinTable;

/// The pinyin-conversion page: Chinese text typed or opened in the upper box becomes pinyin (alone
/// or after each character) in the lower box, which can be saved. A conversion runs in slices with
/// the event loop between them, so the window stays responsive, the progress bar moves and Cancel
/// answers at once.
class ConversionPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the controls on `page`. `characterPinyin` is the character-to-pinyin text, indexed at
    /// the first conversion (it is read at start, after the page exists).
    ConversionPage(QWidget* page, const QString& characterPinyin, platform::MessageBoxes& messages,
                   platform::FileDialogs& dialogs);
    ~ConversionPage() override;

    /// Starts converting the upper box into the lower one (design: button_pyzh1Click).
    void convert();
    /// Cancels the conversion; what is converted so far is shown (design: button_pyzh5Click).
    void cancel();
    /// Empties both boxes (design: button_pyzh2Click).
    void clearBoth();
    /// Reads a file the learner picks into the upper box; reports one that cannot be read
    /// (design: button_pyzh3Click).
    void openSource();
    /// Saves the lower box with CR LF line ends to a file the learner picks; reports one that cannot
    /// be written (design: button_pyzh4Click).
    void saveResult();
    /// Shows the result in 14-point Times New Roman (design: TntRadioButton1Click).
    void useEnglishFont();
    /// Shows the result in 12-point Ms Song (design: TntRadioButton2Click).
    void useChineseFont();

    /// Returns whether a conversion is running.
    bool isConverting() const { return m_converting; }

public slots:
    /// Moves the pinyin-only choice to where the captions of `language` fit: left 2 for English, 24
    /// for Simplified and Traditional Chinese; Japanese and None leave it.
    void adaptToLanguage(language::Operation language);

signals:
    /// A conversion ended (finished or cancelled) and its result is shown.
    void conversionEnded();

private:
    void convertSlice();
    void endConversion();

    const QString& m_characterPinyin; ///< (design: txt_py)
    platform::MessageBoxes& m_messages;
    platform::FileDialogs& m_dialogs;
    std::unique_ptr<PinyinTable> m_table;

    QPushButton* m_convertButton = nullptr; ///< (design: button_pyzh1)
    QPushButton* m_cancelButton = nullptr;  ///< shown in its place while converting (design: button_pyzh5)
    QPlainTextEdit* m_source = nullptr;     ///< the Chinese text (design: TntMemo9)
    QPlainTextEdit* m_result = nullptr;     ///< the pinyin (design: TntMemo10)
    QRadioButton* m_pinyinOnly = nullptr;   ///< pinyin alone rather than after each character (design: radio_pyzh1)
    QProgressBar* m_progress = nullptr;     ///< (design: TntProgressBar1)

    bool m_converting = false;
    bool m_cancelled = false; ///< (design: ConversionCancelled)
    qsizetype m_length = 0;   ///< N: the source length when the conversion started
    qsizetype m_position = 0; ///< characters converted so far
    QString m_output;
};

} // namespace pinyin
