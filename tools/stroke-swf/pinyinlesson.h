#pragma once

#include "letterskeleton.h"
#include "mouthdrawing.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace swf {

/// The animation of a pinyin lesson: the letters of a sound written large in the four-line grid,
/// stroke by stroke over their faint shapes, beside a mouth that fades in at rest and then takes the
/// positions of the sound. The movie stops on its last frame.
class PinyinLesson {
public:
    static constexpr int stageSize = 320; // pixels, square
    static constexpr quint8 framesPerSecond = 24;

    /// The lesson of `letters`, a pinyin initial or final such as "b", "zh", "ü" or "ve" (v stands
    /// for ü). Throws core::Error when `letters` is empty or holds a character that is not pinyin.
    explicit PinyinLesson(const QString& letters);

    /// Returns the mouth positions the lesson shows after writing, in order.
    const QList<MouthPose>& poses() const { return m_poses; }
    /// Returns the movie. Throws core::Error when the letters do not fit the format.
    QByteArray toSwf() const;

private:
    QList<LetterSkeleton> m_letters;
    QList<MouthPose> m_poses;
};

} // namespace swf
