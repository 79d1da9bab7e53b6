/*
 * Speaks a syllable list one recording at a time: speak plays the first syllable and stores the
 * rest in m_pending, and the player's notification calls continueSpeaking, which passes the rest
 * back to speak.
 */
#include "pinyinspeaker.h"

#include "core/error.h"
#include "core/textpos.h"
#include "platform/mediaplayer.h"
#include "tonemarktable.h"

namespace speech {

PinyinSpeaker::PinyinSpeaker(platform::MediaPlayer& player, core::ProgramFolder folder, QObject* parent)
    : QObject(parent)
    , m_player(player)
    , m_folder(std::move(folder))
{
    connect(&m_player, &platform::MediaPlayer::notify, this, &PinyinSpeaker::continueSpeaking);
}

void PinyinSpeaker::speak(QString text)
{
    if (!text.endsWith(u' '))
        text += u' ';
    // Positions are 1-based: for "xué nǐ " the space is at 4, so the syllable is "xué" and "nǐ "
    // stays pending; an empty first syllable stops here.
    const int space = core::find(u" ", text);
    if (space < 2)
        return;
    const QString syllable = core::take(text, 1, space - 1);
    m_pending = core::take(text, space + 1, text.size());
    const std::optional<QString> stem = soundStem(syllable);
    if (!stem)
        return;
    try {
        m_player.setFileName(m_folder.path(QString(u"data\\mp3\\" + *stem + u".mp3")));
        m_player.open();
        m_player.setStartPosition(220);
        m_player.setEndPosition(m_player.length() - 200);
        m_player.play();
    } catch (const core::Error&) {
        // A missing recording ends the sequence here; the rest stays pending.
    }
}

void PinyinSpeaker::continueSpeaking()
{
    // Notifications that arrive before the end point set in speak leave the pending syllables
    // alone.
    if (!m_pending.isEmpty() && m_player.position() >= m_player.length() - 200)
        speak(m_pending);
}

} // namespace speech
