// A message that says that what the clerk asked for was not done, found or allowed stops the keys typed on, as a
// refused value does: they were meant for a record or a box that has not come.

#include "registrations.h"
#include "shell/screens/sistema.h"
#include "support/clerk.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorvane::tests {
namespace {

using site::defunciones, site::nacidviv;

/// The bytes of a table's file: a change that no key should have made shows in them.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class NotDone : public testing::Test {
protected:
    NotDone() {
        office.addRecord(site::deaths, {{defunciones.id22apepat, "QUISPE"}, {defunciones.id21nombre, "ANA"}});
        office.addRecord(site::deaths, {{defunciones.id22apepat, "ROJAS"}, {defunciones.id21nombre, "LUZ"}});
        office.addRecord(site::births, {{nacidviv.a10apllptm, "MUÑOZ"}, {nacidviv.a10nommadr, "ANA"}});
        office.addRecord(site::births, {{nacidviv.a10apllptm, "ROJAS"}, {nacidviv.a10nommadr, "LUZ"}});
        for (const shell::Registration registration : registrations())
            registration(registry, office);
    }

    void open(const QString& name) {
        clerk.start([&] { registry.open(clerk.desk, name); });
    }

    /// Types `keys` up to the message and, at the same moment, `onward`: the keys of a clerk who did not look up.
    /// Those are to be dropped, each with a beep, and the message left for the clerk to read.
    void expectHeld(const QString& keys, const QString& said, const QString& onward) {
        const auto refusals = clerk.desk.refusals();
        clerk.keys(keys + onward);
        EXPECT_EQ(clerk.message(), said);
        EXPECT_EQ(clerk.desk.refusals(), refusals + 1);
    }

    TestSite office;
    forms::Registry registry;
    Clerk clerk;
};

TEST_F(NotDone, ASearchThatFindsNothingHoldsTheKeysMeantForTheRecordItWouldHaveFound) {
    // What a clerk types on after a surname mistyped: open the record, change its book, act and date, save.
    const QString change = "\n{Alt+M}\n\n\n\n\nl-7\n42\n15062024quispé{Alt+G}\n\n";
    // And after a number mistyped where records are annulled: back to the list, annul the one shown, confirm.
    const QString annul = "\n{Alt+C}{Alt+E}{Alt+S}";
    const struct {
        const char* screen;
        QString search;
        QString said;
        QString onward;
        QString leave;
        const char* table;
    } cases[] = {
        {"frmmodifdef_05", "\n{Down}{Down}\nqusipe\n", "No se Encontro Registros con Apellidos QUSIPE", change,
         "{Alt+S}", "defunciones.dbf"},
        {"frmconsuldef_02", "\n{Down}{Down}\nqusipe\n", "No se Encontro Registros con Apellidos QUSIPE", change,
         "{Alt+S}", "defunciones.dbf"},
        {"frmmodif_11", "\n{Down}{Down}\nmuñiz\n", "No se Encontro Registros con Apellidos MUÑIZ", change, "{Alt+S}",
         "nacidviv.dbf"},
        {"frmconsulta1", "\n{Down}{Down}\nmuñiz\n", "No se Encontro Registros con Apellidos MUÑIZ", change, "{Alt+S}",
         "nacidviv.dbf"},
        {"frmeliminadef_01", "{Alt+B}77\n", "Registro 00000077 no Encontrado", annul, "{Alt+C}{Alt+S}",
         "defunciones.dbf"},
        {"frmelimina_04", "{Alt+B}77\n", "Registro 00000077 no Encontrado", annul, "{Alt+C}{Alt+S}", "nacidviv.dbf"},
    };
    for (const auto& [screen, search, said, onward, leave, table] : cases) {
        SCOPED_TRACE(screen);
        const std::string before = bytesOf(office.crutadata() / table);
        open(screen);
        expectHeld(search, said, onward);
        EXPECT_EQ(bytesOf(office.crutadata() / table), before);
        // Once read, the message goes at a key, and the search is there to be typed again.
        EXPECT_EQ(clerk.dismiss(), said);
        clerk.keys(leave);
        EXPECT_EQ(clerk.screen(), "");
    }
}

TEST_F(NotDone, AnAccountNotMadeHoldsTheKeysTypedOn) {
    office.add(site::usuario, {{site::usuario.codusuario, "07"}, {site::usuario.nombre, "Mariana"}});
    const auto accounts = [this] { return office.column(site::usuario, site::usuario.nombre); };
    const QStringList before = accounts();
    open("usuariosdisa");
    // A clerk who goes on at once with the next account, on the name or password that was refused.
    const QString onward = "pepe{Alt+G}{Alt+N}pepe\n123\nclave\nclave{Alt+G}";
    expectHeld("{Alt+N}mariana\n123\nclave\nclave{Alt+G}", "Nombre de usuario ya existe", onward);
    clerk.dismiss();
    EXPECT_EQ(clerk.text("txtnombre"), "mariana");
    clerk.keys("{Alt+C}");
    expectHeld("{Alt+N}beto\n123\nclave\nclavo\n", "No coincide el password", onward);
    clerk.dismiss();
    EXPECT_EQ(accounts(), before);
}

} // namespace
} // namespace quorvane::tests
