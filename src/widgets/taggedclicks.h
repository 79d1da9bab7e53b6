#pragma once

#include <functional>

class QLabel;
class QWidget;

namespace widgets {

class PictureBox;

/// Gives `control` the tag its click handler reads.
void setTag(QWidget* control, int tag);
/// Returns the tag of `control` (0 when it has none).
int tagOf(const QWidget* control);

/// Makes a left click on `control` run `handler`, under a hand cursor (design: the OnClick of a
/// generated label or picture).
void makeClickable(QWidget* control, std::function<void()> handler);

/// The click handlers of generated labels and pictures: each is given the control clicked, whose tag
/// tells which one it is.
struct TaggedClicks {
    std::function<void(QLabel*)> label;
    std::function<void(PictureBox*)> picture;
};

} // namespace widgets
