/*
 * Makes a sound package in one office, alters it, and checks whether a second office accepts it or
 * refuses it with the right message. Most tampering is done on the unpacked files in `folder`,
 * which are then zipped into `archive`; what `zip` would not produce by itself is patched into the
 * finished archive. The flood tests run the reception over CountingFiles, to prove that it refuses
 * before it has written much. One test does so in a second process, on a small disk mounted over
 * the work folder.
 */
#include "counting_files.h"
#include "exchange/zip/reader.h"
#include "office.h"
#include "support/second_process.h"

#include <sys/mount.h>

namespace quorvane::exchange {
namespace {

using site::deaths, site::defunciones;
using testing::ElementsAre, testing::IsEmpty;

/// A sound package of three deaths, unpacked to be tampered with and packed again by `zip`.
class ForeignPackage : public testing::Test {
protected:
    ForeignPackage() {
        for (const char* surname : {"PRIMERO", "SEGUNDO", "TERCERO"})
            point.addRecord(deaths, {{defunciones.id22apepat, surname}, {defunciones.da32edad, 70}});
        sound = point.send(deaths).archive;
        startAfresh();
    }

    void startAfresh() const {
        remove_all(folder);
        unzipInto(point.folder("abierto"), sound);
        // The loop over the cases packs the folder only when a case has made no archive itself, so
        // one left from the case before would be tried again in place of the new one.
        remove(archive);
    }

    /// Writes over a cell of the last record, so that a reception that did not check first would have merged two.
    void garble(const table::Column& column, const std::string& bytes) const {
        std::string table = contentsOf(data);
        // The file ends with the last row and a one-byte end mark, so size - 1 - rowSize is where
        // that row begins. As many bytes are replaced as are given, which keeps the rest of the
        // file in its place.
        writeFile(data, table.replace(table.size() - 1 - defunciones.rowSize() + column.offset(), bytes.size(), bytes));
    }

    /// Writes the data table again with one column changed, and that value in it.
    void redefine(const table::Column& column, const std::string& name, table::Type type, std::size_t width,
                  const char* value) const {
        table::Layout layout;
        // The changed column keeps its position, and the others keep their name, type and width,
        // so a refusal can only be due to this one column.
        for (const table::Column& each : defunciones.columns())
            each == column ? layout.add(name, type, width) : layout.add(each.name(), each.type(), each.width());
        table::Table table = table::Table::create(data, layout);
        // The rows are taken from the office's own register, since the data table has just been
        // created anew and is empty.
        for (const table::Row& record : point.open(defunciones).cursor()) {
            table::Row row(layout);
            for (const table::Column& each : defunciones.columns())
                if (each != column)
                    row.copy(layout.column(each.name()), record, each);
            table.append(row.set(layout.column(name), value));
        }
    }

    /// Makes the data table declare that many more rows, all of them of that byte, behind its own.
    void flood(std::uint32_t rows, char filling) const {
        std::string table = contentsOf(data);
        const std::uint32_t count = rows + 3;
        // A dBASE header holds the row count in the four bytes from offset 4, lowest byte first. A
        // flood of 1000 gives 1003, or 0x03EB, written as EB 03 00 00.
        table.replace(4, 4, std::string{char(count), char(count >> 8), char(count >> 16), char(count >> 24)});
        table.pop_back(); // the end mark
        // The file is as long as its header now promises, end mark included, so only the contents
        // of the added rows can be at fault.
        table.append(std::size_t{rows} * defunciones.rowSize(), filling).push_back('\x1A');
        writeFile(data, table);
    }

    // Packs the folder and then replaces a text throughout the archive's bytes. A ZIP repeats each
    // entry's name in its central directory, so all occurrences must change alike. Both texts must
    // be equally long, or the lengths and offsets stored in the archive would no longer fit.
    void patchArchive(const QStringList& options, const std::string& from, const std::string& to) const {
        zipFolder(folder, archive, options);
        std::string bytes = contentsOf(archive);
        // Compression can hide a text that stands inside an entry, which is why the checksum case
        // packs with -0. A failure here leaves this helper only, not the test that called it.
        ASSERT_NE(bytes.find(from), std::string::npos);
        for (std::size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size())
            bytes.replace(at, from.size(), to);
        writeFile(archive, bytes);
    }

    // This code and the package number 0001 make up the name SDEF010102030001. In a record's key
    // it reads coddisa 01, codred 01, codmicred 02, ptodigi 03.
    Office point{"01010203"};
    Office disa;
    Path sound;
    // Members are initialised in the order of their declaration, so both offices must stay above
    // the paths that are asked of them.
    const Path folder = point.folder("abierto");
    const Path data = folder / "SDEF010102030001.dbf";
    const Path log = folder / "LOG0001.dbf";
    const Path archive = disa.folder("entrada") / "SDEF010102030001.zip";
};

TEST_F(ForeignPackage, IsAcceptedWithOtherWidthsOtherCaseAndOtherEntries) {
    redefine(defunciones.id22apepat, "id22apepat", table::Type::Text, 60, "CABE");
    rename(data, folder / "sdef010102030001.DBF");
    writeFile(folder / "XX_XX_usuario.dbf", "intruso");
    create_symlink("/etc/hostname", folder / "enlace.dbf");
    // Turns the entry XX_XX_usuario.dbf into ../../usuario.dbf, a name that climbs out of the
    // folder it is unpacked in.
    patchArchive({}, "XX_XX_", "../../");

    EXPECT_EQ(disa.receive(deaths, archive).nuevos, 3U);
    EXPECT_THAT(disa.column(defunciones, defunciones.id22apepat), ElementsAre("CABE", "CABE", "CABE"));
    EXPECT_THAT(disa.column(defunciones, defunciones.da32edad), ElementsAre("70", "70", "70"));
    // The data table is stored under its expected name, although its entry was in another case,
    // and the entries that do not belong to the package are not unpacked.
    EXPECT_THAT(filesIn(disa.crutarece()), ElementsAre("LOG0001.dbf", "SDEF010102030001.dbf"));
    EXPECT_FALSE(exists(disa.crutarece() / "../../usuario.dbf"));
}

TEST_F(ForeignPackage, ThatIsUnsoundInAnyWayIsRefusedWhole) {
    using table::Type;
    // Shared by the cases in which no regular file of that name stands at the top of the archive.
    // An archive of zero bytes is among them: it counts as one without entries.
    const std::string noData = "SDEF010102030001.dbf no se encuentra";
    const struct {
        const char* fault;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"no archive at all", [&] { writeFile(archive, "PK, pero no"); }, "no es un archivo ZIP"},
        {"an empty file", [&] { writeFile(archive, ""); }, noData},
        {"an archive cut short", [&] { writeFile(archive, contentsOf(sound).substr(0, 700)); }, "no es un archivo ZIP"},
        {"a wrong checksum", [&] { patchArchive({"-0"}, "TERCERO", "TERCERA"); }, "verificación"},
        {"a password",
         [&] {
             // With -P, zip encrypts the entries under the password given.
             zipFolder(folder, archive, {"-P", "clave"});
         },
         "tiene clave"},
        {"no data table", [&] { remove(data); }, noData},
        {"no log table", [&] { remove(log); }, "EL Envio no se ha generado correctamente"},
        {"the table in a folder",
         [&] { create_directory(folder / "datos"), rename(data, folder / "datos" / data.filename()); }, noData},
        {"the table under a path that climbs",
         [&] { rename(data, folder / "XX_SDEF010102030001.dbf"), patchArchive({}, "XX_", "../"); }, noData},
        {"a link for a table", [&] { remove(data), create_symlink(disa.open(defunciones).path(), data); }, noData},
        {"no table", [&] { writeFile(data, std::string(500, 'x')); }, "no es una tabla"},
        {"an empty entry", [&] { writeFile(data, ""); }, "dañado"},
        {"a bomb behind the rows", [&] { resize_file(data, 20'000'000); }, "más datos que los que declara"},
        {"half a row", [&] { resize_file(data, file_size(data) - 100); }, "dañado"},
        {"rows of zeros", [&] { flood(1000, '\0'); }, "el registro 4 de SDEF010102030001.dbf es ilegible"},
        {"one table twice, in another case", [&] { copy_file(data, folder / "sdef010102030001.DBF"); },
         "contiene dos veces"},
        {"one table twice",
         [&] {
             // A folder cannot hold two files of one name, so the copy is packed under another
             // first letter and renamed inside the archive.
             copy_file(data, folder / "XDEF010102030001.dbf");
             patchArchive({}, "XDEF0101", "SDEF0101");
         },
         "contiene dos veces SDEF010102030001.dbf"},
        {"an empty log", [&] { table::Table::create(log, table::Layout(site::logenviodef)); }, "no tiene ninguna fila"},
        {"another table for a log", [&] { writeFile(log, contentsOf(data)); }, "columnas"},
        {"the other register", [&] { table::Table::create(data, table::Layout(site::nacidviv)); }, "columnas"},
        {"a column renamed", [&] { redefine(defunciones.da31sexo, "sexo", Type::Text, 1, "1"); }, "columnas"},
        {"a column of another type", [&] { redefine(defunciones.da32edad, "da32edad", Type::Text, 3, "7"); },
         "columnas"},
        {"a text too long", [&] { redefine(defunciones.cd63caubas, "cd63caubas", Type::Text, 6, "I21900"); },
         "cd63caubas"},
        {"a number too wide", [&] { redefine(defunciones.da32edad, "da32edad", Type::Number, 5, "1000"); }, "da32edad"},
        {"a blank record number", [&] { garble(defunciones.codregistr, "        "); }, "fila 3"},
        {"a letter in the record number", [&] { garble(defunciones.codregistr, "0000000A"); }, "fila 3"},
        {"a blank site code", [&] { garble(defunciones.codred, "  "); }, "fila 3"},
        {"one record twice", [&] { garble(defunciones.codregistr, "00000001"); },
         "2 filas son de un mismo registro (coddisa 01, codred 01, codmicred 02, ptodigi 03, codregistr 00000001):\n   PRIMERO, defunción del (sin fecha)"},
        {"an unknown state", [&] { garble(defunciones.estado, "X"); }, "estado desconocido"},
        {"an impossible date", [&] { garble(defunciones.lf56fecha, "20240231"); }, "lf56fecha"},
        {"a garbled number", [&] { garble(defunciones.da32edad, "7x7"); }, "da32edad"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fault);
        startAfresh();
        each.make();
        if (!exists(archive))
            zipFolder(folder, archive);
        // Only the constructor runs, with no call to merge(), so a package must be refused while
        // it is still being opened.
        EXPECT_THAT([&] { Reception(disa, deaths, archive); }, refusedWith(each.message));
        EXPECT_THAT(filesIn(disa.crutarece()), IsEmpty());
    }
    // Looked at once, after all the cases: a single row merged or logged by one of them would show
    // here.
    EXPECT_THAT(disa.rows(defunciones), IsEmpty());
    EXPECT_THAT(disa.rows(site::logrecepdef), IsEmpty());
}

TEST_F(ForeignPackage, ThatDeclaresAFloodOfUnreadableRowsStopsAtTheFirstBeforeItFillsTheDisk) {
    constexpr std::uint32_t zeros = 30'000;
    flood(zeros, '\0');
    zipFolder(folder, archive);
    ASSERT_LT(file_size(archive), 200'000U);

    CountingFiles files;
    // Works on the same folders as `disa`, but its writes go through the counter.
    const site::Site workstation(disa.crutacliente(), disa.crutadata(), files);
    EXPECT_THAT([&] { Reception(workstation, deaths, archive); }, refusedWith("el registro 4 de"));
    // What the rows before it fill, and not the tens of megabytes declared.
    EXPECT_LT(files.written, 1'000'000U);
    // Gives the bound above its meaning: the declared rows really come to more than 20 million
    // bytes, though the archive is under 200,000.
    EXPECT_GT(std::uint64_t{zeros} * defunciones.rowSize(), 20'000'000U);
    EXPECT_THAT(filesIn(disa.crutarece()), IsEmpty());
}

TEST_F(ForeignPackage, ThatDeclaresAFloodOfBlankRowsIsRefusedAtTheFirstForItsKeyBeforeItFillsTheDisk) {
    constexpr std::uint32_t blanks = 60'000;
    // A row that begins with a space is a live one in dBASE, so these rows can be read, unlike
    // those of zeros, and are refused for their blank key instead.
    flood(blanks, ' ');
    zipFolder(folder, archive);
    ASSERT_LT(file_size(archive), 500'000U);

    CountingFiles files;
    const site::Site workstation(disa.crutacliente(), disa.crutadata(), files);
    EXPECT_THAT([&] { Reception(workstation, deaths, archive); },
                refusedWith("la fila 4 no tiene una clave de registro válida"));
    // Not even the block that holds it and the three sound rows before it, let alone the tens of megabytes declared.
    EXPECT_LT(files.written, 1'000U);
    EXPECT_GT(std::uint64_t{blanks} * defunciones.rowSize(), 20'000'000U);
    EXPECT_THAT(filesIn(disa.crutarece()), IsEmpty());
}

TEST_F(ForeignPackage, ThatHidesABadKeyFarAmongItsRowsIsRefusedAtThatRowBeforeWritingIt) {
    // The first 32 bytes are enough to tell where the rows begin and how long each one is.
    const auto declared = table::declaredRows(contentsOf(data).substr(0, 32));
    ASSERT_TRUE(declared);
    const std::uint64_t firstAt = declared->firstAt, rowSize = declared->rowSize, block = 256 << 10;
    // A row that one block of the unpacking ends in the middle of, and one well inside a later block.
    for (const std::uint64_t bad : {(block - firstAt) / rowSize + 1, (3 * block - firstAt) / rowSize - 7}) {
        SCOPED_TRACE(testing::Message() << "row " << bad);
        startAfresh();
        std::string table = contentsOf(data);
        // The third row serves as the model for the added ones, so they all repeat its key. The
        // bad key must still be what is reported, so keys are checked row by row before repeated
        // records are looked for.
        const std::string sound = table.substr(firstAt + 2 * rowSize, rowSize);
        std::string blankKey = sound;
        blankKey.replace(defunciones.codregistr.offset(), defunciones.codregistr.width(),
                         defunciones.codregistr.width(), ' ');
        // Two thirds of the rows come after the bad one, so a reception that read to the end first
        // would write far more than the bound below allows.
        const std::uint64_t rows = 3 * bad;
        table.replace(4, 4, std::string{char(rows), char(rows >> 8), char(rows >> 16), char(rows >> 24)});
        table.pop_back(); // the end mark
        for (std::uint64_t row = 4; row <= rows; ++row)
            table += row == bad ? blankKey : sound;
        writeFile(data, table + '\x1A');
        zipFolder(folder, archive);

        CountingFiles files;
        const site::Site workstation(disa.crutacliente(), disa.crutadata(), files);
        EXPECT_THAT([&] { Reception(workstation, deaths, archive); },
                    refusedWith("la fila " + std::to_string(bad) + " no tiene una clave de registro válida"));
        // The bound is where the bad row would end in the unpacked file, so that row cannot have
        // been written in full after those before it.
        EXPECT_LT(files.written, firstAt + bad * rowSize);
        EXPECT_THAT(filesIn(disa.crutarece()), IsEmpty());
    }
}

/// Gives what `work` says in a second process, in which a disk of `megabytes` of its own is mounted on `folder`, so
/// that nothing but that process sees it. Nothing when this machine cannot make such a process.
std::optional<std::string> saidOnSmallDisk(const Path& folder, int megabytes,
                                           const std::function<std::string()>& work) {
    const std::string size = "size=" + std::to_string(megabytes) + "m";
    // The order matters: the process must have mounts of its own before it mounts anything, or the
    // small disk would cover the folder for other processes too. If either step fails, `work` has
    // no disk to run on.
    return tests::saidInSecondProcess(
        [&] { return tests::mountsOfItsOwn() && mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0; }, work);
}

TEST_F(ForeignPackage, ThatDeclaresMoreReadableRowsThanTheDiskLeavesFreeIsRefusedBeforeAByteIsWritten) {
    // Blank rows are readable; what they declare is weighed against the room before the first is unpacked and
    // refused for its blank key.
    constexpr int disk = Room::reserve / (1 << 20) + 8;
    // Enough rows for about 80 MB, which is more than the whole disk and not just more than the
    // room beside the reserve.
    const std::uint32_t blanks = (disk + 8) * (1 << 20) / defunciones.rowSize();
    flood(blanks, ' ');
    const std::uint64_t declared = file_size(data);
    zipFolder(folder, archive);
    ASSERT_LT(file_size(archive), 1'000'000U);
    ASSERT_GT(declared, disk << 20);
    remove_all(folder);
    // A disk can only be mounted on a folder that exists.
    create_directories(disa.crutarece());

    const auto said = saidOnSmallDisk(disa.crutarece(), disk, [&] {
        CountingFiles files(disa.crutarece());
        const site::Site workstation(disa.crutacliente(), disa.crutadata(), files);
        std::string refusal = "aceptado";
        try {
            Reception(workstation, deaths, archive);
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        // Listed before the sound package is received, since that one leaves its own tables in
        // this folder.
        const std::string left = filesIn(disa.crutarece()).join(" ").toStdString();
        // A sound package still fits beside the reserve.
        const std::string merged = std::to_string(disa.receive(deaths, sound).nuevos);
        // Four fields parted by bars. The bytes are still those of the refused package alone,
        // because `disa` does not write through `files`. "0||3|" thus means nothing written, no
        // file left, and three records merged afterwards.
        return std::to_string(files.written) + "|" + left + "|" + merged + "|" + refusal;
    });
    if (!said)
        GTEST_SKIP() << "this machine lets no process mount a disk of its own on a folder";
    // The size is rounded up to whole megabytes: 80 MB and one byte are reported as 81.
    EXPECT_EQ(*said, "0||3|La recepción de SDEF010102030001.zip dejaría en el disco de " + disa.crutarece().string() +
                         " menos de los 64 MB libres que se dejan para que se pueda seguir grabando.\nOcupa hasta " +
                         std::to_string((declared + (1 << 20) - 1) >> 20) + " MB, y en el disco quedan " +
                         std::to_string(disk) + " MB libres.");
    // The register lies outside the mounted folder, so the three rows merged in the second process
    // can be seen from this one.
    EXPECT_EQ(disa.rows(defunciones).size(), 3U);
}

TEST_F(ForeignPackage, NamedLikeItsOwnTableInTheWorkFolderIsRefusedForThatAndKept) {
    zipFolder(folder, archive);
    const Path inRecep = disa.crutarece() / "SDEF010102030001.dbf";
    create_directories(disa.crutarece());
    // The archive now bears the very name under which its table would be unpacked, so unpacking
    // would write over the file being read.
    copy_file(archive, inRecep);
    EXPECT_THAT([&] { Reception(disa, deaths, inRecep); },
                refusedWith("El archivo " + inRecep.string() +
                            "\n lleva el nombre de una tabla que contiene y está en la carpeta Recep"));
    EXPECT_EQ(contentsOf(inRecep), contentsOf(archive));
    EXPECT_THAT(filesIn(disa.crutarece()), ElementsAre("SDEF010102030001.dbf"));
}

} // namespace
} // namespace quorvane::exchange
