#pragma once

#include "platform/filedialogs.h"

/// File dialogs that answer with preset file names (nullopt: the user cancels).
class RecordingFileDialogs final : public platform::FileDialogs {
public:
    std::optional<QString> openFileName() override { return openAnswer; }
    std::optional<QString> saveFileName(const QString& filter) override
    {
        lastFilter = filter;
        return saveAnswer;
    }
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    QString lastFilter;
};
