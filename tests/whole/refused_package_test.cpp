// A point gave two certificates one number. Its offices mend it with the program's own screens, as the guide to
// packages says, from the first office to the last, and every person then stands once above.

#include "deaths/death_screens.h"
#include "exchange/reception.h"
#include "exchange/sending.h"
#include "exchange/zip/writer.h"
#include "forms/grid.h"
#include "registers/keeping.h"
#include "registrations.h"
#include "support/invented_records.h"

#include <gmock/gmock.h>

namespace quorvane::tests {
namespace {

namespace fs = std::filesystem;
using site::deaths, site::defunciones;
using testing::HasSubstr;

/// The entries of a death register's superior, by the keys that unfold them.
namespace menu {
const QString newRecord = "{Alt+I}\n";
const QString annul = "{Alt+I}{Down}{Down}\n";
const QString send = "{Alt+F}\n";
const QString resendSent = "{Alt+F}{Down}{Right}\n";
const QString resendModified = "{Alt+F}{Down}{Right}{Down}\n";
const QString receive = "{Alt+F}{Down}{Down}{Down}\n";
} // namespace menu

/// A death certificate, as the clerk keys it in "Nuevo Registro".
QString certificateOf(const QString& identity, const QString& sex) {
    using namespace deaths::keyed;
    return office + identity + sex + residence + occurrence + certification + lineA + otherLines + basicCause +
           certifier;
}
const QString beto = certificateOf("rojas\nquispe\nbeto\n\n\n", deaths::keyed::man);
const QString fernanda = certificateOf("lopez\nvega\nfernanda\n\n\n", deaths::keyed::woman);

/// An office whose superior of deaths works its screens through the menus, logged in as the real program is.
class Office : public TestSite {
public:
    explicit Office(const QString& key)
        : TestSite({.glo_ccoddisa = key.mid(0, 2),
                    .glo_ccodred = key.mid(2, 2),
                    .glo_ccodmicrored = key.mid(4, 2),
                    .glo_cptodig = key.mid(6, 2)}) {
        change(site::usuario, 1, {{site::usuario.codperfil, 5}});
    }

    void receive(const fs::path& archive) const { exchange::Reception(*this, deaths, archive).merge(); }

    /// The clerk at work, from the login on; the program ends with it.
    std::unique_ptr<Clerk> login() const {
        auto clerk = std::make_unique<Clerk>();
        clerk->start([this, &desk = clerk->desk] { shell::sistema(desk, directory(), registrations()); });
        clerk->keys("admin\nsecreto\n");
        return clerk;
    }

    /// Each record that is not annulled: its number and its person, in the order of the numbers.
    std::vector<std::string> persons() const {
        std::vector<std::string> persons;
        open(defunciones).scan([&](const table::RowView& row) {
            if (row.text(defunciones.estado) != site::state::annulled)
                persons.push_back(std::string(row.text(defunciones.codregistr)) + " " +
                                  std::string(row.text(defunciones.id22apepat)) + " " +
                                  std::string(row.text(defunciones.id23apemat)) + " " +
                                  std::string(row.text(defunciones.id21nombre)));
        });
        std::ranges::sort(persons);
        return persons;
    }
    /// The answers of each record that is not annulled, but for the state and package number that each office sets.
    std::vector<std::string> answers() const {
        std::vector<std::string> answers;
        open(defunciones).scan([&](const table::RowView& row) {
            if (row.text(defunciones.estado) == site::state::annulled)
                return;
            table::Row answered(row);
            answered.set(defunciones.estado, "").set(defunciones.numenvio, 0);
            answers.emplace_back(answered.bytes());
        });
        std::ranges::sort(answers);
        return answers;
    }
};

void openMenu(Clerk& clerk, const QString& keys, const QString& screen) {
    clerk.keys(keys);
    ASSERT_EQ(clerk.screen(), screen);
}

void closeScreen(Clerk& clerk) {
    clerk.start([&] { clerk.desk.top()->close(); });
}

void keyIn(Clerk& clerk, const QString& certificate, const QString& number) {
    openMenu(clerk, menu::newRecord, "frmdefingreso_25");
    clerk.keys("{Alt+N}" + certificate + "{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), "Registro " + number + " Grabado");
    closeScreen(clerk);
}

void pick(Clerk& clerk, const fs::path& path) {
    clerk.click("cmdruta");
    clerk.keys(text::fromPath(path) + "\n");
}

/// "Recepcion de redes y microredes", one package after another: what each said, empty for none.
QStringList receive(const Office& office, const std::vector<fs::path>& archives) {
    const auto clerk = office.login();
    openMenu(*clerk, menu::receive, "frmrecepciondisadef");
    QStringList said;
    for (const fs::path& archive : archives) {
        pick(*clerk, archive);
        clerk->keys("{Alt+I}");
        QString message = clerk->dismiss();
        if (message.isEmpty()) {
            clerk->keys("{Alt+P}");
            message = clerk->dismiss();
            EXPECT_FALSE(clerk->shows("lbldiferencia"));
            clerk->keys("{Alt+E}");
        }
        said << message;
    }
    return said;
}

/// In "Eliminar Registro", the clerk looks the number up, steps down the rows that carry it to the person named in the
/// refusal, and annuls that row.
void annul(Clerk& clerk, const QString& number, int down, const QString& surname) {
    openMenu(clerk, menu::annul, "frmeliminadef_01");
    clerk.keys("{Alt+B}" + number + "\n");
    for (int step = 0; step < down; ++step)
        clerk.keys("{Down}");
    const auto& grid = clerk.find<forms::Grid>("Grid1");
    QStringList shown;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        shown << grid.cell(grid.currentRow(), column);
    EXPECT_THAT(shown.join('|').toStdString(), HasSubstr(surname.toStdString())) << down;
    clerk.keys("{Alt+E}{Alt+S}");
    EXPECT_EQ(clerk.dismiss(), "Registro 0000000" + number + " Eliminado");
    closeScreen(clerk);
}

class RefusedPackage : public testing::Test {
protected:
    /// ANA's invented record, BETO's keyed certificate, three more invented, then FERNANDA's keyed one: 1 to 6.
    RefusedPackage() {
        addInventedRecords(point, deaths, 1);
        auto clerk = point.login();
        keyIn(*clerk, beto, "00000002");
        addInventedRecords(point, deaths, 3);
    }

    /// A workstation without record locks read the counter as another one did, and gave FERNANDA BETO's number.
    void giveFernandaBetosNumber() {
        point.change(defunciones, 6, {{defunciones.codregistr, "00000002"}});
        point.change(site::correladef, 1, {{site::correladef.corregdef, 6}});
    }

    Office point{"01010203"};
    Office disa{"01000000"};
    const fs::path outbox = point.folder("salida");
};

TEST_F(RefusedPackage, ReachesTheOfficeAboveByTheProgramsOwnSteps) {
    {
        auto clerk = point.login();
        keyIn(*clerk, fernanda, "00000006");
    }
    // As an older program made it: the six records marked sent, two of them under one number.
    const exchange::SentPackage first = exchange::sendUnsent({point, deaths, outbox, {}}, {{2000, 1, 1}, {2030, 1, 1}});
    giveFernandaBetosNumber();
    const fs::path data = point.crutarece() / text::toPath(first.name.dataTable());
    ASSERT_TRUE(
        table::Table::open(data).update(6, [](table::Row& row) { row.set(defunciones.codregistr, "00000002"); }));
    exchange::ZipWriter(first.archive, {data, point.crutarece() / text::toPath(first.name.logTable())},
                        table::systemFiles(), {})
        .publish();

    const QStringList refused = receive(disa, {first.archive});
    for (const char* person :
         {"   ROJAS QUISPE BETO, defunción del 14/06/2024", "   LOPEZ VEGA FERNANDA, defunción del 14/06/2024"})
        EXPECT_THAT(refused[0].toStdString(), HasSubstr(person));
    EXPECT_EQ(disa.open(defunciones).size(), 0U);

    // The point annuls the row of the person to key again, keys her anew, resends the refused package and sends the
    // new record and the one now modified.
    {
        auto clerk = point.login();
        annul(*clerk, "2", 1, "LOPEZ");
        keyIn(*clerk, fernanda, "00000006");
        openMenu(*clerk, menu::resendSent, "frmreenviozipdef");
        clerk->keys("{Alt+G}{Alt+S}");
        EXPECT_THAT(clerk->dismiss().toStdString(), HasSubstr("PROCESO DE REENVIO FINALIZADO"));
        closeScreen(*clerk);
        openMenu(*clerk, menu::send, "frmenviozipdef");
        pick(*clerk, outbox);
        clerk->keys("{Alt+G}{Alt+A}");
        EXPECT_THAT(clerk->dismiss().toStdString(), HasSubstr("CONTENIENDO 1 REGISTROS"));
        closeScreen(*clerk);
        openMenu(*clerk, menu::resendModified, "frmenviomodifzip2def");
        clerk->keys("{Alt+G}");
        EXPECT_EQ(clerk->dismiss(), "Se Generará un Envio conteniendo 1 Registros Modificados");
        clerk->dismiss();
        closeScreen(*clerk);
    }

    const fs::path resent = point.crutadata() / "SDEF010102030002.zip", keyedAgain = outbox / "SDEF010102030003.zip",
                   modified = point.crutadata() / "SDEF010102030004.zip";
    EXPECT_THAT(receive(disa, {resent, keyedAgain, modified}), testing::Each(QString()));
    EXPECT_EQ(disa.persons(), point.persons());
    EXPECT_EQ(disa.answers(), point.answers());
    EXPECT_EQ(disa.persons().size(), 6U);
}

// BETO stood above, in a version changed after FERNANDA was keyed, when a workstation without locks gave her his
// number. The point's own send refuses hers; its clerk annuls BETO's row, the one that the office above holds, and keys
// him again: FERNANDA then takes his place above, though her day is earlier than that of his version held there.
TEST_F(RefusedPackage, OfWhichOneStoodAboveEarlierLeavesEachPersonOnceAboveWhicheverIsAnnulled) {
    // The screens date what they save by the clock; so do the sends here.
    const QDate today = QDate::currentDate();
    point.setToday(today);
    disa.setToday(today);
    disa.receive(exchange::sendUnsent({point, deaths, outbox, {}}, {{2000, 1, 1}, {2030, 1, 1}}).archive);
    {
        auto clerk = point.login();
        keyIn(*clerk, fernanda, "00000006");
    }
    point.change(defunciones, 6,
                 {{defunciones.fecregistr, today.addDays(-1)}, {defunciones.fecmodreg, today.addDays(-1)}});
    {
        auto held = point.open(defunciones).lock(2);
        held->row().set(defunciones.numserie, "010000222");
        registers::rewriteRecord(point, deaths, *held);
    }
    disa.receive(exchange::resendModified({point, deaths, outbox, {}}, {}).archive);
    giveFernandaBetosNumber();

    auto clerk = point.login();
    openMenu(*clerk, menu::send, "frmenviozipdef");
    pick(*clerk, outbox);
    clerk->keys("{Alt+G}{Alt+A}");
    const QString refused = clerk->dismiss();
    for (const char* person : {"   ROJAS QUISPE BETO, defunción del 14/06/2024, NºFicha 010000222, estado R",
                               "   LOPEZ VEGA FERNANDA, defunción del 14/06/2024, estado N"})
        EXPECT_THAT(refused.toStdString(), HasSubstr(person));
    closeScreen(*clerk);

    annul(*clerk, "2", 0, "ROJAS");
    keyIn(*clerk, beto, "00000006");
    openMenu(*clerk, menu::send, "frmenviozipdef");
    pick(*clerk, outbox);
    clerk->keys("{Alt+G}{Alt+A}");
    EXPECT_THAT(clerk->dismiss().toStdString(), HasSubstr("CONTENIENDO 2 REGISTROS"));
    closeScreen(*clerk);
    clerk.reset();

    EXPECT_THAT(receive(disa, {outbox / "SDEF010102030003.zip"}), testing::ElementsAre(QString()));
    EXPECT_EQ(disa.persons(), point.persons());
    EXPECT_EQ(disa.answers(), point.answers());
    EXPECT_EQ(disa.persons().size(), 6U);
}

} // namespace
} // namespace quorvane::tests
