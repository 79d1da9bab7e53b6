#pragma once

#include "datakeys.h"

#include <QString>
#include <QUrl>

namespace core {
class ProgramFolder;
}

namespace content {

/// The web site the program fetches lessons and version pages from when no address is set.
inline constexpr char16_t DefaultServerAddress[] = u"https://lessons.pelorin.example";
/// The e-mail address the e-mail button writes to when no address is set.
inline constexpr char16_t DefaultEmailAddress[] = u"support@pelorin.example";

/// The program's settings in `option.ini`, one typed accessor per key with its one default. Nothing
/// is cached: each call reads or writes the file, so a value written by one window is seen by the
/// next reader at once. Writers throw core::Error when the file cannot be written.
class Settings {
public:
    /// The settings of `option.ini` in `folder`; the file need not exist.
    explicit Settings(const core::ProgramFolder& folder);
    /// The settings of the INI file at `path` (the data tool reads another file's data keys).
    explicit Settings(QString path);

    /// Returns the version this build was made as ("4.42"), the fallback of both version keys.
    static QString builtVersion();

    /// Returns the interface-language code, "0" (automatic) to "4": [language] language, default
    /// "3" (English), the language a first start shows.
    QString interfaceLanguage() const;
    void setInterfaceLanguage(const QString& code) const;

    /// The stored answer to "look for a newer version at start?" ([start] update).
    enum class UpdateAtStart {
        No,   ///< "0" or missing
        Yes,  ///< "1"
        Other ///< any other text: the start-up check runs, the options dialog's box stays clear
    };
    UpdateAtStart updateAtStart() const;
    /// Returns whether start-up looks for a newer version: any stored value but "0".
    bool checkUpdatesAtStart() const { return updateAtStart() != UpdateAtStart::No; }
    void setCheckUpdatesAtStart(bool check) const;

    /// Returns the single-character bookmark as stored ([dzxx] wz, default "0"); the page converts it.
    QString characterBookmark() const;
    void setCharacterBookmark(int bookmark) const;

    /// Returns the program's version text ([Version] Version): the version label and what the
    /// start-up check compares.
    QString installedVersion() const;
    /// Returns the version the update dialog shows as current ([Ver] new), a separate key.
    QString updateDialogVersion() const;

    /// Returns the web site's address ([server] url).
    QUrl serverUrl() const;
    /// Returns the address the e-mail button writes to ([server] email).
    QString email() const;

    /// Returns the keys of the scrambled data files ([data] key and hskkey), each falling back to
    /// the built-in one.
    DataKeys dataKeys() const;

private:
    QString read(const char* section, const char* key, const QString& fallback) const;
    void write(const char* section, const char* key, const QString& value) const;

    QString m_path;
};

} // namespace content
