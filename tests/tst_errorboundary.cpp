#include "app/application.h"
#include "core/error.h"
#include "support/recordingmessageboxes.h"

#include <QtTest>

#include <stdexcept>

namespace {

// A control whose handler fails the way a page handler can.
class FailingHandler final : public QObject {
public:
    std::function<void()> handler;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            handler();
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

class TestErrorBoundary : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_boxes.shown.clear();
        static_cast<app::Application*>(qApp)->setErrorBoxes(&m_boxes);
    }

    void uncaughtErrorShowsTheErrorBox_data()
    {
        QTest::addColumn<bool>("ownError");
        QTest::newRow("program error") << true;
        QTest::newRow("other exception") << false;
    }
    void uncaughtErrorShowsTheErrorBox()
    {
        QFETCH(bool, ownError);
        FailingHandler control;
        control.handler = [ownError] {
            if (ownError)
                throw core::Error(QStringLiteral("'abc' is not a valid integer value"));
            throw std::runtime_error("'abc' is not a valid integer value");
        };
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&control, &event);

        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].caption, QStringLiteral("Pelorin"));
        QCOMPARE(m_boxes.shown[0].text, QStringLiteral("'abc' is not a valid integer value"));
        QCOMPARE(m_boxes.shown[0].icon, platform::MessageBoxes::Icon::Error);
        QCOMPARE(m_boxes.shown[0].buttons, platform::MessageBoxes::Buttons(platform::MessageBoxes::Ok));
    }

    void programGoesOnAfterAnError()
    {
        FailingHandler control;
        int handled = 0;
        control.handler = [&] {
            if (++handled == 1)
                throw core::Error(QStringLiteral("first fails"));
        };
        // Posted events run from the event loop, the way clicks and timers do.
        QCoreApplication::postEvent(&control, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&control, new QEvent(QEvent::User));
        QTRY_COMPARE(handled, 2);
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, QStringLiteral("first fails"));
    }

private:
    RecordingMessageBoxes m_boxes;
};

int main(int argc, char** argv)
{
    app::Application application(argc, argv);
    TestErrorBoundary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorboundary.moc"
