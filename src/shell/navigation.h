#pragma once

#include "menutables.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace shell {

/// The menu column's behaviour: which level is open, which entry of each panel is selected, which
/// control shows its hover picture (`hover_code`), the pictures of the entries and tool buttons,
/// the caption colours and the hints. The window shows this state and carries out the effects it
/// signals (cues, pages, module work).
class Navigation : public QObject {
    Q_OBJECT

public:
    /// `interfaceValue` returns the interface-language value the hints follow (the text of `yy`).
    explicit Navigation(std::function<QString()> interfaceValue, QObject* parent = nullptr);

    // Handlers, named after the controls that receive them.
    /// A click on level bar `level` (1 to 3) or its caption.
    void levelClick(int level);
    /// A click on the entry whose picture or caption is `control`.
    void entryClick(const QString& control);
    /// A mouse move over the entry whose picture or caption is `control`.
    void entryHover(const QString& control);
    /// A mouse move over the background of panel `panel` (0 to 2).
    void panelHover(int panel);
    /// A mouse move over tool button `button`.
    void toolHover(const QString& button);
    /// A mouse move over the bottom bar behind the tool buttons.
    void bottomBarHover();
    /// A mouse move over the title bar picture.
    void titleBarHover();

    /// Returns the level whose panel is shown: "1", "2" or "3".
    const QString& curLevel() const { return m_curLevel; }
    /// Returns the code of the control showing its hover picture, "0" for none.
    const QString& hoverCode() const { return m_hoverCode; }
    /// Returns the selected entry of `panel` as an index into menuEntries(), or -1.
    int selectedEntry(int panel) const { return m_selected[size_t(panel)]; }
    /// Returns the top of the arrow of `panel`.
    int arrowTop(int panel) const { return m_arrowTop[size_t(panel)]; }
    /// Returns the picture name shown by an entry picture or tool button control.
    QString picture(const QString& control) const { return m_pictures.value(control); }
    /// Returns whether the caption label `label` is blue.
    bool isBlue(const QString& label) const { return m_blue.value(label); }

signals:
    /// Something shown changed: pictures, colours, arrows, the visible panel.
    void changed();
    /// The hint bar shows `text`.
    void hintShown(const QString& text);
    /// The cue at `relativePath` under the program folder plays.
    void cue(const QString& relativePath);
    /// The page with caption `page` becomes the visible page.
    void pageShown(const QString& page);
    /// Level `level` was entered: its bars are placed and its panel shown.
    void levelEntered(int level);
    /// A module with work of its own was entered.
    void moduleEntered(shell::ModuleWork work);
    /// The Flash-lesson views of the initials (`shenmu`) and finals (`yunmu`) pages are cleared.
    void browsersCleared(bool shenmu, bool yunmu);

private:
    void setPicture(int entry, bool hover);
    void selectDefaultEntry(int level);
    void showHint(const std::optional<QString>& text);
    void blackenCaptions(int panel);

    std::function<QString()> m_interfaceValue;
    QString m_curLevel = QStringLiteral("1");
    QString m_hoverCode = QStringLiteral("0");
    std::array<int, 3> m_selected{0, -1, -1};
    std::array<int, 3> m_arrowTop{};
    QHash<QString, QString> m_pictures;
    QHash<QString, bool> m_blue;
};

} // namespace shell
