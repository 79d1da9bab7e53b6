#pragma once

#include <QUrl>

namespace core {
class ProgramFolder;
}

namespace content {

/// The web site the program fetches lessons and version pages from when no address is set.
inline constexpr char16_t DefaultServerAddress[] = u"https://lessons.pelorin.example";
/// The e-mail address the e-mail button writes to when no address is set (key `email` of section `server`).
inline constexpr char16_t DefaultEmailAddress[] = u"support@pelorin.example";

/// Returns the web site's address: key `url` of section `server` in option.ini, or the default.
QUrl serverAddress(const core::ProgramFolder& folder);

/// Returns `path` (beginning with "/") on the web site `server`, keeping any path the address has.
QUrl serverUrl(const QUrl& server, const QString& path);

} // namespace content
