#pragma once

#include "helpviewer.h"

#include <memory>

class QMainWindow;

namespace platform {

class UrlOpener;

/// Shows topics of a compiled help file (read with chmlib) in a window of its own, "Pelorin Help":
/// a text browser that takes pages, style sheets and pictures out of the file through chm:///<path>
/// addresses. Links inside the file stay in the window; web and mail addresses go to the UrlOpener.
class ChmHelpViewer final : public HelpViewer {
public:
    /// A viewer that hands outside links to `urls`, which must outlive it. The window is made by the
    /// first showTopic().
    explicit ChmHelpViewer(UrlOpener& urls);
    /// Closes the help window and the file. Runs while the application object still exists.
    ~ChmHelpViewer() override;

    /// Opens `file` (again when it is another file than the one shown) and shows its page `topic`,
    /// showing and raising the window. A file chmlib cannot read, or a page the file lacks, shows a
    /// page of the window saying so. Throws core::Error "HHCtrl.OCX not installed!\r HTMLHELP cannot
    /// displayed!" when there is no widget application to make the window in.
    void showTopic(const QString& file, const QString& topic) override;

    /// Returns the help window, owned by this viewer, or nullptr before the first showTopic().
    QMainWindow* window() const;

private:
    class Window;
    UrlOpener& m_urls;
    std::unique_ptr<Window> m_window;
};

} // namespace platform
