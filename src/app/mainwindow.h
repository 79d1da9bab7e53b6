#pragma once

#include "content/datatexts.h"
#include "core/programfolder.h"
#include "language/languagechoice.h"
#include "services.h"
#include "speech/pinyinspeaker.h"
#include "shell/navigation.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QUrl;

namespace characters {
class PictureCardPage;
class WritingPage;
}
namespace lessons {
class DialoguePage;
class LessonPage;
}
namespace pinyin {
class ExercisePage;
class SoundPage;
class SpellingPage;
}
namespace shell {
class MenuColumn;
}

namespace app {

class PageSet;
class WindowChrome;

/// The main window: a frameless window drawn from pictures, with the menu column, the page set of
/// the thirteen modules, the bottom bar and the language box. Creating it runs the start-up
/// sequence once; a failure is shown in the error box and ends the sequence there, and the window
/// opens with what was done (design: TForm1).
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    MainWindow(core::ProgramFolder folder, Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Shows the window covering the screen's available area.
    void showMaximisedWindow();

    /// Returns the data texts read at start (empty from the step that failed on).
    const content::DataTexts& dataTexts() const { return m_texts; }
    /// Returns the navigation state of the menu column.
    shell::Navigation& navigation() { return m_navigation; }
    /// Returns the page set `Notebook1`.
    PageSet& pages() { return *m_pages; }
    /// Returns the window chrome.
    WindowChrome& chrome() { return *m_chrome; }

    // The language operations of the popup menu `TntPopupMenu1`.
    void menu_21Click();
    void menu_22Click();
    void menu_23Click();
    void menu_24Click();
    /// Runs the language operation `operation` (nothing for None).
    void runLanguageOperation(language::Operation operation);
    /// Sets this window's captions from the language file `name`. Throws core::Error when the file
    /// cannot be read; nothing changes then.
    void ApplyLanguage(const QString& name);

    /// The language box's change handler: applies the chosen language and stores its code.
    void TntComboBox2Change(int index);
    /// Opens the options dialog.
    void Img_szClick();
    /// Opens a new update dialog beside the window.
    void Img_sjClick();
    /// Starts the start-up version check in the background (when the settings ask for it);
    /// `closeSplash` runs before it asks the learner anything.
    void startUpdateCheck(std::function<void()> closeSplash);
    /// Shows the help topic "welcome.htm" of help.chm beside the program (also the hidden menu's
    /// `help` item). Throws core::Error when no help viewer can be made.
    void img_helpClick();
    void helpClick();
    /// Shows the About window: a new splash window, modal, closing on a click or by itself.
    void Img_aboutClick();
    /// Opens the web site in the browser.
    void Img_zyClick();
    /// Opens a new e-mail to the address of the setting [server] email.
    void Img_emailClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void moveLanguageDependentFields(int pinyinRadioLeft, int hskLeft, int hskWidth);
    void enterModule(const QString& control);
    bool askToQuit();
    /// Hands `url` to the system; shows it in a message when no program took it.
    void openAddress(const QUrl& url);

    core::ProgramFolder m_folder;
    Services m_services;
    content::DataTexts m_texts;
    shell::Navigation m_navigation;
    speech::PinyinSpeaker m_speaker; ///< speaks pinyin for every page; the player's notify continues it

    WindowChrome* m_chrome = nullptr;
    PageSet* m_pages = nullptr;
    shell::MenuColumn* m_menu = nullptr;
    pinyin::ExercisePage* m_exercises = nullptr;
    QList<pinyin::SoundPage*> m_soundPages; ///< the initials and finals pages
    pinyin::SpellingPage* m_spelling = nullptr;
    characters::PictureCardPage* m_cards = nullptr;
    characters::WritingPage* m_writing = nullptr;
    lessons::LessonPage* m_lessons = nullptr;
    lessons::DialoguePage* m_dialogues = nullptr;
    QLineEdit* yy = nullptr; ///< the interface-language value, hidden; the hints follow it
    QComboBox* ComboBox1 = nullptr;
};

} // namespace app
