// A point gave two certificates one number. Its offices mend it with the program's own screens, as the guide to
// packages says, from the first office to the last, and every person then stands once above.

#include "births/birth_screens.h"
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
using testing::HasSubstr;

/// A death certificate, as the clerk keys it in "Nuevo Registro", up to the save.
QString deathOf(const QString& identity, const QString& sex) {
    using namespace deaths::keyed;
    return office + identity + sex + residence + occurrence + certification + lineA + otherLines + basicCause +
           certifier + "{Alt+G}\n";
}

/// A birth certificate, up to the declarant, whose answer saves.
QString birthOf(const QString& form, const QString& mother) {
    using namespace births::keyed;
    return form + QString(newborn).mid(9) + delivery + mother + QString(births::keyed::mother).section('\n', 3) +
           attendance + inscription + "2";
}

/// What differs between the registers for the clerk who mends them: her profile, the menu's keys and her two
/// certificates, BETO's and FERNANDA's (for a birth, their mothers').
struct Way {
    const site::Register& which;
    int profile;
    QString newRecord, annul, send, resendSent, resendModified, receive; ///< the menu entries' keys
    QString entry, annulment, sending, resending, modifying, reception;  ///< the screens that they open
    QString beto, fernanda;
    QString saved; ///< what stands before the number in the message of a save
    bool asksBeforeSaving = false;
};

const Way deathsWay{.which = site::deaths,
                    .profile = 5,
                    .newRecord = "{Alt+I}\n",
                    .annul = "{Alt+I}{Down}{Down}\n",
                    .send = "{Alt+F}\n",
                    .resendSent = "{Alt+F}{Down}{Right}\n",
                    .resendModified = "{Alt+F}{Down}{Right}{Down}\n",
                    .receive = "{Alt+F}{Down}{Down}{Down}\n",
                    .entry = "frmdefingreso_25",
                    .annulment = "frmeliminadef_01",
                    .sending = "frmenviozipdef",
                    .resending = "frmreenviozipdef",
                    .modifying = "frmenviomodifzip2def",
                    .reception = "frmrecepciondisadef",
                    .beto = deathOf("rojas\nquispe\nbeto\n\n\n", deaths::keyed::man),
                    .fernanda = deathOf("lopez\nvega\nfernanda\n\n\n", deaths::keyed::woman),
                    .saved = "Registro "};

const Way birthsWay{.which = site::births,
                    .profile = 1,
                    .newRecord = "{Alt+I}\n",
                    .annul = "{Alt+I}{Down}{Down}\n",
                    .send = "{Alt+F}\n",
                    .resendSent = "{Alt+F}{Down}{Right}{Down}\n",
                    .resendModified = "{Alt+F}{Down}{Right}\n",
                    .receive = "{Alt+F}{Down}{Down}{Down}\n",
                    .entry = "frmingreso_32",
                    .annulment = "frmelimina_04",
                    .sending = "frmenviozip",
                    .resending = "frmreenviozip",
                    .modifying = "frmenviomodifzip2",
                    .reception = "frmrecepciondisa",
                    .beto = birthOf("010500002", "Rojas\nQuispe\nBeto\n"),
                    .fernanda = birthOf("010500006", "Lopez\nVega\nFernanda\n"),
                    .saved = "Registro 01010203-",
                    .asksBeforeSaving = true};

/// An office whose superior works its screens through the menus, logged in as the real program is.
class Office : public TestSite {
public:
    Office(const QString& key, const Way& way)
        : TestSite({.glo_ccoddisa = key.mid(0, 2),
                    .glo_ccodred = key.mid(2, 2),
                    .glo_ccodmicrored = key.mid(4, 2),
                    .glo_cptodig = key.mid(6, 2)}),
          way_(way) {
        change(site::usuario, 1, {{site::usuario.codperfil, way.profile}});
    }

    void receive(const fs::path& archive) const { exchange::Reception(*this, way_.which, archive).merge(); }

    /// The clerk at work, from the login on; the program ends with it.
    std::unique_ptr<Clerk> login() const {
        auto clerk = std::make_unique<Clerk>();
        clerk->start([this, &desk = clerk->desk] { shell::sistema(desk, directory(), registrations()); });
        clerk->keys("admin\nsecreto\n");
        return clerk;
    }

    /// Each record that is not annulled: its number and its person, in the order of the numbers.
    std::vector<std::string> persons() const {
        const site::Register& which = way_.which;
        std::vector<std::string> persons;
        open(which.table).scan([&](const table::RowView& row) {
            if (row.text(which.table.estado) != site::state::annulled)
                persons.push_back(
                    std::string(row.text(which.codregistr)) + " " + std::string(row.text(which.firstSurname)) + " " +
                    std::string(row.text(which.secondSurname)) + " " + std::string(row.text(which.givenNames)));
        });
        std::ranges::sort(persons);
        return persons;
    }
    /// The answers of each record that is not annulled, but for the state and package number that each office sets.
    std::vector<std::string> answers() const {
        const site::Register& which = way_.which;
        std::vector<std::string> answers;
        open(which.table).scan([&](const table::RowView& row) {
            if (row.text(which.table.estado) == site::state::annulled)
                return;
            table::Row answered(row);
            answered.set(which.table.estado, "").set(which.numenvio, 0);
            answers.emplace_back(answered.bytes());
        });
        std::ranges::sort(answers);
        return answers;
    }

private:
    const Way& way_;
};

class RefusedPackage : public testing::TestWithParam<const Way*> {
protected:
    /// ANA's invented record, BETO's keyed certificate, three more invented, then FERNANDA's keyed one: 1 to 6.
    RefusedPackage() {
        addInventedRecords(point, which, 1);
        auto clerk = point.login();
        keyIn(*clerk, way.beto, "00000002");
        addInventedRecords(point, which, 3);
    }

    void openMenu(Clerk& clerk, const QString& keys, const QString& screen) const {
        clerk.keys(keys);
        ASSERT_EQ(clerk.screen(), screen);
    }

    static void closeScreen(Clerk& clerk) {
        clerk.start([&] { clerk.desk.top()->close(); });
    }

    static void pick(Clerk& clerk, const fs::path& path) {
        clerk.click("cmdruta");
        clerk.keys(text::fromPath(path) + "\n");
    }

    /// "Nuevo Registro".
    void keyIn(Clerk& clerk, const QString& certificate, const QString& number) const {
        openMenu(clerk, way.newRecord, way.entry);
        clerk.keys("{Alt+N}" + certificate);
        if (way.asksBeforeSaving) {
            EXPECT_EQ(clerk.dismiss(), "Seguro de Grabar");
        }
        EXPECT_EQ(clerk.dismiss(), way.saved + number + " Grabado");
        closeScreen(clerk);
    }

    /// In "Eliminar Registro", the clerk looks the number up, steps down the rows that carry it to the person named
    /// in the refusal, and annuls that row.
    void annul(Clerk& clerk, const QString& number, int down, const QString& surname) const {
        openMenu(clerk, way.annul, way.annulment);
        clerk.keys("{Alt+B}" + number + "\n");
        for (int step = 0; step < down; ++step)
            clerk.keys("{Down}");
        const auto& grid = clerk.find<forms::Grid>("Grid1");
        QStringList shown;
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            shown << grid.cell(grid.currentRow(), column);
        EXPECT_THAT(shown.join('|').toUpper().toStdString(), HasSubstr(surname.toStdString()));
        clerk.keys("{Alt+E}{Alt+S}");
        EXPECT_EQ(clerk.dismiss(), "Registro 0000000" + number + " Eliminado");
        closeScreen(clerk);
    }

    /// "Envio": what it said.
    QString send(Clerk& clerk) const {
        openMenu(clerk, way.send, way.sending);
        pick(clerk, outbox);
        clerk.keys("{Alt+G}{Alt+A}");
        QString said = clerk.dismiss();
        closeScreen(clerk);
        return said;
    }

    /// "Recepcion de redes y microredes", one package after another: what each said, empty for none.
    QStringList receive(const std::vector<fs::path>& archives) const {
        const auto clerk = disa.login();
        openMenu(*clerk, way.receive, way.reception);
        QStringList said;
        for (const fs::path& archive : archives) {
            pick(*clerk, archive);
            clerk->keys("{Alt+I}");
            QString message = clerk->dismiss();
            if (message.isEmpty()) {
                EXPECT_FALSE(clerk->shows("lbldiferencia"));
                clerk->keys("{Alt+P}");
                message = clerk->dismiss();
                clerk->keys("{Alt+E}");
            }
            said << message;
        }
        return said;
    }

    /// A workstation without record locks read the counter as another one did, and gave FERNANDA BETO's number.
    void giveFernandaBetosNumber() {
        point.change(which.table, 6, {{which.codregistr, "00000002"}});
        point.change(which.counter, 1, {{which.nextRecord, 6}});
    }

    fs::path archive(int number, const fs::path& folder) const {
        return folder / ((which == site::births ? "SNAC" : "SDEF") + std::string("01010203000") +
                         std::to_string(number) + ".zip");
    }

    const Way& way = *GetParam();
    const site::Register& which = way.which;
    Office point{"01010203", way};
    Office disa{"01000000", way};
    const fs::path outbox = point.folder("salida");
};

TEST_P(RefusedPackage, ReachesTheOfficeAboveByTheProgramsOwnSteps) {
    {
        auto clerk = point.login();
        keyIn(*clerk, way.fernanda, "00000006");
    }
    // As an older program made it: the six records marked sent, two of them under one number.
    const exchange::SentPackage first = exchange::sendUnsent({point, which, outbox, {}}, {{2000, 1, 1}, {2030, 1, 1}});
    giveFernandaBetosNumber();
    const fs::path data = point.crutarece() / text::toPath(first.name.dataTable());
    ASSERT_TRUE(table::Table::open(data).update(6, [&](table::Row& row) { row.set(which.codregistr, "00000002"); }));
    exchange::ZipWriter(first.archive, {data, point.crutarece() / text::toPath(first.name.logTable())},
                        table::systemFiles(), {})
        .publish();

    const QStringList refused = receive({first.archive});
    ASSERT_EQ(refused.size(), 1);
    const bool births = which == site::births;
    for (const char* person : {births ? "   madre ROJAS QUISPE BETO, nacimiento del 05/03/2024, NºFicha 010500002"
                                      : "   ROJAS QUISPE BETO, defunción del 14/06/2024, estado N",
                               births ? "   madre LOPEZ VEGA FERNANDA, nacimiento del 05/03/2024, NºFicha 010500006"
                                      : "   LOPEZ VEGA FERNANDA, defunción del 14/06/2024, estado N"})
        EXPECT_THAT(refused[0].toStdString(), HasSubstr(person));
    EXPECT_EQ(disa.open(which.table).size(), 0U);

    // The point annuls the row of the person to key again, keys her anew, resends the refused package and sends the
    // new record and the one now modified.
    {
        auto clerk = point.login();
        annul(*clerk, "2", 1, "LOPEZ");
        keyIn(*clerk, way.fernanda, "00000006");
        openMenu(*clerk, way.resendSent, way.resending);
        clerk->keys("{Alt+G}{Alt+S}");
        EXPECT_THAT(clerk->dismiss().toStdString(), HasSubstr("PROCESO DE REENVIO FINALIZADO"));
        closeScreen(*clerk);
        EXPECT_THAT(send(*clerk).toStdString(), HasSubstr("CONTENIENDO 1 REGISTROS"));
        openMenu(*clerk, way.resendModified, way.modifying);
        clerk->keys("{Alt+G}");
        EXPECT_EQ(clerk->dismiss(), "Se Generará un Envio conteniendo 1 Registros Modificados");
        clerk->dismiss();
        closeScreen(*clerk);
    }

    EXPECT_THAT(receive({archive(2, point.crutadata()), archive(3, outbox), archive(4, point.crutadata())}),
                testing::Each(QString()));
    EXPECT_EQ(disa.persons(), point.persons());
    EXPECT_EQ(disa.answers(), point.answers());
    EXPECT_EQ(disa.persons().size(), 6U);
}

// BETO stood above, in a version changed after FERNANDA was keyed, when a workstation without locks gave her his
// number. The point's own send refuses hers; its clerk annuls BETO's row, the one that the office above holds, and keys
// him again: FERNANDA then takes his place above, though her day is earlier than that of his version held there.
TEST_P(RefusedPackage, OfWhichOneStoodAboveEarlierLeavesEachPersonOnceAboveWhicheverIsAnnulled) {
    // The screens date what they save by the clock; so do the sends here.
    const QDate today = QDate::currentDate();
    point.setToday(today);
    disa.setToday(today);
    disa.receive(exchange::sendUnsent({point, which, outbox, {}}, {{2000, 1, 1}, {2030, 1, 1}}).archive);
    {
        auto clerk = point.login();
        keyIn(*clerk, way.fernanda, "00000006");
    }
    point.change(which.table, 6, {{which.keyingDate, today.addDays(-1)}, {which.fecmodreg, today.addDays(-1)}});
    {
        auto held = point.open(which.table).lock(2);
        held->row().set(which.serial, "010000222");
        registers::rewriteRecord(point, which, *held);
    }
    disa.receive(exchange::resendModified({point, which, outbox, {}}, {}).archive);
    giveFernandaBetosNumber();

    auto clerk = point.login();
    const QString refused = send(*clerk);
    EXPECT_THAT(refused.toStdString(), HasSubstr("2 filas son de un mismo registro"));
    for (const char* said : {"ROJAS QUISPE BETO", "NºFicha 010000222, estado R\n", "LOPEZ VEGA FERNANDA", "estado N\n"})
        EXPECT_THAT(refused.toStdString(), HasSubstr(said));

    annul(*clerk, "2", 0, "ROJAS");
    keyIn(*clerk, way.beto, "00000006");
    EXPECT_THAT(send(*clerk).toStdString(), HasSubstr("CONTENIENDO 2 REGISTROS"));
    clerk.reset();

    EXPECT_THAT(receive({archive(3, outbox)}), testing::ElementsAre(QString()));
    EXPECT_EQ(disa.persons(), point.persons());
    EXPECT_EQ(disa.answers(), point.answers());
    EXPECT_EQ(disa.persons().size(), 6U);
}

INSTANTIATE_TEST_SUITE_P(Of, RefusedPackage, testing::Values(&birthsWay, &deathsWay),
                         [](const auto& info) { return info.param->which.table.name(); });

} // namespace
} // namespace quorvane::tests
