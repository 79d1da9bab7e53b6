#pragma once

#include "core/error.h"
#include "platform/animationview.h"

#include <QPointer>
#include <QStringList>

/// An animation view that records what it was asked to play.
class RecordingAnimationView final : public platform::AnimationView {
public:
    using AnimationView::AnimationView;
    void play(const QString& path) override { calls << u"play " + path; }
    void clear() override { calls << QStringLiteral("clear"); }

    QStringList calls;
};

/// Makes recording views, or fails when `unavailable` is set.
class RecordingAnimationViews final : public platform::AnimationViews {
public:
    platform::AnimationView* create(QWidget* parent) override
    {
        if (unavailable)
            throw core::Error(QStringLiteral("The animation player is not installed."));
        auto* view = new RecordingAnimationView(parent);
        views << view;
        return view;
    }

    QList<QPointer<RecordingAnimationView>> views;
    bool unavailable = false;
};
