#pragma once

#include "shell/layoutrule.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace shell {

/// The layout rule's view of a window: its named controls, found by object name when the view is
/// made (one walk over the window's children).
class WidgetBoxes final : public Boxes {
public:
    explicit WidgetBoxes(QWidget* window);

    std::optional<QRect> box(const QString& name) const override;
    void setBox(const QString& name, const QRect& box) override;

private:
    QHash<QString, QPointer<QWidget>> m_controls;
};

} // namespace shell
