#pragma once

#include "urlopener.h"

namespace platform {

/// Opens addresses with the desktop's default programs (QDesktopServices).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

} // namespace platform
