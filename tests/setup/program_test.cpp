#include "site/scrambler.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quorvane::setup {
namespace {

using testing::HasSubstr;

/// The real quorvane-setup, in a process of its own.
class SetupProgram : public testing::Test {
protected:
    SetupProgram() {
        environment.remove("QUORVANE_CLAVE");
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(temporary.path());
    }

    void start(const QString& command, const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(command, arguments);
    }
    int finish() {
        EXPECT_TRUE(process.waitForFinished(-1));
        output += process.readAll().toStdString();
        return process.exitCode();
    }
    int run(const QStringList& arguments) {
        start(program, arguments);
        return finish();
    }
    int runAtATerminal(const QByteArray& password, const QByteArray& repeated) {
        output.clear();
        start("script", {"-qec", "'" + program + "' oficina", "/dev/null"});
        for (const auto& [prompt, answer] : {std::pair("caracteres): ", password), std::pair("clave: ", repeated)}) {
            while (!output.ends_with(prompt) && process.waitForReadyRead())
                output += process.readAll().toStdString();
            process.write(answer + '\n');
        }
        return finish();
    }
    QString storedPassword(table::RecordNumber account = 1) const {
        const site::Site site(directory, directory);
        return site::Scrambler(site).desencripta(site.open(site::usuario).read(account).raw(site::usuario.passw));
    }

    const QString program = QCoreApplication::applicationDirPath() + "/../bin/quorvane-setup";
    const QTemporaryDir temporary;
    const std::filesystem::path directory = text::toPath(temporary.filePath("oficina"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
    std::string output;
};

TEST_F(SetupProgram, TakesThePasswordFromTheEnvironmentAndDoesNotShowIt) {
    environment.insert("QUORVANE_CLAVE", "Ñandú7");
    ASSERT_EQ(run({"oficina", "--user", "ana:6", "--user", "luis:5"}), 0) << output;
    EXPECT_EQ(storedPassword(3), "Ñandú7");
    EXPECT_THAT(output, testing::Not(HasSubstr("Ñandú7")));
    for (const char* name : {"Recep", "Backup", "setup", "log_logo.gif", "sprite 10.jpg"})
        EXPECT_TRUE(exists(directory / name)) << name;
}

TEST_F(SetupProgram, WithoutATerminalMakesUpAPasswordAndShowsIt) {
    ASSERT_EQ(run({"oficina"}), 0) << output;
    const QString shown = QRegularExpression("Clave: (\\w{10}) ").match(QString::fromStdString(output)).captured(1);
    EXPECT_EQ(storedPassword(), shown) << output;

    EXPECT_EQ(run({"oficina"}), 1);
    EXPECT_EQ(storedPassword(), shown);
}

TEST_F(SetupProgram, AtATerminalAsksTwiceWithoutEcho) {
    EXPECT_EQ(runAtATerminal("tucan", "tocan"), 1);
    EXPECT_THAT(output, HasSubstr("no coinciden"));
    ASSERT_EQ(runAtATerminal("tucan", "tucan"), 0) << output;
    EXPECT_EQ(storedPassword(), "tucan");
    EXPECT_THAT(output, testing::Not(HasSubstr("tucan")));
}

TEST_F(SetupProgram, MakesNothingOfAMistypedCommand) {
    EXPECT_EQ(run({"oficina", "--catalog", "propios"}), 2);
    EXPECT_THAT(output, HasSubstr("Uso:"));
    EXPECT_EQ(run({"oficina", "--user", "ana"}), 1);
    EXPECT_FALSE(exists(directory));
}

} // namespace
} // namespace quorvane::setup
