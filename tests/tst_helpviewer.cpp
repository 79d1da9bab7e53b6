#include "platform/chmhelpviewer.h"
#include "support/recordingurlopener.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtEndian>
#include <QtTest>

namespace {

const QByteArray welcomePage = "<html><head><title>Welcome</title>\n"
                               "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"></head>\n"
                               "<body><h1 class=\"title\">Welcome to the help</h1>\n"
                               "<p><img src=\"pictures/dot.png\"></p>\n"
                               "<p><a href=\"pages/second.htm\">Second page</a></p>\n"
                               "<p><a href=\"https://example.org/pelorin\">Web site</a>\n"
                               "<a href=\"mailto:learner@example.org\">E-mail</a></p></body></html>\n";

// In a folder of its own, so links must resolve against the page's folder both ways.
const QByteArray secondPage = "<html><head>\n"
                              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>\n"
                              "<body><p>第二页 Second page text</p>\n"
                              "<p><a href=\"../welcome.htm\">Back to welcome</a></p></body></html>\n";

const QColor titleColour(0xc0, 0x00, 0x00);

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Clicks the middle of the first occurrence of `text`, which is a link.
void clickText(QTextBrowser* browser, const QString& text)
{
    QTextCursor cursor = browser->document()->find(text);
    QVERIFY2(!cursor.isNull(), qPrintable(text));
    cursor.setPosition((cursor.selectionStart() + cursor.selectionEnd()) / 2);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString chmcmd = QStandardPaths::findExecutable("chmcmd");
        QVERIFY2(!chmcmd.isEmpty(), "chmcmd (Debian fp-utils) builds the test's help file");
        QVERIFY(m_dir.isValid());
        writeFile(m_dir.filePath("help.hhp"), "[OPTIONS]\nCompiled file=help.chm\nDefault topic=welcome.htm\n\n"
                                              "[FILES]\nwelcome.htm\npages/second.htm\nstyle.css\npictures/dot.png\n");
        writeFile(m_dir.filePath("welcome.htm"), welcomePage);
        writeFile(m_dir.filePath("pages/second.htm"), secondPage);
        writeFile(m_dir.filePath("style.css"), "h1.title { color: #c00000; }\n");
        QImage dot(2, 2, QImage::Format_RGB32);
        dot.fill(Qt::green);
        QVERIFY(QDir(m_dir.path()).mkdir("pictures"));
        QVERIFY(dot.save(m_dir.filePath("pictures/dot.png")));
        QProcess compiler;
        compiler.setWorkingDirectory(m_dir.path());
        compiler.setProcessChannelMode(QProcess::MergedChannels);
        compiler.start(chmcmd, {"help.hhp"});
        QVERIFY(compiler.waitForFinished());
        QVERIFY2(compiler.exitCode() == 0, compiler.readAll().constData());
        m_helpFile = m_dir.filePath("help.chm");
        QVERIFY(QFileInfo(m_helpFile).size() > 0);
    }

    void showsTopicWithStyleAndPicture()
    {
        platform::ChmHelpViewer viewer(m_urls);
        viewer.showTopic(m_helpFile, "welcome.htm");
        QMainWindow* window = viewer.window();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), "Pelorin Help");
        QVERIFY(window->isVisible());
        QTextDocument* document = browserOf(viewer)->document();
        QVERIFY(document->toPlainText().contains("Welcome to the help"));
        QCOMPARE(document->find("Welcome").charFormat().foreground().color(), titleColour);

        // The picture the page names, not the browser's stand-in for one it could not load.
        QTextCursor picture = document->find(QString(QChar::ObjectReplacementCharacter));
        QVERIFY(!picture.isNull());
        const QString name = picture.charFormat().toImageFormat().name();
        const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
        // Laying the page out has loaded the picture into the document.
        QCOMPARE(resource.typeId(), QMetaType::QPixmap);
        const QImage image = resource.value<QPixmap>().toImage();
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::green));
    }

    void internalLinksStayInWindow()
    {
        platform::ChmHelpViewer viewer(m_urls);
        viewer.showTopic(m_helpFile, "welcome.htm");
        QTextBrowser* browser = browserOf(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));

        clickText(browser, "Second page");
        QCOMPARE(browser->source(), QUrl("chm:///pages/second.htm"));
        QVERIFY(browser->toPlainText().contains("第二页 Second page text"));
        clickText(browser, "Back to welcome");
        QCOMPARE(browser->source(), QUrl("chm:///welcome.htm"));
        QVERIFY(browser->toPlainText().contains("Welcome to the help"));
        QVERIFY(m_urls.opened.isEmpty());
        browser->backward();
        QCOMPARE(browser->source(), QUrl("chm:///pages/second.htm"));
    }

    void outsideLinksGoToSystem_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("answer");
        QTest::newRow("web site") << "Web site" << QUrl("https://example.org/pelorin") << true;
        QTest::newRow("e-mail") << "E-mail" << QUrl("mailto:learner@example.org") << true;
        QTest::newRow("no browser") << "Web site" << QUrl("https://example.org/pelorin") << false;
    }
    void outsideLinksGoToSystem()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, url);
        QFETCH(bool, answer);
        RecordingUrlOpener urls;
        urls.answer = answer;
        platform::ChmHelpViewer viewer(urls);
        viewer.showTopic(m_helpFile, "welcome.htm");
        QTextBrowser* browser = browserOf(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));

        clickText(browser, link);
        QCOMPARE(urls.opened, QList<QUrl>{url});
        QCOMPARE(browser->source(), QUrl("chm:///welcome.htm"));
        // Without a program to open it, the address is left where the learner can read it.
        QCOMPARE(viewer.window()->statusBar()->currentMessage().contains(url.toString()), !answer);
    }

    void reportsMissingFileOrTopic_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("named");
        const QString absent = m_dir.filePath("absent.chm");
        QTest::newRow("no such file") << absent << "welcome.htm" << QDir::toNativeSeparators(absent);
        QTest::newRow("not a help file") << m_dir.filePath("style.css") << "welcome.htm"
                                         << QDir::toNativeSeparators(m_dir.filePath("style.css"));
        QTest::newRow("no such topic") << m_helpFile << "absent.htm"
                                       << "absent.htm";
        // chmlib trusts the header: a damaged one made it read past its buffers and ask for gigabytes.
        const auto damaged = [this](const char* name, qsizetype keep, qsizetype at, quint64 value) {
            QFile source(m_helpFile);
            QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
            if (keep >= 0)
                bytes.truncate(keep);
            if (at >= 0)
                qToLittleEndian(value, bytes.data() + at);
            const QString path = m_dir.filePath(QString::fromLatin1(name));
            writeFile(path, bytes);
            QTest::newRow(name) << path << "welcome.htm" << QDir::toNativeSeparators(path);
        };
        damaged("cut-in-its-header.chm", 0x50, -1, 0);
        damaged("cut-in-its-directory.chm", 0x100, -1, 0);
        damaged("directory-past-the-end.chm", -1, 0x50, quint64(1) << 40);
        damaged("huge-directory-chunks.chm", -1, 0x78 + 0x10, 0xFFFFF000);
    }
    void reportsMissingFileOrTopic()
    {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        QFETCH(QString, named);
        platform::ChmHelpViewer viewer(m_urls);
        viewer.showTopic(file, topic);
        QTextBrowser* browser = browserOf(viewer);
        QVERIFY(viewer.window()->isVisible());
        QVERIFY2(browser->toPlainText().contains(named), qPrintable(browser->toPlainText()));

        // The same address in a readable file shows its page, not the report left from before.
        viewer.showTopic(m_helpFile, "welcome.htm");
        QVERIFY(browser->toPlainText().contains("Welcome to the help"));
    }

    void secondTopicReusesWindow()
    {
        platform::ChmHelpViewer viewer(m_urls);
        QVERIFY(viewer.window() == nullptr);
        viewer.showTopic(m_helpFile, "welcome.htm");
        QMainWindow* window = viewer.window();
        window->close();

        viewer.showTopic(m_helpFile, "pages/second.htm");
        QCOMPARE(viewer.window(), window);
        QVERIFY(window->isVisible());
        QVERIFY(browserOf(viewer)->toPlainText().contains("Second page text"));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return w->windowTitle() == "Pelorin Help"; }),
                 1);
    }

private:
    static QTextBrowser* browserOf(const platform::ChmHelpViewer& viewer)
    {
        return viewer.window()->findChild<QTextBrowser*>();
    }

    QTemporaryDir m_dir;
    QString m_helpFile;
    RecordingUrlOpener m_urls;
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
