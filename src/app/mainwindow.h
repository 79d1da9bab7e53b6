#pragma once

#include "content/datatexts.h"
#include "core/programfolder.h"
#include "services.h"
#include "shell/navigation.h"
#include "speech/pinyinspeaker.h"

#include <QWidget>

#include <functional>

namespace shell {
class MenuColumn;
}

namespace app {

class InterfaceLanguage;
class ModulePages;
class PageSet;
class ToolActions;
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
    /// Starts the start-up version check in the background (when the settings ask for it);
    /// `closeSplash` runs before it asks the learner anything.
    void startUpdateCheck(std::function<void()> closeSplash);

    /// Returns the data texts read at start (empty from the step that failed on).
    const content::DataTexts& dataTexts() const { return m_texts; }
    /// Returns the navigation state of the menu column.
    shell::Navigation& navigation() { return m_navigation; }
    /// Returns the page set `Notebook1`.
    PageSet& pages() { return *m_pages; }
    /// Returns the window chrome.
    WindowChrome& chrome() { return *m_chrome; }
    /// Returns the interface language: the language box, the language menu and the stored code.
    InterfaceLanguage& language() { return *m_language; }
    /// Returns the actions of the tool buttons.
    ToolActions& tools() { return *m_tools; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The start-up sequence: settings, language, page sizes and grids, data texts, filled pages
    /// (design: FormCreate).
    void startUp();
    /// Places the size-dependent controls by the layout rule (design: FormResize).
    void layOut();
    bool askToQuit();

    core::ProgramFolder m_folder;
    Services m_services;
    content::DataTexts m_texts;
    shell::Navigation m_navigation;
    speech::PinyinSpeaker m_speaker; ///< speaks pinyin for every page; the player's notify continues it

    WindowChrome* m_chrome = nullptr;
    PageSet* m_pages = nullptr;
    shell::MenuColumn* m_menu = nullptr;
    ModulePages* m_modules = nullptr;
    InterfaceLanguage* m_language = nullptr;
    ToolActions* m_tools = nullptr;
};

} // namespace app
