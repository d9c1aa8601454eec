/*
 * Types whole sessions into the user accounts screen through the clerk, then judges them by the
 * messages shown, the rows stored in the office and whether a login is accepted. Office and clerk
 * are made anew for each test, and a test that needs other accounts stores them before it opens
 * the screen. The last fixture puts the same office on a disk that fails at a chosen write.
 */
#include "shell/screens/users_screen.h"
#include "support/clerk.h"
#include "support/faulty_disk.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::tests {
namespace {

using site::parametro, site::usuario;

class Users : public testing::Test {
protected:
    void open() { clerk.open<shell::UsersScreen>(office); }
    void make(const QString& name) { clerk.keys("{Alt+N}" + name + "\n123\nclave\nclave{Alt+G}"); }

    // Opens the account table anew at each call, so the answer comes from what is stored and not
    // from what the screen holds. Every outcome other than Accepted counts as no login.
    bool logsIn(const QString& name, const QString& password) {
        return shell::logIn(office, office.open(usuario), name, password) == shell::Login::Accepted;
    }

    TestSite office;
    Clerk clerk;
};

TEST_F(Users, ANewAccountGetsACodeAboveEveryOneInUseAndANameOfItsOwn) {
    office.add(usuario, {{usuario.codusuario, "07"}, {usuario.nombre, "Mariana"}});
    open();
    make(" mariana");
    EXPECT_EQ(clerk.dismiss(), "Nombre de usuario ya existe");
    // The leading space and the small m did not make " mariana" a different name from "Mariana".
    // What is typed now replaces the refused name instead of adding to it.
    clerk.keys("Maria{Alt+G}");
    EXPECT_EQ(clerk.text("nombre"), "Maria");
    EXPECT_EQ(office.cell(parametro, 1, parametro.sec_usuari), "08");
    // The account was typed as Maria with clave, so this also shows that neither name nor password
    // depends on case. The login fills in the office's current user, which the next two checks
    // read.
    ASSERT_TRUE(logsIn("MARIA", "CLAVE"));
    EXPECT_EQ(office.user().glo_codusu, "08");
    EXPECT_EQ(office.user().glo_cperfil, "2");
}

TEST_F(Users, AHeldOrExhaustedCounterMakesNoAccountAndKeepsWhatWasTyped) {
    open();
    {
        // The lock ends with this block, so the second save meets the exhausted counter alone.
        const auto held = office.lockOnlyRow(parametro);
        make("Ana");
        EXPECT_TRUE(clerk.dismiss().contains("Otra estación"));
    }
    office.change(parametro, 1, {{parametro.sec_usuari, "99"}});
    clerk.keys("{Alt+G}");
    EXPECT_TRUE(clerk.dismiss().contains("99"));
    EXPECT_EQ(clerk.text("txtnombre"), "Ana");
    EXPECT_EQ(office.open(usuario).size(), 1U);
}

TEST_F(Users, AnEditKeepsAProfileThatIsNotOfferedAndRefusesTwoDifferentPasswords) {
    ASSERT_EQ(shell::createAccount(office, {"Beto", "1", "vieja", "5"}), shell::Saved::Yes);
    open();
    clerk.keys("{Alt+E}");
    EXPECT_EQ(clerk.dismiss(), "La edicion de este usuario es restringida");
    clerk.keys("{Alt+G}{Down}{Alt+E}\nnueva{Alt+G}");
    EXPECT_EQ(clerk.dismiss(), "No coincide el password") << "on leaving the box";
    // One save with unequal passwords gives two messages in a row, and both must be dismissed
    // before further keys reach the screen.
    EXPECT_EQ(clerk.dismiss(), "No coincide el password") << "from the save";
    EXPECT_TRUE(logsIn("beto", "vieja"));
    clerk.keys("\n");
    EXPECT_EQ(clerk.dismiss(), "No coincide el password") << "on leaving it again";
    clerk.keys("nueva{Alt+G}");
    EXPECT_TRUE(logsIn("beto", "nueva"));
    EXPECT_TRUE(logsIn("admin", "secreto"));
    // The untouched profile 5 must come back from the edit as it was stored.
    EXPECT_EQ(office.column(usuario, usuario.codperfil), QStringList({"7", "5"}));
}

TEST_F(Users, PastTheLastAccountThereIsNoneToEdit) {
    open();
    clerk.keys("{Alt+I}{Alt+I}{Alt+E}");
    EXPECT_EQ(clerk.text("nombre"), "");
    EXPECT_FALSE(clerk.shows("cntingreso"));
    clerk.keys("{Alt+A}{Alt+A}");
    EXPECT_EQ(clerk.text("nombre"), "ADMIN");
}

// FaultyDisk comes first among the bases so that it is built before the office that writes through
// it and destroyed after it. The office exists by the time the constructor's body mounts it.
class UsersOnAFullDisk : protected FaultyDisk, public Users {
protected:
    UsersOnAFullDisk() { mount(office); }
};

// An account that the administrator was told is made must log in, and one that was not must not exist.
TEST_F(UsersOnAFullDisk, WhicheverWriteFailsTheAdministratorIsToldTheTruth) {
    open();
    clerk.keys("{Alt+N}Ana\n123\nclave\nclave");
    int failures = 0;
    // Fails write 1, then 2 and so on, saving the same typed account again each time, until a save
    // ends without a message. There is no upper bound, so the assertions inside are what stop a
    // run that goes wrong.
    for (int write = 1;; ++write) {
        SCOPED_TRACE(write);
        files.plan(table::FaultyFiles::Fault::Failure, write);
        clerk.keys("{Alt+G}");
        // Read before the next plan replaces this one. Writes are counted from 1, so planning
        // write 0 leaves the checks below undisturbed.
        const bool struck = files.struck();
        files.plan(table::FaultyFiles::Fault::Failure, 0);
        if (clerk.message().isEmpty()) {
            EXPECT_TRUE(logsIn("ana", "clave"));
            ASSERT_FALSE(clerk.shows("cntingreso"));
            break;
        }
        // A refusal must come from the planned failure. Without this check, a save refused for
        // some other reason would be repeated forever.
        ASSERT_TRUE(struck);
        ++failures;
        EXPECT_TRUE(clerk.dismiss().startsWith("No hay espacio para escribir"));
        EXPECT_EQ(clerk.text("txtnombre"), "Ana");
        EXPECT_FALSE(logsIn("ana", "clave"));
    }
    EXPECT_GT(failures, 1);
    EXPECT_EQ(office.column(usuario, usuario.nombre), QStringList({"ADMIN", "Ana"}));
    // A code lost to a failed write is never given twice.
    EXPECT_EQ(office.column(usuario, usuario.codusuario).removeDuplicates(), 0);
}

} // namespace
} // namespace quorvane::tests
