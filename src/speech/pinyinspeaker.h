#pragma once

#include "core/programfolder.h"

#include <QObject>
#include <QString>

namespace platform {
class MediaPlayer;
}

namespace speech {

/// Reads a tone-marked pinyin text aloud syllable by syllable (design: SpeakPinyin). Each syllable's
/// file plays from 220 ms to 200 ms before its end; the player's notification at that point speaks the
/// next of the pending syllables (design: MediaPlayer1Notify, PendingPinyin). One speaker serves every
/// page that speaks pinyin.
class PinyinSpeaker final : public QObject {
    Q_OBJECT

public:
    /// Speaks through `player`, playing data\mp3\<stem>.mp3 under `folder`; listens to its
    /// notification.
    PinyinSpeaker(platform::MediaPlayer& player, core::ProgramFolder folder, QObject* parent = nullptr);

    /// Starts speaking `text` (space-separated syllables) and returns once the first has started.
    void speak(QString text);
    /// The syllables still to speak.
    const QString& pending() const { return m_pending; }
    /// Replaces the syllables still to speak (the HSK page sets it itself).
    void setPending(const QString& text) { m_pending = text; }

    /// The player's notification: continues the pending syllables when the recording that played
    /// reached its length minus 200 ms.
    void continueSpeaking();

private:
    platform::MediaPlayer& m_player;
    core::ProgramFolder m_folder;
    QString m_pending;
};

} // namespace speech
