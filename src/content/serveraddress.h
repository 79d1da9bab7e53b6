#pragma once

#include <QUrl>

namespace content {

/// Returns `path` (beginning with "/") on the web site `server`, keeping any path the address has.
QUrl serverUrl(const QUrl& server, const QString& path);

} // namespace content
