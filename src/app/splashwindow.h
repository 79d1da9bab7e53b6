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

private:
    /// Counts a second; closes the window after the ninth (design: Timer1Timer).
    void countTick();

    QLabel* m_version = nullptr; ///< (design: ver)
    QTimer m_tickTimer;          ///< ticks every second (design: Timer1)
    int m_ticks = 1;             ///< (design: the splash counter)
};

} // namespace app
