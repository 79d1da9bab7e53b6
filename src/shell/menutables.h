#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace shell {

/// What entering a module does beyond showing its page; the module's page does it.
enum class ModuleWork {
    FocusInitials,       ///< the initials grid takes the focus (design: Img_smxx)
    OpenExercises,       ///< design: img_pylx
    OpenWriting,         ///< design: Img_xxhz
    OpenLessons,         ///< design: img_lesson
    OpenDialogues,       ///< design: TntImage4
    ChooseFirstDialogue, ///< the first dialogue of the list is chosen (design: list_dh)
};

/// A module entry of the menu column: a picture and a caption label under it in a level panel.
struct MenuEntry {
    int panel;           ///< 0 beginner, 1 intermediate, 2 advanced
    const char* picture; ///< the picture control
    const char* label;   ///< the caption label
    const char* caption; ///< the caption at design time
    const char* code;    ///< the hover code
    const char* normal;  ///< picture name at rest
    const char* hover;   ///< picture name under the pointer (and while selected)
    int arrowTop;        ///< the panel arrow's top when this entry is selected
    const char* page;    ///< the caption of its page of Notebook1
    int hintIndex;
    const char* englishHint;
    QRect pictureBox;                    ///< inside the panel
    QRect labelBox;                      ///< inside the panel
    std::optional<ModuleWork> work = {}; ///< the module's own work when the entry is clicked
};

/// A tool button of the bottom bar.
struct ToolButton {
    const char* name;
    const char* code;
    const char* normal;
    const char* hover;
    int hintIndex;
    const char* englishHint;
    const char* japaneseEnglishHint; ///< the English text shown with the Japanese setting, if another
    int left;
};

/// A level bar with its caption, its panel and the panel arrow.
struct LevelBar {
    const char* bar;
    const char* label;
    const char* caption;
    const char* panel;
    QRect panelBox;
    const char* arrow;
    int arrowLeft;
    int defaultEntry; ///< index into menuEntries()
};

/// The thirteen module entries, panel by panel in the order the panels show them.
const QList<MenuEntry>& menuEntries();
/// The six tool buttons of the bottom bar, left to right.
const QList<ToolButton>& toolButtons();
/// The three level bars: beginner, intermediate, advanced.
const QList<LevelBar>& levelBars();

/// Returns the index of the entry whose picture or label control is `control`, or -1.
int entryIndexOf(const QString& control);

} // namespace shell
