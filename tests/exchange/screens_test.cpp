/*
 * Drives the exchange screens as a clerk would, by keys and clicks, and checks both what they say
 * and what they leave in the tables and folders. The fixture registers the screens for one office;
 * a test prepares records or packages, opens a screen by its name, picks a path and presses keys.
 * A second office often plays the point that sends or the centre that hands out catalogs. Messages
 * have to be taken in the order in which they are raised, and some tests go on to another screen
 * or package, so earlier steps matter to later ones.
 */
#include "exchange/backup.h"
#include "exchange/screens/registration.h"
#include "exchange/zip/writer.h"
#include "forms/grid.h"
#include "office.h"
#include "support/clerk.h"

namespace quorvane::exchange {
namespace {

using site::births, site::deaths, site::defunciones, site::kutadist;
using testing::ElementsAre, testing::IsEmpty;

class ExchangeScreens : public testing::Test {
protected:
    ExchangeScreens() { registerScreens(registry, office); }

    void open(const QString& name) {
        clerk.start([&] { registry.open(clerk.desk, name); });
        // A failed assertion here returns from this helper only; the test that called it goes on.
        ASSERT_EQ(clerk.screen(), name);
    }

    void pick(const Path& path) {
        // The button asks for a path, and the line break after the typed path accepts it.
        clerk.click("cmdruta");
        clerk.keys(text::fromPath(path) + "\n");
    }

    /// Picks a package, begins and processes its reception, and gives the message that this raises, if any.
    QString process(const Path& archive) {
        pick(archive);
        clerk.keys("{Alt+I}{Alt+P}");
        // Only reads the message and leaves it open, so that a test can still answer it; `press`
        // dismisses it instead.
        return clerk.message();
    }

    QString press(const QString& keys) {
        clerk.keys(keys);
        return clerk.dismiss();
    }

    // Joins a row's cells with bars, in the order of the grid's columns, so that one comparison
    // covers the whole row.
    QString listed(const QString& grid, int row) const {
        const auto& list = clerk.find<forms::Grid>(grid);
        QStringList cells;
        for (int column = 0; column < list.model()->columnCount(); ++column)
            cells << list.cell(row, column);
        return cells.join('|');
    }

    QStringList texts(const QStringList& names) const {
        QStringList shown;
        for (const QString& name : names)
            shown << clerk.text(name);
        return shown;
    }

    Office office;
    // Made from the office, so it has to be declared after it.
    const Path outbox = office.folder("salida");
    forms::Registry registry;
    tests::Clerk clerk;
};

TEST_F(ExchangeScreens, AFirstSendAsksThenReportsWhatReallyTravelled) {
    office.addRecord(deaths, {{defunciones.numserie, "123456789"},
                              {defunciones.lf51dpto, "02"},
                              {defunciones.rg11dpto, "01"},
                              {defunciones.lf56fecha, "01/06/2024"}});
    office.addRecord(deaths);
    open("frmenviozipdef");
    EXPECT_EQ(listed("grdregistros", 0).toUpper(), "15/06/2024|00000001|123456789|BAHIA SERENA|01/06/2024|NUEVO");

    // Escape leaves the choice of a folder without one, so the send is refused for want of a
    // destination.
    clerk.click("cmdruta");
    EXPECT_EQ(press("{Esc}{Alt+G}"), "La Ruta de Destino no esta especificada");
    pick(outbox);
    EXPECT_EQ(press("{Alt+G}"), "Se Generará un Envio conteniendo 2 Registros");
    // The question was dismissed without a yes, so both records are still new.
    EXPECT_EQ(office.states(deaths), "NN");

    // Changed after the question had counted two records, so just one is left to travel; the
    // report has to give 1 and not the 2 announced.
    office.change(defunciones, 2, {{defunciones.estado, "A"}});
    // The name is SDEF, the site 01000001 and the number of the send, 0001.
    const QString archive = text::fromPath(outbox / "SDEF010000010001.zip");
    EXPECT_EQ(press("{Alt+G}{Alt+A}"),
              "PROCESO DE ENVIO FINALIZADO.\nSE HA CREADO EL ARCHIVO " + archive + "\n CONTENIENDO 1 REGISTROS");
    EXPECT_THAT(texts({"txttotal", "txtarchivo", "txtnumenvio", "txtenviados", "txtregfinal"}),
                ElementsAre("0", archive, "0001", "1", "00000001"));
    EXPECT_FALSE(clerk.enabled("cmdruta"));
    EXPECT_EQ(clerk.clipped(), QStringList());
    // The record in state A does not count as one to send, so nothing is left.
    EXPECT_EQ(press("{Alt+G}"), "No Existen registros para procesar");

    // The new record is dated the 16th, while the range on the screen still ends on the 15th, so
    // there is a record to send but none within the range.
    office.addRecord(deaths, {{defunciones.fecregistr, "16/06/2024"}});
    EXPECT_EQ(press("{Alt+G}{Alt+A}"), "No existen Registros comprendidos entre \n15/06/2024 y 15/06/2024");
}

TEST_F(ExchangeScreens, ASendThatIsCancelledOrFailsAnnouncesNoSuccess) {
    office.addRecord(births);
    open("frmenviozip");
    pick(outbox);
    EXPECT_EQ(press("{Alt+G}{Alt+A}{Esc}"), "El proceso fue cancelado.");
    // A folder can be removed this way only when it is empty, so this also shows that the
    // cancelled send left no file there. The next send then has nowhere to write.
    remove(outbox);
    EXPECT_TRUE(press("{Alt+G}{Alt+A}").endsWith("El proceso no se completó."));
    EXPECT_EQ(clerk.screen(), "frmenviozip");
    EXPECT_FALSE(clerk.shows("cntresultado"));
    // Still new after both attempts, so the record can go in a later send.
    EXPECT_EQ(office.states(births), "N");
}

TEST_F(ExchangeScreens, AReceptionWhoseMergeFailsLeavesNothingInRecepAndStartsAgainFromTheArchive) {
    Office point("02010003");
    point.addRecord(deaths);
    // The office must already hold the record, so that the corrected package has a row to change
    // and the lock below stands in its way.
    office.receive(deaths, point.send(deaths).archive);
    point.correct(deaths, 1, "111111111");
    const Path corrected = point.sendModified(deaths).archive;

    open("frmrecepciondisadef");
    pick(corrected);
    clerk.keys("{Alt+I}");
    // Plays another user who is editing the record. The lock lasts until `held` is reset, although
    // the table was opened just for this line.
    auto held = office.open(defunciones).lock(1);
    // The record is named by its site, 02010003, followed by its number, 00000001.
    EXPECT_TRUE(press("{Alt+P}").startsWith("Otro usuario está modificando el registro 0201000300000001."));
    EXPECT_THAT(filesIn(office.crutarece()), IsEmpty());
    EXPECT_FALSE(clerk.shows("cntenvio"));
    EXPECT_TRUE(clerk.enabled("cmdiniciar"));
    EXPECT_TRUE(clerk.enabled("cmdsalir"));

    held.reset();
    // No path is picked again: the screen has kept the archive, and unpacks it anew because the
    // failed attempt emptied Recep.
    clerk.keys("{Alt+I}{Alt+P}");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(clerk.text("txtactualizados"), "1");
    EXPECT_EQ(office.states(deaths), "M");
}

TEST_F(ExchangeScreens, BothResendsAndTheLogThatTheyLeave) {
    office.addRecord(births);
    office.addRecord(births);
    // Send 1 takes both births; the correction that follows leaves one of them to go as modified
    // in send 2.
    office.send(births);
    office.correct(births, 2, "222222222");

    open("frmenviomodifzip2");
    EXPECT_EQ(press("{Alt+G}"), "Se Generará un Envio conteniendo 1 Registros Modificados");
    EXPECT_EQ(clerk.dismiss(), "SE HA CREADO EL ARCHIVO \n" +
                                   text::fromPath(office.crutadata() / "SNAC010000010002.zip") +
                                   "\nCONTENIENDO          1 REGISTROS MODIFICADOS");
    clerk.keys("{Alt+S}");

    open("frmreenviozip");
    // The list begins with the latest send, number 2, which carried modifications and cannot be
    // sent again. One row down is send 1, which can.
    EXPECT_EQ(press("{Alt+G}"), "Solo de puede reenviar los envios\ncon estado igual a 'Enviado'");
    EXPECT_EQ(press("{Down}{Alt+G}"), "Se Generara el Reenvio del Envio Nº1\nSeguro de Continuar?");
    EXPECT_EQ(press("{Alt+G}{Alt+S}"), "PROCESO DE REENVIO FINALIZADO\nSE HA CREADO EL ARCHIVO SNAC010000010003.zip\n"
                                       "CONTENIENDO EL ENVIO Nº         1");
    EXPECT_EQ(clerk.clipped(), QStringList());
    clerk.keys("{Alt+S}");

    open("frmconsultaenvio2");
    const auto& list = clerk.find<forms::Grid>("grdlog");
    EXPECT_EQ(clerk.text("txttotal"), "2");
    EXPECT_EQ(list.count(), 3);
    // The resend has a number of its own, 3, but carries the records 1 to 2 of the first send.
    EXPECT_EQ(listed("grdlog", 0).toUpper(), "3|15/06/2024|10:30:00|00000001|00000002|15/06/2024|15/06/2024|"
                                             "SNAC010000010003.ZIP|2|REENVIADO");
    EXPECT_FALSE(clerk.enabled("txtnumenvio"));
    // The number field is disabled at first. The space, pressed five tabs further on, comes before
    // the 2 that is to be looked for.
    clerk.keys("{Tab}{Tab}{Tab}{Tab}{Tab} 2{Alt+B}");
    EXPECT_EQ(list.cell(list.currentRow(), 0), "2");
    clerk.click("txtnumenvio");
    // Replaces the 2 with 12, which no send has; the list then stays on the row found before.
    EXPECT_EQ(press("{End}{Backspace}12{Alt+B}"), "No se encontro el envio Nº12");
    EXPECT_EQ(list.cell(list.currentRow(), 0), "2");
    EXPECT_EQ(clerk.cursor(), "grdlog");
    EXPECT_EQ(clerk.clipped(), QStringList());

    // The office receives its own resend, so that the log of receptions has one row to show.
    office.receive(births, office.crutadata() / "SNAC010000010003.zip");
    open("frmconsultaenvio21");
    EXPECT_EQ(clerk.text("txttotal"), "1");
    EXPECT_TRUE(listed("grdlog", 0).endsWith("|15/06/2024|0|2|2"));
    EXPECT_EQ(clerk.clipped(), QStringList());
}

// A package whose log row counts three records and that carries two, as a resend that kept an old count would.
TEST_F(ExchangeScreens, AReceptionSaysWhenThePackageCarriesOtherThanItsLogCounts) {
    Office point("02010003");
    point.addRecord(deaths);
    point.addRecord(deaths);
    const SentPackage sent = point.send(deaths);
    // The sender's Recep still holds the two tables of the package, so the log can be altered
    // there and both packed again under the same name.
    const Path log = point.crutarece() / text::toPath(sent.name.logTable());
    ASSERT_TRUE(table::Table::open(log).update(1, [](table::Row& row) { row.set(site::logenviodef.cantreg, 3); }));
    ZipWriter(sent.archive, {point.crutarece() / text::toPath(sent.name.dataTable()), log}, table::systemFiles(), {})
        .publish();

    open("frmrecepciondisadef");
    pick(sent.archive);
    const QString told = "El envío dice traer 3 registros y trae 2: se procesarán los que trae. Pida al lugar de "
                         "Origen que revise el envío.";
    EXPECT_EQ(press("{Alt+I}"), told);
    EXPECT_TRUE(clerk.shows("lbldiferencia"));
    EXPECT_EQ(clerk.text("lbldiferencia"), told);
    // The screen shows the count that the log claims, while the processed count further down is
    // that of the rows really carried.
    EXPECT_EQ(clerk.text("txtcantreg"), "3");
    EXPECT_EQ(clerk.clipped(), QStringList());
    clerk.keys("{Alt+P}");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(clerk.text("txtprocesados"), "2");

    // The next package, whose count is true, says nothing of it.
    clerk.keys("{Enter}");
    // The third record travels alone, and its log says 1. The screen is the same one, so the
    // notice about the package before has to be gone.
    point.addRecord(deaths);
    pick(point.send(deaths).archive);
    clerk.keys("{Alt+I}");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_FALSE(clerk.shows("lbldiferencia"));
}

TEST_F(ExchangeScreens, AReceptionShowsThePackageAndLeavesOutWhatIsOlderThanTheRecordsHeld) {
    Office point("02010003");
    point.addRecord(deaths);
    point.addRecord(deaths);
    const Path first = point.send(deaths).archive;
    // Moves the sender's calendar on, so that the correction is dated later than the first
    // package, which is received after it.
    point.setToday({2024, 6, 20});
    point.correct(deaths, 1, "111111111");
    // The office gets the corrected record before it has seen the first package, and lacks the
    // second record until that package is processed.
    office.receive(deaths, point.sendModified(deaths).archive);

    open("frmrecepciondisadef");
    EXPECT_EQ(press("{Alt+I}"), "La Ruta de Origen no esta especificada");
    pick(first);
    clerk.keys("{Alt+I}");
    EXPECT_THAT(texts({"txtnombrearch", "txtcantreg", "txtestado", "txtcdisa", "txtnombremcred"}),
                ElementsAre("SDEF020100030001", "2", "Envio", "02", "NO TIENE ASIGNADO UNA MICRORED"));
    // The name must be one of the catalog's, whichever it is.
    EXPECT_TRUE(office.column(site::kutarede, site::kutarede.redtdscl).contains(clerk.text("txtnombrered")));
    // Once a reception has begun, the screen cannot be left until the package is processed.
    EXPECT_FALSE(clerk.enabled("cmdsalir"));

    // The first version of the corrected record is left out, unasked; the other record is added.
    clerk.keys("{Alt+P}");
    EXPECT_EQ(clerk.message(), "");
    // The record held keeps its state M, and the one just added is N.
    EXPECT_EQ(office.states(deaths), "MN");
    EXPECT_EQ(office.answers(deaths), point.answers(deaths));
    // Of the two records in the package one is added and one left out, and only the added one
    // counts as processed.
    EXPECT_THAT(texts({"txtgrabados", "txtactualizados", "txtprocesados", "txtomitidos", "lblporcentaje"}),
                ElementsAre("1", "0", "1", "1", "100%"));
    EXPECT_EQ(clerk.clipped(), QStringList());
    // With the reception finished, a work area can be taken even though the screen is still open.
    EXPECT_NO_THROW(WorkArea{office});

    clerk.keys("{Enter}");
    EXPECT_FALSE(clerk.shows("cntenvio"));
    clerk.keys("{Alt+S}");
    // The screen for births refuses a package of deaths.
    open("frmrecepciondisa");
    pick(first);
    EXPECT_EQ(press("{Alt+I}"), "El archivo " + text::fromPath(first) + "\n No es un Envio");
}

TEST_F(ExchangeScreens, AnEarlierPackageOfTheSameDayIsMergedUnaskedWithoutTurningACorrectionBack) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        // Both packages are made on the same day, so their dates alone cannot tell which version
        // of the first record is the later one.
        Office point("02010003");
        point.addRecord(which);
        point.addRecord(which);
        const SentPackage first = point.send(which);
        point.correct(which, 1, "111111111");
        const Path corrected = point.sendModified(which).archive;
        // Made after the correction, so it brings the first record as corrected, although it
        // repeats the first send.
        const Path again = resendPackage(point.dispatch(which), first.logRow).archive;
        open(which == births ? "frmrecepciondisa" : "frmrecepciondisadef");
        EXPECT_EQ(process(corrected), "");
        // The package holds modifications, but the office has no such record yet, so the record is
        // added.
        EXPECT_EQ(clerk.text("txtgrabados"), "1");
        clerk.keys("{Alt+E}");
        EXPECT_EQ(process(first.archive), "");
        // The first record is left out because the office holds its correction; the second was
        // still missing and is added.
        EXPECT_THAT(texts({"txtgrabados", "txtactualizados", "txtomitidos"}), ElementsAre("1", "0", "1"));
        EXPECT_EQ(office.answers(which), point.answers(which));
        clerk.keys("{Alt+E}");
        EXPECT_EQ(process(again), "");
        // Both records are already held and the resend is no older than they are, so both are
        // written again.
        EXPECT_THAT(texts({"txtgrabados", "txtactualizados", "txtomitidos"}), ElementsAre("0", "2", "0"));
        EXPECT_EQ(office.answers(which), point.answers(which));
        clerk.keys("{Alt+E}{Alt+S}");
        // The screen has to be closed before the next register's turn.
        EXPECT_EQ(clerk.screen(), "");
    }
}

TEST_F(ExchangeScreens, AReceptionAsksBeforeItReplacesACorrectionMadeHereAndNoKeepsItWithTheRest) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        Office point("02010003");
        point.addRecord(which);
        point.addRecord(which);
        const SentPackage first = point.send(which);
        office.receive(which, first.archive);
        // Rows are numbered from 1, so with two rows this corrects row 1, the first of the two
        // just received.
        office.correct(which, office.open(which.table).size() - 1, "999999999");
        const std::vector<std::string> correctedHere = office.answers(which);
        point.correct(which, 1, "111111111");
        point.correct(which, 2, "222222222");
        const Path corrected = point.sendModified(which).archive;
        open(which == births ? "frmrecepciondisa" : "frmrecepciondisadef");
        // The package changes both records, but only one was corrected here, so the question
        // counts 1.
        EXPECT_EQ(process(corrected),
                  "Registros corregidos en esta oficina que el envío reemplazaría: 1\n"
                  "Si responde No, se conservarán esas correcciones y se grabará el resto del envío. "
                  "¿Desea reemplazarlas?");
        // A question about what the package would undo is read before it is answered.
        clerk.rest();
        clerk.keys("{Alt+N}");
        EXPECT_EQ(clerk.message(), "");
        // The record corrected here is left out, and the other is updated with the sender's
        // correction.
        EXPECT_THAT(texts({"txtgrabados", "txtactualizados", "txtprocesados", "txtomitidos"}),
                    ElementsAre("0", "1", "1", "1"));
        EXPECT_NE(office.answers(which), point.answers(which));
        // Places in the list count from 0, so size - 2 is the same record as row size - 1 above.
        EXPECT_EQ(office.answers(which).at(office.answers(which).size() - 2),
                  correctedHere.at(correctedHere.size() - 2));

        // The same package can be received again after a No, and asks the same question.
        clerk.keys("{Alt+E}");
        EXPECT_THAT(process(corrected).toStdString(),
                    testing::HasSubstr("en esta oficina que el envío reemplazaría: 1\n"));
        clerk.rest();
        clerk.keys("{Alt+S}");
        // Both count as updated, also the record that the earlier pass had already brought up to
        // date.
        EXPECT_THAT(texts({"txtgrabados", "txtactualizados", "txtomitidos"}), ElementsAre("0", "2", "0"));
        EXPECT_THAT(office.answers(which), testing::IsSupersetOf(point.answers(which)));
        clerk.keys("{Alt+E}{Alt+S}");
        EXPECT_EQ(clerk.screen(), "");
    }
}

TEST_F(ExchangeScreens, AReceptionOfThisSitesOwnPackageIsAskedAboutAndNoMergesNothing) {
    office.addRecord(births);
    const Path own = office.send(births).archive;
    open("frmrecepciondisa");
    EXPECT_EQ(process(own), "El envío es de este mismo punto de digitación, 01000001: sus registros son los de esta "
                            "oficina.\n¿Desea procesar el envío?");
    clerk.rest();
    // Enter takes the answer that the question offers by itself, which is No.
    clerk.keys("{Enter}");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_FALSE(clerk.shows("cntresultado"));
    // Not even a row in the log of receptions remains of a package that was declined.
    EXPECT_TRUE(office.open(site::logrecep).size() == 0);
    // The package is still open after the No, so it can be processed without being picked again,
    // and the question returns.
    clerk.keys("{Alt+P}");
    EXPECT_TRUE(clerk.message().startsWith("El envío es de este mismo punto"));
    clerk.rest();
    clerk.keys("{Alt+S}");
    // The record is held already, since the office made it, so it is updated and not added.
    EXPECT_THAT(texts({"txtgrabados", "txtactualizados", "txtomitidos"}), ElementsAre("0", "1", "0"));
}

TEST_F(ExchangeScreens, ACatalogUpdateReplacesEachSoundAndFreeTableAndSaysWhich) {
    Office centre;
    // The codes are given out of order, 09 before 03, so that finding 03 below needs an index that
    // fits the new rows.
    centre.replaceRows(kutadist, {{{kutadist.dstcdpto, "09"}, {kutadist.dsttdscl, "ULTIMO"}},
                                  {{kutadist.dstcdpto, "03"}, {kutadist.dsttdscl, "PRIMERO"}}});
    // Two catalogs without a row, which must not take the place of those that the office holds.
    centre.replaceRows(site::rango, {});
    centre.replaceRows(site::kutaestab, {});
    const Path folder = centre.folder("tablas");
    for (const char* table : {"kutadist.dbf", "sitocurr.dbf", "kutadisa.dbf", "rango.dbf", "kutaestab.dbf"})
        copy_file(centre.crutadata() / table, folder / text::toPath(QString(table).toUpper()));
    // The table of one catalog under the name of another, so its columns are not the expected
    // ones.
    copy_file(centre.crutadata() / "pais.dbf", folder / "kutaprov.dbf");
    zipFolder(folder, outbox / "tablas.zip");
    const std::string replaced = contentsOf(office.crutadata() / "kutadist.dbf");
    const auto provinces = office.rows(site::kutaprov);
    // Keeps this table in use for the whole update.
    const table::Table inUse = office.open(site::kutadisa);

    open("frmacttabunzip");
    EXPECT_EQ(clerk.clipped(), QStringList());
    pick(outbox / "tablas.zip");
    clerk.keys("{Alt+A}");
    // The messages come one after another, so each has to be dismissed before the next can be
    // read; the list of updated tables is the last.
    EXPECT_EQ(press("{Alt+A}"), "No se puede actualizar Tabla 'KUTADISA.DBF'\npor que esta en Uso");
    EXPECT_TRUE(clerk.dismiss().contains("falta la columna prvcdpto"));
    EXPECT_TRUE(clerk.dismiss().contains("rango.dbf"));
    EXPECT_EQ(clerk.dismiss().trimmed(),
              "Se actualizaron las Siguientes Tablas:\nTabla Sitio de Ocurrencia\nTabla Distritos");

    EXPECT_EQ(office.rows(kutadist), centre.rows(kutadist));
    // Goes through the index, so it would fail or find another row if only the table had been
    // replaced.
    EXPECT_EQ(office.open(kutadist).find(kutadist.distrito, "03").value().text(kutadist.dsttdscl), "PRIMERO");
    EXPECT_EQ(office.rows(site::kutaprov), provinces);
    EXPECT_THAT(office.rows(site::kutaestab), testing::Not(IsEmpty()));
    // Only the two tables that were really replaced have a copy here.
    EXPECT_THAT(filesIn(office.crutaback()), ElementsAre("kutadist.dbf", "sitocurr.dbf"));
    // The tables that were refused are not left in the work folder; the one in use stays for another attempt.
    EXPECT_THAT(filesIn(office.crutarece()), ElementsAre("kutadisa.dbf", "kutadist.dbf", "sitocurr.dbf"));
    // The copy holds the bytes from before the update.
    EXPECT_EQ(contentsOf(office.crutaback() / "kutadist.dbf"), replaced);

    // A backup is an archive too, but brings no catalog, so it is turned away.
    pick(backUp(office, births, outbox));
    EXPECT_EQ(press("{Alt+A}"), "EL archivo no Contiene Ninguna Tabla para Actualizar");
}

TEST_F(ExchangeScreens, ACatalogUpdateInWhichACodeRepeatsReplacesNoTable) {
    using site::kutadpto, site::ocupacion, site::sitocurr, site::sitocurrdef;
    // Holds references and not copies, so what they name must outlive the cases.
    struct Case {
        const site::Register& which;
        const site::CodeTable& first; ///< the first of the register's list, replaced before the others
        const site::Declaration& repeating;
        std::vector<tests::Cells> rows;
        QString refusal;
    };
    // The repeated code stands in rows 1 and 3 in one case, with another between them, and in rows
    // 1 and 2 in the other. In the districts the code is made of three columns, so a row that
    // differs in the last one is no repetition.
    const Case cases[] = {
        {births,
         sitocurr,
         kutadist,
         {{{kutadist.dstcdpto, "01"}, {kutadist.dstcprov, "01"}, {kutadist.dstcdist, "01"}, {kutadist.dsttdscl, "A"}},
          {{kutadist.dstcdpto, "01"}, {kutadist.dstcprov, "01"}, {kutadist.dstcdist, "02"}, {kutadist.dsttdscl, "B"}},
          {{kutadist.dstcdpto, "01"}, {kutadist.dstcprov, "01"}, {kutadist.dstcdist, "01"}, {kutadist.dsttdscl, "C"}}},
         "No se puede actualizar Tabla 'KUTADIST.DBF'\nporque sus filas 1 y 3 tienen el mismo código: "
         "dstcdpto \"01\", dstcprov \"01\", dstcdist \"01\""},
        {deaths,
         sitocurrdef,
         ocupacion,
         {{{ocupacion.code, "999"}, {ocupacion.description, "SIN DATO"}},
          {{ocupacion.code, "999"}, {ocupacion.description, "OTRO"}}},
         "No se puede actualizar Tabla 'OCUPACION.DBF'\nporque sus filas 1 y 2 tienen el mismo código: apertura \"999\""},
    };
    for (const auto& [which, first, repeating, rows, refusal] : cases) {
        Office centre;
        // This table and the next are valid and differ from the office's, so an update that
        // stopped halfway would show in the comparison.
        centre.replaceRows(first, {{{first.code, "1"}, {first.description, "NUEVO"}}});
        centre.replaceRows(kutadpto, {{{kutadpto.dptcdpto, "01"}, {kutadpto.dpttdscl, "NUEVO"}}});
        centre.replaceRows(repeating, rows);
        const Path folder = centre.folder(repeating.name());
        const std::vector<const site::Declaration*> tables = {&first, &kutadpto, &repeating};
        for (const site::Declaration* table : tables)
            copy_file(centre.crutadata() / table->file(), folder / table->file());
        const Path archive = outbox / (repeating.name() + ".zip");
        zipFolder(folder, archive);
        // Reads the office's three tables anew at each call, once before the update and once after
        // it.
        const auto held = [&] {
            std::vector<std::vector<std::string>> all;
            all.reserve(tables.size());
            for (const site::Declaration* table : tables)
                all.push_back(office.rows(*table));
            return all;
        };
        const auto before = held();

        open(which == births ? "frmacttabunzip" : "frmacttabunzipdef");
        pick(archive);
        clerk.keys("{Alt+A}");
        EXPECT_EQ(press("{Alt+A}"), refusal);
        EXPECT_EQ(clerk.dismiss().trimmed(), "No se actualizo ninguna Tabla");
        EXPECT_EQ(held(), before);
        // Neither copies of replaced tables nor unpacked ones may stay behind, since nothing was
        // replaced.
        EXPECT_THAT(filesIn(office.crutaback()), IsEmpty());
        EXPECT_THAT(filesIn(office.crutarece()), IsEmpty());
        clerk.keys("{Alt+S}");
    }
}

TEST_F(ExchangeScreens, ABackupIsMadeAndRestored) {
    open("frmbackupzipdef");
    EXPECT_EQ(clerk.clipped(), QStringList());
    pick(outbox);
    // The name holds the day as year, month and day of two digits each: 15/06/2024 gives 240615.
    const Path archive = outbox / "BKDEF240615.zip";
    EXPECT_EQ(press("{Alt+I}{Alt+A}"), "PROCESO DE COPIA DE RESPALDO FINALIZADO\nSE HA CREADO EL ARCHIVO " +
                                           text::fromPath(archive) +
                                           "\nCONTENIENDO UNA COPIA DE LA BASE DE DATOS\nAL 15/06/2024");
    clerk.keys("{Alt+S}");
    // Added after the backup was made, so a true restoration has to take it away.
    office.addRecord(deaths);

    open("frmrestoreunzip");
    pick(archive);
    // The screen for births refuses a backup of deaths.
    EXPECT_EQ(press("{Alt+I}{Alt+A}"), "El archivo " + text::fromPath(archive) + "\n No es un Archivo Backup");
    clerk.keys("{Alt+S}");
    open("frmrestoreunzipdef");
    EXPECT_EQ(clerk.clipped(), QStringList());
    pick(archive);
    EXPECT_TRUE(press("{Alt+I}{Alt+A}").contains("REALIZADA EL 15/06/24\n"));
    // The question about the restoration was dismissed without a yes, so the record is still
    // there.
    EXPECT_EQ(office.states(deaths), "N");
    EXPECT_EQ(press("{Alt+I}{Alt+A}{Alt+S} "), "EL PROCESO DE RESTAURACION HA\nFINALIZADO SATISFACTORIAMENTE");
    // The register is empty again, as it was when the backup was made.
    EXPECT_EQ(office.states(deaths), "");
}

TEST_F(ExchangeScreens, AReindexEndsWellOnlyWhenNoWindowHoldsATable) {
    open("frmreindex");
    EXPECT_EQ(clerk.clipped(), QStringList());
    EXPECT_EQ(press("{Alt+I}{Alt+A}"), "PROCESO DE REINDEXADO TERMINADO");
    // This screen stays open behind the next one and holds the log of sends, which the reindexing
    // then cannot have to itself.
    open("frmconsultaenvio2");
    open("frmreindex");
    EXPECT_TRUE(press("{Alt+I}{Alt+A}").contains("logenvio.dbf está en uso"));
}

} // namespace
} // namespace quorvane::exchange
