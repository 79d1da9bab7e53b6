#pragma once

#include "core/inifile.h"
#include "core/programfolder.h"
#include "language/languagechoice.h"
#include "services.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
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

    /// Sets this dialog's captions from the language file `name`. Throws core::Error when it cannot
    /// be read.
    void ApplyLanguage(const QString& name);

    void button_option1Click();
    void button_reg2Click();

private:
    void TntFormCreate();
    core::IniFile settings() const { return core::IniFile(m_folder.path(u"option.ini")); }

    core::ProgramFolder m_folder;
    Services m_services;
    MainWindowLanguage m_applyToMainWindow;
    QLabel* option_bt = nullptr;
    QListWidget* TntListBox2 = nullptr;
    QCheckBox* chk_update = nullptr;
    /// radio_option2 (automatic) to radio_option6, indexed by the code they stand for.
    QList<std::pair<int, QRadioButton*>> m_choices;
};

} // namespace app
