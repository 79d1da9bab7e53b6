// The baseline of the start-up benchmark: a minimal Qt Widgets program that shows a maximised
// window and ends as soon as it is idle.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
