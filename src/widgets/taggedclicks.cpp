#include "taggedclicks.h"

#include "mouse.h"

#include <QVariant>
#include <QWidget>

namespace widgets {

namespace {

constexpr char tagProperty[] = "tag";

} // namespace

void setTag(QWidget* control, int tag)
{
    control->setProperty(tagProperty, tag);
}

int tagOf(const QWidget* control)
{
    return control->property(tagProperty).toInt();
}

void makeClickable(QWidget* control, std::function<void()> handler)
{
    control->setCursor(Qt::PointingHandCursor);
    onMouse(control, {.click = std::move(handler)});
}

} // namespace widgets
