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
    /// Creates the page's controls on `page`. `dictionary` (the Chinese-English dictionary text)
    /// must outlive the page (it is loaded after the page is created).
    DictionaryPage(QWidget* page, const QString& dictionary, platform::MessageBoxes& messages);

    /// Looks up the word typed and lists the lines that begin with its first character
    /// (design: searchClick). An empty input asks for a word instead.
    void findWord();
    /// Copies the selected row's word, pinyin and English into the fields at the top
    /// (design: TntListView1SelectItem).
    void copySelectedRow();

private:
    const QString& m_dictionary;
    platform::MessageBoxes& m_messages;

    QLineEdit* m_input = nullptr;        ///< the word to look up (design: chineseword)
    QLineEdit* m_pinyin = nullptr;       ///< (design: TntEdit3)
    QPlainTextEdit* m_english = nullptr; ///< (design: TntMemo5)
    QTableWidget* m_rows = nullptr;      ///< the numbered lines found (design: TntListView1)
};

} // namespace characters
