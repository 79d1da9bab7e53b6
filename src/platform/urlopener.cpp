#include "urlopener.h"

#include "messageboxes.h"

namespace platform {

void openOrShowAddress(UrlOpener& urls, MessageBoxes& messages, const QUrl& url, const QString& caption)
{
    // Without a browser or mail program nothing would happen: the learner gets the address to copy.
    if (!urls.open(url))
        messages.show(url.toString(), caption, MessageBoxes::Icon::Information, MessageBoxes::Ok);
}

} // namespace platform
