#include "platform/widgetmessageboxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The real boxes, answered by the test as a learner would.
class TestWidgetMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void showsTextAsWrittenAndReturnsTheAnswer()
    {
        // The update question quotes the downloaded version page: markup in it once drew pictures
        // and formatting in the box.
        const QString text = QStringLiteral("Newest version:<b>4.5</b><img src=\"http://127.0.0.1/x.png\">");
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == text && label->textFormat() == Qt::PlainText)
                    shown = label->text();
            }
            box->button(QMessageBox::No)->click();
        });
        platform::WidgetMessageBoxes boxes;
        using Boxes = platform::MessageBoxes;
        QCOMPARE(boxes.show(text, QStringLiteral("license"), Boxes::Icon::Question, Boxes::Yes | Boxes::No), Boxes::No);
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(TestWidgetMessageBoxes)
#include "tst_widgetmessageboxes.moc"
