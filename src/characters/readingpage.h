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

    /// Shows the idiom list and its first story (design: button_kwyd1Click). Throws core::Error when
    /// the story is missing.
    void showIdiomStories();
    /// Reads the poems file and shows the poem list and its first poem (design: button_kwyd2Click).
    /// Throws core::Error when the file is missing; the text shown stays.
    void showPoems();
    /// Reads the jokes file and shows the joke list and its first joke (design: button_kwyd3Click).
    /// Throws core::Error when the file is missing; the text shown stays.
    void showJokes();
    /// Shows the tongue twisters over the lists (design: button_kwyd4Click).
    void showTongueTwisters();
    /// Shows the selected idiom story (design: TntListBox3Click). Throws core::Error when its file is
    /// missing.
    void showIdiomStory();
    /// Shows the selected poem (design: TntListBox6Click).
    void showPoem();
    /// Shows the selected joke (design: TntListBox5Click).
    void showJoke();

private:
    /// Puts `button` (0 to 3) down with red text, the others up with the normal colour.
    void press(int button);
    /// Shows `list` alone and selects its first title without showing it.
    void showList(QListWidget* list);

    core::ProgramFolder m_folder;
    QString m_poems; ///< the poems file as last read (design: txt_poems)
    QString m_jokes; ///< the jokes file as last read (design: txt_jokes)

    QToolButton* m_buttons[4] = {};             ///< idioms, poems, jokes, tongue twisters (design: button_kwyd1 to 4)
    QListWidget* m_idiomTitles = nullptr;       ///< (design: TntListBox3)
    QListWidget* m_poemTitles = nullptr;        ///< (design: TntListBox6)
    QListWidget* m_jokeTitles = nullptr;        ///< (design: TntListBox5)
    QPlainTextEdit* m_text = nullptr;           ///< the story, poem or joke chosen (design: kwyd)
    QPlainTextEdit* m_tongueTwisters = nullptr; ///< (design: mem_rkl)
};

} // namespace characters
