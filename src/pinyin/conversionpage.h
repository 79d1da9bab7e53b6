#pragma once

#include "core/programfolder.h"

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
    /// Creates the controls on `page`. `txt_py` is the character-to-pinyin text, indexed at the
    /// first conversion (it is read at start, after the page exists).
    ConversionPage(QWidget* page, const QString& txt_py, platform::MessageBoxes& messages,
                   platform::FileDialogs& dialogs);
    ~ConversionPage() override;

    void button_pyzh1Click();
    void button_pyzh5Click();
    void button_pyzh2Click();
    void button_pyzh3Click();
    void button_pyzh4Click();
    void TntRadioButton1Click();
    void TntRadioButton2Click();

    /// Returns whether a conversion is running.
    bool isConverting() const { return m_converting; }

signals:
    /// A conversion ended (finished or cancelled) and its result is shown.
    void conversionEnded();

private:
    void convertSlice();
    void endConversion();

    const QString& m_txt_py;
    platform::MessageBoxes& m_messages;
    platform::FileDialogs& m_dialogs;
    std::unique_ptr<PinyinTable> m_table;

    QPushButton* button_pyzh1 = nullptr;
    QPushButton* button_pyzh5 = nullptr;
    QPlainTextEdit* TntMemo9 = nullptr;
    QPlainTextEdit* TntMemo10 = nullptr;
    QRadioButton* radio_pyzh1 = nullptr;
    QProgressBar* TntProgressBar1 = nullptr;

    bool m_converting = false;
    bool ConversionCancelled = false;
    qsizetype m_length = 0;   ///< N: the source length when the conversion started
    qsizetype m_position = 0; ///< characters converted so far
    QString m_output;
};

} // namespace pinyin
