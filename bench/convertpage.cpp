// The conversion page as a learner uses it: the time from the Convert click on 1 MB of text to the
// result shown in the result box, and how long Cancel takes to answer during a 10 MB conversion.

#include "pinyin/conversionpage.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingmessageboxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

namespace {

QString makeTable()
{
    QString table = QStringLiteral("汉字拼音表\r\n");
    for (int i = 0; i < 20000; ++i)
        table += u' ' + QString(QChar(char16_t(0x4E00 + i))) + QStringLiteral("zhōng \r\n");
    return table;
}

QString makeText(qsizetype bytes)
{
    QRandomGenerator random(3);
    QString text;
    while (text.size() * 2 < bytes) {
        text += QChar(char16_t(0x4E00 + random.bounded(3000)));
        if (random.bounded(30) == 0)
            text += QStringLiteral("。\n");
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString table = makeTable();
    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    QWidget page;
    pinyin::ConversionPage conversion(&page, table, boxes, dialogs);
    auto* source = page.findChild<QPlainTextEdit*>(QStringLiteral("TntMemo9"));
    auto* result = page.findChild<QPlainTextEdit*>(QStringLiteral("TntMemo10"));
    page.show();
    QEventLoop loop;
    QObject::connect(&conversion, &pinyin::ConversionPage::conversionEnded, &loop, &QEventLoop::quit);

    source->setPlainText(makeText(1048576));
    QElapsedTimer timer;
    timer.start();
    conversion.convert();
    loop.exec();
    QApplication::processEvents(); // the result box lays out its text
    std::printf("Convert click to result shown, 1 MB of text: %.0f ms (%lld characters of result)\n",
                timer.nsecsElapsed() / 1e6, qlonglong(result->document()->characterCount()));

    source->setPlainText(makeText(10 * 1048576));
    qint64 cancelledAt = 0;
    QTimer::singleShot(200, [&] {
        cancelledAt = timer.nsecsElapsed();
        conversion.cancel();
    });
    timer.restart();
    conversion.convert();
    loop.exec();
    std::printf("Cancel during a 10 MB conversion: answered after %.1f ms (result shown)\n",
                (timer.nsecsElapsed() - cancelledAt) / 1e6);
    return 0;
}
