/*
 * Decodes a sound file with libsndfile into one channel of float samples by averaging the channels
 * of each frame, and keeps the file's sample rate.
 */
#include "takefile.h"

#include "core/error.h"

#include <QFile>

#include <sndfile.h>

#include <memory>

namespace tones {

TakeFile readTakeFile(const QString& path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info),
                                                     sf_close);
    if (!file)
        throw core::Error::cannotOpen(path, QString::fromUtf8(sf_strerror(nullptr)));
    // Interleaved buffer: channel c of frame i sits at i * channels + c.
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_float(file.get(), frames.data(), info.frames);
    TakeFile take;
    take.rate = info.samplerate;
    // Only the frames actually read are kept; a negative count from the reader gives no samples.
    take.samples.assign(size_t(std::max<sf_count_t>(read, 0)), 0.0f);
    for (size_t i = 0; i < take.samples.size(); ++i) {
        for (int channel = 0; channel < info.channels; ++channel)
            take.samples[i] += frames[i * size_t(info.channels) + size_t(channel)];
        take.samples[i] /= float(info.channels);
    }
    return take;
}

} // namespace tones
