#pragma once

#include "core/programfolder.h"
#include "language/languagechoice.h"
#include "services.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace app {

/// The options dialog: the interface language (automatic or one of four) and whether to look for
/// a newer version at start. It is made anew at each opening from `option.ini`; OK stores both
/// choices and applies the language to the main window, Cancel stores nothing (design: Ttntoption).
class OptionsDialog final : public QDialog {
    Q_OBJECT

public:
    /// `applyToMainWindow` runs the main window's language operation and takes the new code.
    using MainWindowLanguage = std::function<void(language::Operation, const QString& code)>;

    OptionsDialog(core::ProgramFolder folder, Services services, MainWindowLanguage applyToMainWindow,
                  QWidget* parent = nullptr);

    /// Stores both choices, applies the language to the main window and closes (design:
    /// button_option1Click). Throws core::Error when option.ini cannot be written.
    void storeChoices();
    /// Closes without storing anything (design: button_reg2Click).
    void cancel();

private:
    /// Checks the stored choices and applies the dialog's language (design: TntFormCreate).
    void showStoredChoices();

    core::ProgramFolder m_folder;
    Services m_services;
    MainWindowLanguage m_applyToMainWindow;
    QLabel* m_title = nullptr;           ///< (design: option_bt)
    QCheckBox* m_checkAtStart = nullptr; ///< (design: chk_update)
    /// radio_option2 (automatic) to radio_option6, indexed by the code they stand for.
    QList<std::pair<int, QRadioButton*>> m_choices;
};

} // namespace app
