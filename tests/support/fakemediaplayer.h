#pragma once

#include "core/error.h"
#include "platform/mediaplayer.h"

#include <QStringList>

/// A media player that records the calls it receives. Files listed in `missing` fail to open.
class FakeMediaPlayer final : public platform::MediaPlayer {
public:
    void setFileName(const QString& path) override
    {
        m_fileName = path;
        calls << u"file " + path;
    }
    QString fileName() const override { return m_fileName; }
    void open() override
    {
        calls << QStringLiteral("open");
        if (missing.contains(m_fileName))
            throw core::Error(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(m_fileName));
        m_open = true;
    }
    bool isOpen() const override { return m_open; }
    void close() override
    {
        calls << QStringLiteral("close");
        m_open = false;
    }
    void setStartPosition(qint64 ms) override { calls << u"start " + QString::number(ms); }
    /// Returns the file names opened successfully, in order.
    QStringList opened() const
    {
        QStringList files;
        for (qsizetype i = 1; i < calls.size(); ++i) {
            if (calls[i] == u"open" && calls[i - 1].startsWith(u"file ") && !missing.contains(calls[i - 1].mid(5)))
                files << calls[i - 1].mid(5);
        }
        return files;
    }
    void setEndPosition(qint64 ms) override { calls << u"end " + QString::number(ms); }
    void play() override { calls << QStringLiteral("play"); }
    qint64 position() const override { return positionMs; }
    qint64 length() const override { return lengthMs; }

    QStringList calls;
    QStringList missing;
    qint64 positionMs = 0;
    qint64 lengthMs = 1000;

private:
    QString m_fileName;
    bool m_open = false;
};
