#pragma once

#include "core/programfolder.h"

#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace app {

/// Where the splash window stands on a screen of `screen` size: centred as if it were 648 × 468,
/// halves rounded to the even integer.
QPoint splashPosition(QSize screen);

/// The splash window, also shown as the About window: the splash picture with the version, closed
/// by a click or by its timer after about nine seconds (design: Tsplash).
class SplashWindow final : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(const core::ProgramFolder& folder, QWidget* parent = nullptr);

    /// Shows the window at its place, fading in over 1000 ms.
    void showFading();

    /// The timer ticks of all splash windows: set to 1 when one is created.
    static int counter;

private:
    void Timer1Timer();

    QLabel* ver = nullptr;
    QTimer Timer1;
};

} // namespace app
