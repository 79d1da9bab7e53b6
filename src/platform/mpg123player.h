#pragma once

#include "mediaplayer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <optional>

class QAudioSink;

namespace platform {

class Mpg123Decoder;

/// The recordings player on libmpg123 and Qt's audio sink. A play opens its stretch of the recording
/// on the decoder, which the default audio output pulls from as it plays, so only the next few
/// frames are decoded at any time. Without an audio output the same stretch runs on a silent clock,
/// so positions advance and notify() arrives exactly as with sound.
class Mpg123Player final : public MediaPlayer {
    Q_OBJECT

public:
    /// Where sound goes: the system's default output when there is one, or always the silent clock.
    enum class Output { System, Silent };

    explicit Mpg123Player(Output output = Output::System, QObject* parent = nullptr);
    ~Mpg123Player() override;

    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    void open() override;
    bool isOpen() const override { return m_decoder != nullptr; }
    void close() override;
    void setStartPosition(qint64 ms) override { m_nextStart = ms; }
    void setEndPosition(qint64 ms) override { m_nextEnd = ms; }
    void play() override;
    qint64 position() const override;
    qint64 length() const override;

private:
    void stopPlaying();
    void finishPlaying();
    void startSilentClock();
    void emitNotifyLater();

    Output m_output;
    QString m_fileName;
    std::unique_ptr<Mpg123Decoder> m_decoder;
    std::optional<qint64> m_nextStart;
    std::optional<qint64> m_nextEnd;

    bool m_playing = false;
    qint64 m_playStart = 0;
    qint64 m_playEnd = 0;
    qint64 m_restingPosition = 0; ///< the position while not playing

    std::unique_ptr<QAudioSink> m_sink;
    QElapsedTimer m_clock;
    QTimer m_silentEnd;
};

} // namespace platform
