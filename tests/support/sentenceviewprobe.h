#pragma once

#include "lessons/sentenceview.h"
#include "widgets/picturebox.h"
#include "widgets/taggedclicks.h"

#include <QLabel>
#include <QtTest>

/// What the tests of the lesson and dialogue pages read off a sentence view's generated controls.
namespace probe {

inline QList<QWidget*> generated(const lessons::SentenceView* view)
{
    return view->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

inline QList<QLabel*> labels(const lessons::SentenceView* view)
{
    return view->content()->findChildren<QLabel*>();
}

inline QList<widgets::PictureBox*> speakers(const lessons::SentenceView* view)
{
    return view->content()->findChildren<widgets::PictureBox*>();
}

/// Returns the label of `view` captioned `text`; ends the test run when there is none.
inline QLabel* label(const lessons::SentenceView* view, const QString& text)
{
    for (QLabel* each : labels(view)) {
        if (each->text() == text)
            return each;
    }
    qFatal("no label %s", qPrintable(text));
}

/// Returns the speaker picture of `view` tagged `tag`; ends the test run when there is none.
inline widgets::PictureBox* speaker(const lessons::SentenceView* view, int tag)
{
    for (widgets::PictureBox* each : speakers(view)) {
        if (widgets::tagOf(each) == tag)
            return each;
    }
    qFatal("no speaker %d", tag);
}

/// Returns the captions of the labels under `root` marked red.
inline QStringList redLabels(const QWidget* root)
{
    QStringList red;
    for (QLabel* each : root->findChildren<QLabel*>()) {
        if (each->palette().color(QPalette::WindowText) == QColor(255, 0, 0))
            red << each->text();
    }
    return red;
}

} // namespace probe
