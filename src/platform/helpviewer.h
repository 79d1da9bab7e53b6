#pragma once

#include <QString>

namespace platform {

/// Shows topics of the compiled help file in the program's help window.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    /// Shows the page `topic` (such as "welcome.htm") of the compiled help file at the native path
    /// `file`; the viewer is made on first use and kept. Throws core::Error with the text
    /// "HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!" when the viewer cannot be made; a
    /// missing file or topic is reported by the viewer itself.
    virtual void showTopic(const QString& file, const QString& topic) = 0;
};

} // namespace platform
