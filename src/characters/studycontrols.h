#pragma once

#include <QObject>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace characters {

/// The study controls the single-character and HSK pages share: previous and next buttons, the
/// in-order or random choice, the manual or automatic choice with its two-second step timer, and the
/// read-aloud tick box. The page makes and places the controls (their names, captions and places
/// differ); this wires them, owns the timer and asks the page for steps.
class StudyControls final : public QObject {
    Q_OBJECT

public:
    /// The page's controls, owned by the page.
    struct Controls {
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
        QRadioButton* inOrder = nullptr;
        QRadioButton* random = nullptr;
        QRadioButton* manual = nullptr;
        QRadioButton* automatic = nullptr;
        QCheckBox* readAloud = nullptr;
    };

    /// Wires `controls` and makes the step timer named `timerName`; `parent` owns this object.
    StudyControls(const Controls& controls, const char* timerName, QObject* parent);

    /// Returns whether the random order is chosen.
    bool random() const;
    /// Returns whether the read-aloud box is ticked.
    bool readAloud() const;
    /// Returns whether the next button is enabled.
    bool nextEnabled() const;
    /// Enables or disables the previous button.
    void setPreviousEnabled(bool enabled);
    /// Enables or disables the next button.
    void setNextEnabled(bool enabled);
    /// Ends automatic study: the manual choice is ticked and the timer stops.
    void endAutomatic();

signals:
    /// A button asks for a step: −1 the previous button, +1 the next one.
    void stepRequested(int delta);
    /// The timer asks for the automatic step (design: Timer4Timer, Timer5Timer).
    void automaticStepDue();
    /// The in-order choice was clicked (design: radio_hsk1Click).
    void inOrderChosen();

private:
    Controls m_controls;
    QTimer* m_stepTimer = nullptr; ///< steps every two seconds in automatic mode (design: Timer4, Timer5)
};

} // namespace characters
