#include "studycontrols.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace characters {

StudyControls::StudyControls(const Controls& controls, const char* timerName, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
{
    m_stepTimer = new QTimer(this);
    m_stepTimer->setObjectName(QString::fromLatin1(timerName));
    m_stepTimer->setInterval(2000);
    connect(m_stepTimer, &QTimer::timeout, this, &StudyControls::automaticStepDue);

    connect(controls.previous, &QPushButton::clicked, this, [this] { emit stepRequested(-1); });
    connect(controls.next, &QPushButton::clicked, this, [this] { emit stepRequested(+1); });
    connect(controls.inOrder, &QRadioButton::clicked, this, &StudyControls::inOrderChosen);
    // The manual choice stops the timer (design: radio_dzxx3Click, radio_hsk3Click), the automatic
    // one starts it (design: radio_dzxx4Click, radio_hsk4Click).
    connect(controls.manual, &QRadioButton::clicked, m_stepTimer, &QTimer::stop);
    connect(controls.automatic, &QRadioButton::clicked, m_stepTimer, qOverload<>(&QTimer::start));
}

bool StudyControls::random() const
{
    return m_controls.random->isChecked();
}

bool StudyControls::readAloud() const
{
    return m_controls.readAloud->isChecked();
}

bool StudyControls::nextEnabled() const
{
    return m_controls.next->isEnabled();
}

void StudyControls::setPreviousEnabled(bool enabled)
{
    m_controls.previous->setEnabled(enabled);
}

void StudyControls::setNextEnabled(bool enabled)
{
    m_controls.next->setEnabled(enabled);
}

void StudyControls::endAutomatic()
{
    m_controls.manual->setChecked(true);
    m_stepTimer->stop();
}

} // namespace characters
