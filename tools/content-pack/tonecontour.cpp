/*
 * Decodes mp3 syllable recordings with mpg123, tracks their pitch and surveys how often each
 * recording is heard as its tone. surveyTones picks the files named as a toned syllable and tracks
 * them on worker threads. It derives a speaker range from the heights of the voiced recordings,
 * then judges each take against the tone its name gives. It gathers per-tone medians and mismatch
 * lines along the way. toneTableLines formats the survey as a table, and toneProblems reports it
 * as a problem when too few recordings are heard as their own tone.
 */
#include "tonecontour.h"

#include "core/error.h"
#include "tones/tonejudgement.h"
#include "tones/toneshape.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace pack {

namespace {

// Returns the samples of the mp3 recording at `path`, one channel, and its rate in `rate`.
std::vector<float> decodeMono(const QString& path, long& rate)
{
    int error = MPG123_OK;
    // The deleter frees the handle on every path out, the throws included.
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, &error), mpg123_delete);
    if (!decoder)
        throw core::Error::cannotOpen(path, QString::fromUtf8(mpg123_plain_strerror(error)));
    // format_none and format below then fix the output at the file's rate, one channel and 32-bit
    // float, so the byte buffer can be read as floats.
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_MONO | MPG123_FORCE_FLOAT, 0);
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(decoder.get(), QFile::encodeName(path).constData()) != MPG123_OK
        || mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK)
        throw core::Error::cannotOpen(path, QString::fromUtf8(mpg123_strerror(decoder.get())));
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), rate, MPG123_MONO, MPG123_ENC_FLOAT_32);
    std::vector<float> samples;
    std::vector<float> block(4096);
    size_t done = 0;
    int status = MPG123_OK;
    // NEW_FORMAT is reported when the format is first known, and reading goes on. The loop ends at
    // DONE or at an error.
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        status = mpg123_read(decoder.get(), reinterpret_cast<unsigned char*>(block.data()),
                             block.size() * sizeof(float), &done);
        // done counts bytes, so it is divided by the float size to get samples.
        samples.insert(samples.end(), block.begin(), block.begin() + qsizetype(done / sizeof(float)));
    }
    mpg123_close(decoder.get());
    // Anything but a clean end, or a rate below 8000 Hz, is refused.
    if (status != MPG123_DONE || rate < 8000)
        throw core::Error::cannotOpen(path, QStringLiteral("It is not an mp3 recording."));
    return samples;
}

} // namespace

QList<tones::PitchFrame> trackPitch(const QString& path)
{
    long rate = 0;
    const std::vector<float> samples = decodeMono(path, rate);
    return tones::trackPitch(samples, int(rate));
}

ToneSurvey surveyTones(const QString& folder)
{
    // Only tones 1 to 4 match, so neutral-tone recordings (digit 0) stay out of the survey.
    static const QRegularExpression syllable(QStringLiteral("^[a-z]+([1-4])\\.mp3$"));
    const QDir dir(folder);
    QStringList files;
    QList<int> fileTones;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = syllable.match(name);
        if (match.hasMatch()) {
            files.append(name);
            fileTones.append(match.captured(1).toInt());
        }
    }

    // Decoding and tracking take a while: every core takes its share.
    QList<QList<tones::PitchFrame>> tracks(files.size());
    // Each worker takes the next index by atomic increment, so each file is tracked once and each
    // tracks[i] is written by one thread. tracks is sized before the threads start, so no thread
    // resizes it.
    std::atomic<qsizetype> next = 0;
    // hardware_concurrency may return 0, and max keeps at least one worker.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread([&] {
            for (qsizetype i; (i = next++) < files.size();)
                tracks[i] = trackPitch(dir.filePath(files[i]));
        });
    for (std::thread& worker : workers)
        worker.join();

    // The speaker's range, as a calibration would give it: from the lowest to the highest of the
    // recordings' heights, leaving out the outer twentieth on each side.
    QList<tones::ToneShape> shapes;
    QList<double> heights;
    for (const QList<tones::PitchFrame>& track : std::as_const(tracks)) {
        QList<double> hz;
        for (const tones::PitchFrame& frame : track)
            hz << frame.hz;
        shapes << tones::toneShape(hz);
        // shapes gets one entry per file so it stays index-aligned with files; only voiced shapes
        // add a height.
        if (shapes.last().voiced)
            heights << shapes.last().height;
    }
    const tones::SpeakerRange range = tones::SpeakerRange::spanning(heights);

    ToneSurvey survey;
    survey.middle = range.middle();
    // Sized 5 so that a tone digit from 1 to 4 is the index directly; slot 0 is unused.
    QList<QList<double>> changes(5), dips(5), tops(5);
    QList<int> own(5), counts(5);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const int tone = fileTones[i];
        // Judged against the single tone the file name gives; only the first heard syllable's
        // verdict counts.
        const QList<tones::HeardSyllable> heard = tones::judgeTake(tracks[i], {tone}, range);
        ++counts[tone];
        changes[tone].append(shapes[i].change());
        dips[tone].append(shapes[i].dip());
        tops[tone].append(shapes[i].height);
        if (heard.first().verdict == tones::HeardSyllable::Verdict::Right)
            ++own[tone];
        else
            survey.mismatches.append(QStringLiteral("%1: tone %2, heard as %3 (change %4 st, dip %5 st)")
                                         .arg(files[i])
                                         .arg(tone)
                                         .arg(tones::toneShapeName(heard.first().heard))
                                         .arg(shapes[i].change(), 0, 'f', 1)
                                         .arg(shapes[i].dip(), 0, 'f', 1));
    }
    // A row is made for every tone from 1 to 4, even one with no recordings.
    for (int tone = 1; tone <= 4; ++tone)
        survey.rows.append({tone, counts[tone], tones::median(changes[tone]), tones::median(dips[tone]),
                            tones::median(tops[tone]), own[tone]});
    return survey;
}

QStringList toneTableLines(const ToneSurvey& survey)
{
    QStringList lines{QStringLiteral("Tones of the syllable recordings (pitch in semitones, median per tone):"),
                      QStringLiteral("  tone  recordings  change    dip  height  heard as its tone")};
    for (const ToneRow& row : survey.rows)
        lines.append(QStringLiteral("  %1     %2  %3  %4  %5  %6 %")
                         .arg(row.tone)
                         .arg(row.recordings, 10)
                         .arg(row.change, 6, 'f', 1)
                         .arg(row.dip, 5, 'f', 1)
                         .arg(row.height, 6, 'f', 1)
                         .arg(row.recordings == 0 ? 0.0 : 100.0 * row.heardAsOwn / row.recordings, 16, 'f', 1));
    return lines;
}

QStringList toneProblems(const ToneSurvey& survey)
{
    int recordings = 0;
    int heardAsOwn = 0;
    for (const ToneRow& row : survey.rows) {
        recordings += row.recordings;
        heardAsOwn += row.heardAsOwn;
    }
    // No recordings means no problems. Otherwise the share is checked by multiplying instead of
    // dividing: 200 recordings need at least 200 × requiredToneShare heard as their own tone.
    if (recordings == 0 || heardAsOwn >= requiredToneShare * recordings)
        return {};
    return QStringList{QStringLiteral("%1 of %2 syllable recordings (%3 %) are heard as their own tone; %4 % must be:")
                           .arg(heardAsOwn)
                           .arg(recordings)
                           .arg(100.0 * heardAsOwn / recordings, 0, 'f', 1)
                           .arg(100 * requiredToneShare, 0, 'f', 0)}
           + survey.mismatches;
}

} // namespace pack
