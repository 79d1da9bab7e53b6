#pragma once

#include <QObject>
#include <QString>

namespace platform {

/// The recordings player: one recording open at a time, positions and lengths in milliseconds.
/// Start and end positions are one-shot: the next play() uses them and forgets them.
/// notify() is emitted, after control has returned to the event loop, whenever a playing recording
/// ends, is stopped by close() or is replaced by opening another file.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Names the file that the next open() opens (a full native path).
    virtual void setFileName(const QString& path) = 0;
    /// Returns the file name last set.
    virtual QString fileName() const = 0;

    /// Opens the named file; a recording that is open is closed first. Throws core::Error carrying the
    /// system's reason (missing, unreadable or undecodable file); the player then stays closed.
    virtual void open() = 0;
    /// Returns whether a recording is open.
    virtual bool isOpen() const = 0;
    /// Closes the open recording; a playing one stops at once.
    virtual void close() = 0;

    /// Sets where the next play() starts, in milliseconds from the start of the recording.
    virtual void setStartPosition(qint64 ms) = 0;
    /// Sets where the next play() stops, in milliseconds from the start of the recording.
    virtual void setEndPosition(qint64 ms) = 0;
    /// Starts playing the open recording and returns at once; does nothing when none is open.
    virtual void play() = 0;

    /// Returns the playing position in milliseconds (0 when closed).
    virtual qint64 position() const = 0;
    /// Returns the length of the open recording in milliseconds (0 when closed).
    virtual qint64 length() const = 0;

signals:
    /// A playing recording ended, was stopped or was replaced.
    void notify();
};

} // namespace platform
