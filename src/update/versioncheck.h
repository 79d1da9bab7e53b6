#pragma once

#include "core/programfolder.h"

#include <QByteArray>
#include <QString>

class QUrl;

namespace update {

/// The update server's pages, on the web site of content::Settings::serverUrl().
inline constexpr char16_t StartupPagePath[] = u"/zsb/update.htm";      ///< version page of the start-up check
inline constexpr char16_t StartupDownloadPath[] = u"/fullverupdate";   ///< offered by the start-up check
inline constexpr char16_t DialogPagePath[] = u"/sybupdate/update.htm"; ///< version page of the update dialog
inline constexpr char16_t DialogDownloadPath[] = u"/download.aspx";    ///< offered by the update dialog

/// Returns the address of `path`, one of the paths above, on the web site option.ini names.
QUrl updateServerUrl(const core::ProgramFolder& folder, const char16_t* path);

/// A version page is a few lines of INI text; anything larger is not one.
inline constexpr qint64 MaxPageBytes = 64 * 1024;

/// Returns whether `latest` is newer than `installed`. Versions are compared as plain strings, code
/// by code from the left, so "4.5" is newer than "4.42" but "4.100" and "10.0" are not; an empty
/// `latest` is never newer.
bool isNewerVersion(const QString& latest, const QString& installed);

/// The version page as stored in `update\update.ini` under the program folder.
class VersionFile {
public:
    explicit VersionFile(const core::ProgramFolder& folder);

    /// Returns the native path of the file.
    const QString& path() const { return m_path; }

    /// Replaces the file with `body` followed by one line break, creating the `update` folder when
    /// missing. Throws core::Error with the path and the reason when it cannot be written.
    void store(const QByteArray& body) const;

    /// Returns the newest version the page names (key `latest version` of section `Version`), or an
    /// empty text when it names none or the file is missing.
    QString latestVersion() const;

    /// Removes the section `Version`, keeping the rest of the page. Throws core::Error when the file
    /// cannot be written.
    void deleteVersionSection() const;

private:
    QString m_path;
};

} // namespace update
