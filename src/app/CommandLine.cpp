/*
 * Turns the argument list into either the options to play with or a text and status to end on. The
 * checks run in a fixed order: a parse error, then help, version, stray arguments and empty
 * values. The first that applies decides the answer.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>

#include <fmt/format.h>

#include "engine/storage/Device.h"

namespace app {
namespace {

constexpr int kUsageError = 2;

EarlyExit Refuse(const QString& reason) {
    return {kUsageError, fmt::format("quillory: {} See quillory --help.\n", reason.toStdString())};
}

}  // namespace

std::variant<CommandLine, EarlyExit> ParseCommandLine(const QStringList& arguments) {
    const QCommandLineOption dataDir("data-dir", "Keep the player's data in this folder.", "DIR");
    const QCommandLineOption backendHost("backend-host", "Use ports 8081-8087 of this host, not the local backend.",
                                         "HOST");
    const QCommandLineOption testScene("test-scene", "Log in as a guest and open the test scene.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Quillory: spell your way around the world.");
    parser.addOptions({dataDir, backendHost, testScene, help, version});
    // parse() reports an error by returning false, where process() would end the program itself.
    if (!parser.parse(arguments)) {
        return Refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        // Help wins over a stray argument: "--help extra" prints the help with status 0.
        return EarlyExit{.text = parser.helpText().toStdString()};
    }
    if (parser.isSet(version)) {
        return EarlyExit{.text = fmt::format("Quillory {}\n", engine::Device::AppVersion())};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    for (const QCommandLineOption& option : {dataDir, backendHost}) {
        // The parser accepts an empty value, as in "--data-dir=", which would otherwise count as a
        // folder that was given.
        if (parser.isSet(option) && parser.value(option).isEmpty()) {
            return Refuse(QString("Missing value after '--%1'.").arg(option.names().first()));
        }
    }
    // An option left out becomes nullopt, so the caller can choose its own default.
    const auto valueOf = [&](const QCommandLineOption& option) {
        return parser.isSet(option) ? std::optional(parser.value(option).toStdString()) : std::nullopt;
    };
    return CommandLine{valueOf(dataDir), valueOf(backendHost), parser.isSet(testScene)};
}

}  // namespace app
