#pragma once

#include "core/programfolder.h"
#include "language/languagechoice.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QMenu;
class QWidget;

namespace platform {
class SystemLanguage;
}

namespace app {

/// The main window's interface language: the language box, the popup menu of the four language
/// operations and the stored language code, which the hints follow. Applying a language sets the
/// window's captions from its language file and tells the pages, which adapt their own controls.
class InterfaceLanguage final : public QObject {
    Q_OBJECT

public:
    /// Creates the language box `ComboBox1`, the popup menu `TntPopupMenu1` and the hidden `yy` on
    /// `window`.
    InterfaceLanguage(QWidget* window, core::ProgramFolder folder, const platform::SystemLanguage& systemLanguage);

    /// Returns the stored language code ("0" to "4") the hints follow (design: the text of yy).
    const QString& code() const { return m_code; }
    /// Takes `code` as the current code without applying anything.
    void setCode(const QString& code);

    /// Applies the code stored at start: its language and the language box entry, without storing
    /// anything. Throws core::Error when the code is not a number or the file cannot be read.
    void applyAtStart(const QString& storedCode);
    /// Applies one of the four languages to the window (design: menu_23Click, menu_21Click,
    /// menu_22Click, menu_24Click); nothing for None. Throws core::Error when its file cannot be
    /// read; nothing changes then.
    void apply(language::Operation operation);
    /// The language box's choice `index`: applies it, takes its code and stores it in option.ini
    /// (design: TntComboBox2Change). Throws core::Error like apply() or when option.ini cannot be
    /// written.
    void chooseFromBox(int index);

    /// Returns the popup menu, for the window to add its other items to.
    QMenu* popupMenu() const { return m_popup; }

signals:
    /// A language was applied to the window's captions; the pages adapt their layouts to it.
    void applied(language::Operation operation);

private:
    QWidget* m_window;
    core::ProgramFolder m_folder;
    const platform::SystemLanguage& m_systemLanguage;
    QString m_code;
    QLineEdit* m_codeField = nullptr; ///< the code, shown to automation (design: yy)
    QComboBox* m_box = nullptr;       ///< design: ComboBox1
    QMenu* m_popup = nullptr;         ///< design: TntPopupMenu1
};

} // namespace app
