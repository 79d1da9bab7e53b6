#pragma once

#include <QString>

#include <optional>

namespace core {
class ProgramFolder;
}

namespace language {

/// A language file: the captions of the named controls of every window, one entry per line in the
/// form `Name.Caption =text`. It is not read as an INI file: an entry is found by a plain,
/// case-sensitive search for its key anywhere in the text, the first occurrence wins, and the
/// caption runs unchanged from the character after "=" to the end of that line.
class LanguageFile {
public:
    /// A language file with the text `text` (CR LF line breaks).
    explicit LanguageFile(QString text);

    /// Reads `language\<name>.ini` under `folder` ("english", "Simplified Chinese", ...; the file
    /// name's case does not matter). Throws core::Error when the file cannot be read.
    static LanguageFile load(const core::ProgramFolder& folder, const QString& name);

    /// Returns the caption of control `name`, or nullopt when the file has no entry for it.
    std::optional<QString> caption(const QString& name) const;

private:
    QString m_text;
};

} // namespace language
