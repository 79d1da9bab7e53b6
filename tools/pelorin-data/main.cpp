// pelorin-data: scrambles and unscrambles the program's data texts for content authors.
//
//   pelorin-data scramble   --key general|hsk [--option-ini FILE] IN OUT
//   pelorin-data unscramble --key general|hsk [--option-ini FILE] IN OUT

#include "content/datakeys.h"
#include "content/scrambledfilestream.h"
#include "content/settings.h"
#include "core/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

QByteArray readInput(const QString& path)
{
    QFile file(path);
    // Reads the whole file into memory; failure to open throws with the path and the system's
    // reason.
    if (!file.open(QIODevice::ReadOnly))
        throw core::Error::cannotOpen(path, file.errorString());
    return file.readAll();
}

void writeOutput(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and only replaces path on commit, so a failed write
    // leaves any earlier file at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw core::Error(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

// Returns 2 for usage errors, 1 for failures to read, write or find keys, and 0 on success.
int run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scrambles and unscrambles the program's data texts."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("scramble or unscramble"));
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("the file to read"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("the file to write"));
    const QCommandLineOption keyOption(
        QStringLiteral("key"), QStringLiteral("general (character texts, dictionary) or hsk"), QStringLiteral("name"));
    const QCommandLineOption iniOption(QStringLiteral("option-ini"),
                                       QStringLiteral("read the keys from this settings file ([data] key, hskkey)"),
                                       QStringLiteral("file"));
    parser.addOption(keyOption);
    parser.addOption(iniOption);
    // process prints help or an option error and exits the program itself, so the checks below
    // only see known options.
    parser.process(arguments);

    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    // Exactly command, IN and OUT; value(0) gives an empty string when there are no arguments, so
    // that case also reaches the usage message.
    if (positional.size() != 3 || (command != u"scramble" && command != u"unscramble")) {
        err << "usage: pelorin-data scramble|unscramble --key general|hsk [--option-ini FILE] IN OUT\n";
        return 2;
    }
    const QString keyName = parser.value(keyOption);
    if (keyName != u"general" && keyName != u"hsk") {
        err << "pelorin-data: --key must be general or hsk\n";
        return 2;
    }
    // A settings file given but absent is reported with its path before any keys are read.
    if (parser.isSet(iniOption) && !QFile::exists(parser.value(iniOption))) {
        err << "pelorin-data: settings file \"" << parser.value(iniOption) << "\" does not exist\n";
        return 1;
    }

    try {
        // Without --option-ini the keys built into the program are used.
        const content::DataKeys keys = parser.isSet(iniOption) ? content::Settings(parser.value(iniOption)).dataKeys()
                                                               : content::DataKeys::builtIn();
        // A reference into keys, which stays alive to the end of the try block.
        const QByteArray& key = keyName == u"hsk" ? keys.hsk : keys.general;
        if (key.isEmpty())
            throw core::Error(QStringLiteral("The %1 key is empty.").arg(keyName));
        const QString& in = positional[1];
        const QString& out = positional[2];
        // The input is read in full before the output is written, so IN and OUT may name the same
        // file.
        writeOutput(out, command == u"scramble" ? content::scramble(readInput(in), key)
                                                : content::unscramble(readInput(in), key));
    } catch (const core::Error& error) {
        err << "pelorin-data: " << error.text() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before arguments() can be read.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelorin-data"));
    return run(QCoreApplication::arguments());
}
