#include "soundeffectcueplayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

namespace platform {

SoundEffectCuePlayer::SoundEffectCuePlayer(std::function<void()> defaultSound, QObject* parent)
    : QObject(parent)
    , m_defaultSound(defaultSound ? std::move(defaultSound) : [] { QApplication::beep(); })
{
    connect(&m_effect, &QSoundEffect::statusChanged, this, [this] {
        if (m_effect.status() == QSoundEffect::Error)
            m_defaultSound();
    });
}

void SoundEffectCuePlayer::playCue(const QString& path)
{
    m_effect.stop();
    if (!QFileInfo(path).isFile()) {
        m_defaultSound();
        return;
    }
    m_effect.setSource(QUrl::fromLocalFile(path));
    m_effect.play();
}

} // namespace platform
