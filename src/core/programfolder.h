#pragma once

#include <QString>
#include <QStringView>

namespace core {

/// The folder of the executable, under which the program names every file by a relative path
/// written with backslashes ("data\mp3\sound2.wav"). The data was made on a file system that
/// ignores case ("ZDH3" and "zdh3" name one file), so on a case-sensitive file system each path
/// component is matched without regard to case when the exact name does not exist.
class ProgramFolder {
public:
    /// A program folder rooted at `root` (tests use a temporary folder).
    explicit ProgramFolder(QString root);

    /// Returns the folder of the running executable.
    static ProgramFolder ofApplication();

    /// Returns the root folder as given.
    const QString& root() const { return m_root; }

    /// Returns the native path of `relative` (backslashes or slashes) under the root. Components that
    /// exist under another case are replaced by the existing name; the first component that matches
    /// nothing, and everything after it, is kept as written (a file about to be created).
    QString path(QStringView relative) const;

private:
    QString m_root;
};

} // namespace core
