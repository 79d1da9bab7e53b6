#pragma once

#include <QString>

#include <optional>

namespace platform {

/// The open and save dialogs of the main window.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// Asks for a file to open; nullopt when the user cancels.
    virtual std::optional<QString> openFileName() = 0;
    /// Asks for a file to save to (`filter` as QFileDialog takes it, empty for none); nullopt when the
    /// user cancels.
    virtual std::optional<QString> saveFileName(const QString& filter) = 0;
};

} // namespace platform
