#pragma once

#include <QString>

#include <vector>

namespace tones {

/// A take read from a sound file: its samples, one channel, full scale ±1.
struct TakeFile {
    std::vector<float> samples;
    int rate = 0;
};

/// Reads the sound file at `path` (any format libsndfile reads), its channels mixed into one. Throws
/// core::Error "Cannot open file "<path>". <reason>" when it cannot.
TakeFile readTakeFile(const QString& path);

} // namespace tones
