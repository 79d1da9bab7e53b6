#pragma once

#include "platform/animationview.h"
#include "platform/moviepainter.h"

#include <QPointer>
#include <QTimer>

#include <optional>

namespace platform {

/// The program's animation view. The movies the program draws itself (what readMovie() reads) it
/// plays with QPainter, frame by frame while it is shown, and not at all once the movie stands still
/// or the view is hidden; any other movie it hands to a view of its fallback, made when the first
/// such movie is played.
class MovieView final : public AnimationView {
    Q_OBJECT

public:
    MovieView(QWidget* parent, AnimationViews& fallback);

    /// Plays the file at `path` from its first frame. Throws core::Error when the movie needs the
    /// fallback view and none can be made.
    void play(const QString& path) override;
    void clear() override;

    /// Returns whether the view is drawing frames: a movie is shown and is still moving.
    bool playing() const { return m_frames.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nextFrame();
    void runWhileMoving();
    AnimationView& fallback();
    void clearFallback();

    AnimationViews& m_fallbackViews;
    QPointer<AnimationView> m_fallback;
    std::optional<TimelinePlayback> m_playback;
    std::optional<MoviePainter> m_painter;
    QTimer m_frames;
};

/// Makes MovieView views, whose other movies play in views of `fallback`.
class MovieViews final : public AnimationViews {
public:
    explicit MovieViews(AnimationViews& fallback)
        : m_fallback(fallback)
    {
    }

    AnimationView* create(QWidget* parent) override { return new MovieView(parent, m_fallback); }

private:
    AnimationViews& m_fallback;
};

} // namespace platform
