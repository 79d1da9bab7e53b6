#include "mpg123player.h"

#include "mpg123decoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace platform {

Mpg123Player::Mpg123Player(Output output, QObject* parent)
    : MediaPlayer(parent)
    , m_output(output)
{
    m_silentEnd.setSingleShot(true);
    connect(&m_silentEnd, &QTimer::timeout, this, &Mpg123Player::finishPlaying);
}

Mpg123Player::~Mpg123Player()
{
    // Stop the output before the decoder it reads from goes away.
    if (m_sink)
        m_sink->stop();
}

void Mpg123Player::open()
{
    close();
    m_decoder = std::make_unique<Mpg123Decoder>(m_fileName);
    m_restingPosition = 0;
}

void Mpg123Player::close()
{
    stopPlaying();
    m_decoder.reset();
    m_restingPosition = 0;
    m_nextStart.reset();
    m_nextEnd.reset();
}

void Mpg123Player::play()
{
    if (!m_decoder)
        return;
    stopPlaying();
    const qint64 length = m_decoder->lengthMs();
    m_playStart = std::clamp<qint64>(m_nextStart.value_or(0), 0, length);
    m_playEnd = std::clamp<qint64>(m_nextEnd.value_or(length), m_playStart, length);
    m_nextStart.reset();
    m_nextEnd.reset();
    m_playing = true;

    const QAudioDevice device = m_output == Output::System ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (device.isNull()) {
        startSilentClock();
        return;
    }
    QAudioFormat format;
    format.setSampleRate(int(m_decoder->sampleRate()));
    format.setChannelCount(m_decoder->channelCount());
    format.setSampleFormat(QAudioFormat::Int16);
    m_decoder->openStretch(m_playStart, m_playEnd);
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle: the sink has taken every sample; Stopped with an error: the device went away.
        if (state == QAudio::IdleState || (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError))
            finishPlaying();
    });
    m_sink->start(m_decoder.get());
    if (m_sink->error() != QAudio::NoError) {
        m_sink.reset();
        m_decoder->close();
        startSilentClock();
    }
}

void Mpg123Player::startSilentClock()
{
    m_clock.start();
    m_silentEnd.start(int(m_playEnd - m_playStart));
}

qint64 Mpg123Player::position() const
{
    if (!m_playing)
        return m_restingPosition;
    const qint64 elapsed = m_sink ? m_sink->processedUSecs() / 1000 : m_clock.elapsed();
    return std::min(m_playStart + elapsed, m_playEnd);
}

qint64 Mpg123Player::length() const
{
    return m_decoder ? m_decoder->lengthMs() : 0;
}

void Mpg123Player::stopPlaying()
{
    if (!m_playing)
        return;
    m_restingPosition = position();
    m_playing = false;
    m_silentEnd.stop();
    if (m_sink) {
        // This may run inside the sink's own state signal, so the sink is deleted later.
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.release()->deleteLater();
    }
    // A stopped sink reads no more, so the decoder may close, and go, before the sink is deleted.
    m_decoder->close();
    emitNotifyLater();
}

void Mpg123Player::finishPlaying()
{
    if (!m_playing)
        return;
    stopPlaying();
    m_restingPosition = m_playEnd;
}

void Mpg123Player::emitNotifyLater()
{
    // Like a posted window message: the handler runs after the caller that stopped or replaced the
    // recording has finished, and then sees the player's new state.
    QMetaObject::invokeMethod(this, &MediaPlayer::notify, Qt::QueuedConnection);
}

} // namespace platform
