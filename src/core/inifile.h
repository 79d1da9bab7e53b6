#pragma once

#include <QString>

namespace core {

/// An INI settings file read and written one key at a time, the way the program keeps `option.ini`.
/// Section and key names are compared without regard to case; values are trimmed and lose one pair
/// of enclosing quotes. Nothing is cached: every read opens the file, so it sees the last write.
class IniFile {
public:
    /// A settings file at the native path `path`; the file need not exist.
    explicit IniFile(QString path);

    /// Returns the file's path.
    const QString& path() const { return m_path; }

    /// Returns the value of `key` in `section`, or `fallback` when the file, the section or the key
    /// is missing. The first section and the first key of a name count.
    QString read(const QString& section, const QString& key, const QString& fallback) const;

    /// Stores `value` under `key` in `section` at once, creating the file or the section when missing
    /// and keeping every other line as it was. The file is replaced atomically. Throws core::Error
    /// with the path and the system's reason when the file cannot be written.
    void write(const QString& section, const QString& key, const QString& value) const;

    /// Removes every section named `section`: its header and all lines up to the next section.
    /// Other lines stay as they were; a missing file or section is left alone. Throws core::Error
    /// like write().
    void deleteSection(const QString& section) const;

private:
    QString m_path;
};

} // namespace core
