// render-picture: renders SVG drawings to the pictures of the data tree.
//
//   render-picture IN.svg OUT.(bmp|png|jpg) WIDTH HEIGHT
//   render-picture --cards CARDS.txt --openmoji SVG_DIR --drawings DIR --out PICTURE_DIR
//
// The first form renders one drawing stretched to the given size. The second renders the picture of
// every card of the authored card list as PICTURE_DIR/<category>/<category>-<n>.jpg; SVG_DIR holds the
// openmoji colour pictures named by hexcode, DIR the card list's own drawings.

#include "cardpicture.h"
#include "cardsource.h"
#include "sourcefiles.h"

#include "core/error.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Shared by both usage messages, so the one-file form also shows the card form.
const char* const cardsUsage = "render-picture --cards CARDS.txt --openmoji SVG_DIR --drawings DIR --out PICTURE_DIR\n";

// One error stream for all messages, created on first use.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

int renderOne(const QStringList& arguments)
{
    bool wide = false;
    bool high = false;
    // value() gives an empty string past the end, which leaves wide or high false, so too few
    // arguments reach the usage message instead of indexing out of range.
    const int width = arguments.value(3).toInt(&wide);
    const int height = arguments.value(4).toInt(&high);
    if (arguments.size() != 5 || !wide || !high || width <= 0 || height <= 0) {
        err() << "usage: render-picture IN.svg OUT WIDTH HEIGHT\n       " << cardsUsage;
        return 2;
    }
    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) {
        err() << "render-picture: cannot read the drawing \"" << arguments[1] << "\"\n";
        return 1;
    }
    QImage image(width, height, QImage::Format_RGB32);
    // RGB32 has no alpha, so transparent parts of the drawing come out white.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without a target rectangle the drawing fills the whole image, stretched to width × height
    // whatever its own proportions.
    drawing.render(&painter);
    painter.end();
    // QImage::save picks the format from the suffix of OUT.
    if (!image.save(arguments[2])) {
        err() << "render-picture: cannot write \"" << arguments[2] << "\"\n";
        return 1;
    }
    return 0;
}

void writeJpeg(const QImage& picture, const QString& path)
{
    // The format is named explicitly, so the file is JPEG whatever the suffix of path.
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    if (!writer.write(picture))
        throw core::Error(
            QStringLiteral("Cannot write \"%1\". %2").arg(QDir::toNativeSeparators(path), writer.errorString()));
}

int renderCards(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QStringList names{QStringLiteral("cards"), QStringLiteral("openmoji"), QStringLiteral("drawings"),
                            QStringLiteral("out")};
    for (const QString& name : names)
        parser.addOption(QCommandLineOption(name, name, QStringLiteral("path")));
    const auto given = [&](const QString& name) { return parser.isSet(name); };
    // parse rather than process: a bad option returns false here and prints this tool's usage
    // instead of exiting through Qt.
    const bool complete = parser.parse(arguments) && parser.positionalArguments().isEmpty()
                          && std::all_of(names.begin(), names.end(), given);
    if (!complete) {
        err() << "usage: " << cardsUsage;
        return 2;
    }
    const QString emojiDir = parser.value(names[1]);
    const QString drawingsDir = parser.value(names[2]);
    const QDir out(parser.value(names[3]));
    const QList<pack::CardCategory> categories = pack::parseCardSource(pack::readSourceText(parser.value(names[0])));
    qsizetype total = 0;
    for (const pack::CardCategory& category : categories)
        total += category.cards.size();
    qsizetype done = 0;
    for (const pack::CardCategory& category : categories) {
        if (!out.mkpath(category.name))
            throw core::Error(QStringLiteral("Cannot make the folder \"%1\".").arg(out.filePath(category.name)));
        // Cards are numbered from 1 within their category in list order, so the third card of
        // "animals" becomes animals/animals-3.jpg.
        for (int n = 1; n <= category.cards.size(); ++n) {
            const pack::Card& card = category.cards[n - 1];
            try {
                const QByteArray svg = cardpicture::artDocument(card.art, emojiDir, drawingsDir);
                writeJpeg(cardpicture::cardPicture(svg, cardpicture::framingOf(card.art.kind)),
                          out.filePath(QStringLiteral("%1/%1-%2.jpg").arg(category.name).arg(n)));
            } catch (const core::Error& error) {
                // Rethrown with the card number, category and source line; the first failing card
                // stops the whole run.
                throw core::Error(
                    QStringLiteral("Card %1 of %2 (%3): %4").arg(n).arg(category.name, card.line, error.text()));
            }
        }
        done += category.cards.size();
        // Progress is printed once per finished category, as a running total out of every card.
        QTextStream(stdout) << "cards: " << done << '/' << total << " (" << category.name << ")\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application is created, so rendering runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // A first argument starting with "--" selects the card form; anything else, including no
    // arguments, goes to renderOne, which prints the usage when needed.
    if (!arguments.value(1).startsWith(u"--"))
        return renderOne(arguments);
    try {
        return renderCards(arguments);
    } catch (const core::Error& error) {
        err() << "render-picture: " << error.text() << "\n";
        return 1;
    }
}
