#pragma once

#include "content/datatexts.h"
#include "core/inifile.h"
#include "core/programfolder.h"
#include "services.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace app {

/// The main window. Creating it runs the start-up sequence once: the settings are read and the data
/// texts loaded; a failure is shown in the error box and ends the sequence there, and the window
/// opens with what was done.
class TForm1 final : public QWidget {
    Q_OBJECT

public:
    TForm1(core::ProgramFolder folder, Services services, QWidget* parent = nullptr);

    /// Returns the data texts read at start (empty from the step that failed on).
    const content::DataTexts& dataTexts() const { return m_texts; }

private:
    void FormCreate();
    core::IniFile settings() const { return core::IniFile(m_folder.path(u"option.ini")); }

    core::ProgramFolder m_folder;
    Services m_services;
    content::DataTexts m_texts;

    QLineEdit* yy = nullptr;   ///< the interface-language value, hidden
    QLabel* lbl_ver = nullptr; ///< the program's version text
};

} // namespace app
