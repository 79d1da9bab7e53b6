/*
 * Plays a movie file in a widget. play() reads the file, and when readMovie() accepts it, keeps a
 * TimelinePlayback and a MoviePainter over the same shared Movie; any other file goes to a
 * fallback view made on demand. A precise timer drives nextFrame(), which advances the playback
 * and repaints, and runWhileMoving() is called after each change so the timer ticks only while a
 * movie is loaded, still moving and the view visible. clear() stops and drops all of it and hides
 * the fallback.
 */
#include "movieview.h"

#include "core/error.h"

#include <QFile>
#include <QPainter>

namespace platform {

MovieView::MovieView(QWidget* parent, AnimationViews& fallback)
    : AnimationView(parent)
    , m_fallbackViews(fallback)
{
    // paintEvent() fills the whole rectangle on every call, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &MovieView::nextFrame);
}

void MovieView::play(const QString& path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file shows nothing, as with any player.
        emit downloadBegin();
        emit downloadComplete();
        return;
    }
    const QByteArray bytes = file.readAll();
    std::shared_ptr<const Movie> movie;
    try {
        movie = std::make_shared<const Movie>(readMovie(bytes));
    } catch (const core::Error&) {
        // The fallback plays the same path; its download signals reach this view's listeners
        // through the connections made in fallback().
        AnimationView& other = fallback();
        other.show();
        other.play(path);
        return;
    }
    emit downloadBegin();
    m_playback.emplace(movie);
    m_painter.emplace(movie);
    // Truncates to whole milliseconds: 24 frames per second gives 1000 / 24 = 41.67, so 41 ms.
    m_frames.setInterval(int(1000.0 / movie->framesPerSecond));
    update();
    // A movie that is still from its first frame never starts the timer.
    runWhileMoving();
    emit downloadComplete();
}

void MovieView::clear()
{
    m_frames.stop();
    m_playback.reset();
    m_painter.reset();
    // The fallback view is cleared and hidden, not deleted, so the next file it takes reuses it.
    clearFallback();
    update();
}

void MovieView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const std::optional<swf::Color> background = m_playback ? m_playback->movie().background : std::nullopt;
    // White when no movie is loaded or the movie gives no background.
    painter.fillRect(rect(), background ? QColor(background->red, background->green, background->blue) : Qt::white);
    if (m_playback)
        m_painter->paint(painter, *m_playback, rect());
}

void MovieView::showEvent(QShowEvent* event)
{
    AnimationView::showEvent(event);
    runWhileMoving();
}

void MovieView::hideEvent(QHideEvent* event)
{
    AnimationView::hideEvent(event);
    // showEvent() starts the timer again through runWhileMoving() if the movie still moves.
    m_frames.stop();
}

void MovieView::resizeEvent(QResizeEvent* event)
{
    AnimationView::resizeEvent(event);
    // Keeps the fallback covering the whole view.
    if (m_fallback)
        m_fallback->setGeometry(rect());
}

void MovieView::nextFrame()
{
    m_playback->advance();
    update();
    runWhileMoving();
}

void MovieView::runWhileMoving()
{
    if (m_playback && !m_playback->still() && isVisible())
        m_frames.start();
    else
        m_frames.stop();
}

AnimationView& MovieView::fallback()
{
    // The QPointer turns null if the fallback is deleted elsewhere, and a new one is then made
    // here.
    if (!m_fallback) {
        m_fallback = m_fallbackViews.create(this);
        m_fallback->setGeometry(rect());
        connect(m_fallback, &AnimationView::downloadBegin, this, &AnimationView::downloadBegin);
        connect(m_fallback, &AnimationView::downloadComplete, this, &AnimationView::downloadComplete);
    }
    return *m_fallback;
}

void MovieView::clearFallback()
{
    if (!m_fallback)
        return;
    m_fallback->clear();
    m_fallback->hide();
}

} // namespace platform
