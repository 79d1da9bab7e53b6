#pragma once

#include "platform/urlopener.h"

#include <QList>

/// An address opener that records what it was asked to open and answers what the test set.
class RecordingUrlOpener final : public platform::UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        opened << url;
        return answer;
    }

    QList<QUrl> opened;
    bool answer = true;
};
