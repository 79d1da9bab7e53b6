#pragma once

#include <QObject>

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace platform {
class MessageBoxes;
}

namespace characters {

/// The dictionary page: looks up the typed word, shows the pinyin and English of the first line
/// that begins with it, and lists, numbered, the lines that begin with its first character.
class DictionaryPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`. `txt_dictjm` must outlive the page (it is loaded after
    /// the page is created).
    DictionaryPage(QWidget* page, const QString& txt_dictjm, platform::MessageBoxes& messages);

    void searchClick();
    /// Copies the selected row's word, pinyin and English into the fields at the top.
    void TntListView1SelectItem();

private:
    const QString& m_txt_dictjm;
    platform::MessageBoxes& m_messages;

    QLineEdit* chineseword = nullptr;
    QLineEdit* TntEdit3 = nullptr;
    QPlainTextEdit* TntMemo5 = nullptr;
    QTableWidget* TntListView1 = nullptr;
};

} // namespace characters
