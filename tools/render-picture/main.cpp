// render-picture: renders an SVG drawing to a picture file of the given size for the data tree.
//
//   render-picture IN.svg OUT.(bmp|png|jpg) WIDTH HEIGHT

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    bool wide = false;
    bool high = false;
    const int width = arguments.value(3).toInt(&wide);
    const int height = arguments.value(4).toInt(&high);
    if (arguments.size() != 5 || !wide || !high || width <= 0 || height <= 0) {
        err << "usage: render-picture IN.svg OUT WIDTH HEIGHT\n";
        return 2;
    }
    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) {
        err << "render-picture: cannot read the drawing \"" << arguments[1] << "\"\n";
        return 1;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    if (!image.save(arguments[2])) {
        err << "render-picture: cannot write \"" << arguments[2] << "\"\n";
        return 1;
    }
    return 0;
}
