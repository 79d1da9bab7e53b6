#include "tonecontour.h"

#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <aubio/aubio.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace pack {

namespace {

constexpr double minimumConfidence = 0.7;
constexpr double lowestVoice = 60;
constexpr double highestVoice = 500;

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double semitones(double hz)
{
    return 12.0 * std::log2(hz / 100.0);
}

// Returns the samples of the mp3 recording at `path`, one channel, and its rate in `rate`.
std::vector<float> decodeMono(const QString& path, long& rate)
{
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, &error), mpg123_delete);
    if (!decoder)
        throw core::Error::cannotOpen(path, QString::fromUtf8(mpg123_plain_strerror(error)));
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
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        status = mpg123_read(decoder.get(), reinterpret_cast<unsigned char*>(block.data()),
                             block.size() * sizeof(float), &done);
        samples.insert(samples.end(), block.begin(), block.begin() + qsizetype(done / sizeof(float)));
    }
    mpg123_close(decoder.get());
    if (status != MPG123_DONE || rate < 8000)
        throw core::Error::cannotOpen(path, QStringLiteral("It is not an mp3 recording."));
    return samples;
}

} // namespace

ToneShape toneShape(const QList<double>& hz)
{
    QList<double> st;
    for (double f : hz)
        if (f > 0)
            st.append(semitones(f));
    ToneShape shape;
    if (st.size() < 4)
        return shape;
    const qsizetype quarter = std::max<qsizetype>(1, st.size() / 4);
    shape.voiced = true;
    shape.start = median(st.first(quarter));
    shape.end = median(st.last(quarter));
    shape.height = median(st);
    // The lowest point of a 5-frame running median: one stray frame is no dip.
    shape.lowest = std::min(shape.start, shape.end);
    for (qsizetype i = 2; i + 2 < st.size(); ++i)
        shape.lowest = std::min(shape.lowest, median(st.mid(i - 2, 5)));
    return shape;
}

int classifyTone(const ToneShape& shape, double middle)
{
    if (!shape.voiced)
        return 0;
    if (shape.dip() >= 2.0 && shape.end - shape.lowest >= 1.5)
        return 3;
    if (shape.change() >= 2.5)
        return 2;
    if (shape.change() <= -3.0)
        return 4;
    return shape.height >= middle ? 1 : 3;
}

QList<double> trackPitch(const QString& path)
{
    long rate = 0;
    const std::vector<float> samples = decodeMono(path, rate);
    const uint_t hop = uint_t(rate / 100);             // 10 ms
    const uint_t window = rate <= 24000 ? 1024 : 2048; // about 45 ms: two periods of the lowest voice
    std::unique_ptr<aubio_pitch_t, void (*)(aubio_pitch_t*)> pitch(
        new_aubio_pitch("yinfast", window, hop, uint_t(rate)), del_aubio_pitch);
    aubio_pitch_set_unit(pitch.get(), "Hz");
    aubio_pitch_set_silence(pitch.get(), -45);
    std::unique_ptr<fvec_t, void (*)(fvec_t*)> frame(new_fvec(hop), del_fvec);
    std::unique_ptr<fvec_t, void (*)(fvec_t*)> found(new_fvec(1), del_fvec);

    QList<double> hz;
    for (size_t at = 0; at + hop <= samples.size(); at += hop) {
        std::copy_n(samples.begin() + qsizetype(at), hop, frame->data);
        aubio_pitch_do(pitch.get(), frame.get(), found.get());
        const double f = fvec_get_sample(found.get(), 0);
        const bool voiced =
            aubio_pitch_get_confidence(pitch.get()) >= minimumConfidence && f >= lowestVoice && f <= highestVoice;
        hz.append(voiced ? f : 0.0);
    }

    // Fold octave jumps back to the recording's own register.
    QList<double> voiced;
    for (double f : std::as_const(hz))
        if (f > 0)
            voiced.append(f);
    const double typical = median(voiced);
    for (double& f : hz) {
        if (f > 0 && f > typical * 1.8)
            f /= 2;
        else if (f > 0 && f < typical * 0.55)
            f *= 2;
    }
    return hz;
}

ToneSurvey surveyTones(const QString& folder)
{
    static const QRegularExpression syllable(QStringLiteral("^[a-z]+([1-4])\\.mp3$"));
    const QDir dir(folder);
    QStringList files;
    QList<int> tones;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = syllable.match(name);
        if (match.hasMatch()) {
            files.append(name);
            tones.append(match.captured(1).toInt());
        }
    }

    // Decoding and tracking take a while: every core takes its share.
    QList<ToneShape> shapes(files.size());
    std::atomic<qsizetype> next = 0;
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread([&] {
            for (qsizetype i; (i = next++) < files.size();)
                shapes[i] = toneShape(trackPitch(dir.filePath(files[i])));
        });
    for (std::thread& worker : workers)
        worker.join();

    ToneSurvey survey;
    QList<double> heights;
    for (const ToneShape& shape : std::as_const(shapes))
        if (shape.voiced)
            heights.append(shape.height);
    survey.middle = median(heights);
    static const char* const names[] = {"", "level", "rising", "dipping", "falling"};
    QList<QList<double>> changes(5), dips(5), tops(5);
    QList<int> own(5), counts(5);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const int tone = tones[i];
        const int heard = classifyTone(shapes[i], survey.middle);
        ++counts[tone];
        changes[tone].append(shapes[i].change());
        dips[tone].append(shapes[i].dip());
        tops[tone].append(shapes[i].height);
        if (heard == tone)
            ++own[tone];
        else
            survey.mismatches.append(QStringLiteral("%1: tone %2, heard as %3 (change %4 st, dip %5 st)")
                                         .arg(files[i])
                                         .arg(tone)
                                         .arg(QString::fromLatin1(heard == 0 ? "nothing voiced" : names[heard]))
                                         .arg(shapes[i].change(), 0, 'f', 1)
                                         .arg(shapes[i].dip(), 0, 'f', 1));
    }
    for (int tone = 1; tone <= 4; ++tone)
        survey.rows.append(
            {tone, counts[tone], median(changes[tone]), median(dips[tone]), median(tops[tone]), own[tone]});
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
