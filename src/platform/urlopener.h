#pragma once

#include <QUrl>

namespace platform {

/// Hands addresses to the system: web pages to the browser, mailto: addresses to the mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Asks the system to open `url`; returns at once. Returns false when no program could be started
    /// for it (true only means one was started).
    virtual bool open(const QUrl& url) = 0;
};

class MessageBoxes;

/// Asks `urls` to open `url`; when no program could be started for it, shows the address in a
/// message captioned `caption` so the learner can copy it.
void openOrShowAddress(UrlOpener& urls, MessageBoxes& messages, const QUrl& url, const QString& caption);

} // namespace platform
