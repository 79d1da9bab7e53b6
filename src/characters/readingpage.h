#pragma once

#include "core/programfolder.h"

#include <QObject>

class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace characters {

/// The reading corner: idiom stories, classical poems and jokes chosen from title lists, and the
/// tongue twisters as one text over them.
class ReadingPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`, showing the first idiom story when its file is there.
    ReadingPage(QWidget* page, core::ProgramFolder folder);

    /// Shows the idiom list and its first story. Throws core::Error when the story is missing.
    void button_kwyd1Click();
    /// Reads the poems file and shows the poem list and its first poem. Throws core::Error when the
    /// file is missing; the text shown stays.
    void button_kwyd2Click();
    /// Reads the jokes file and shows the joke list and its first joke. Throws core::Error when the
    /// file is missing; the text shown stays.
    void button_kwyd3Click();
    /// Shows the tongue twisters over the lists.
    void button_kwyd4Click();
    /// Shows the selected idiom story. Throws core::Error when its file is missing.
    void TntListBox3Click();
    void TntListBox6Click();
    void TntListBox5Click();

private:
    /// Puts `button` (0 to 3) down with red text, the others up with the normal colour.
    void press(int button);
    /// Shows `list` alone and selects its first title without showing it.
    void showList(QListWidget* list);

    core::ProgramFolder m_folder;
    QString txt_poems;
    QString txt_jokes;

    QToolButton* m_buttons[4] = {};
    QListWidget* TntListBox3 = nullptr;
    QListWidget* TntListBox6 = nullptr;
    QListWidget* TntListBox5 = nullptr;
    QPlainTextEdit* kwyd = nullptr;
    QPlainTextEdit* mem_rkl = nullptr;
};

} // namespace characters
