#include "setup/installation.h"

#include "setup/mark.h"
#include "setup/refusal.h"
#include "setup/starter_tables.h"
#include "setup/target_path.h"
#include "table/file_names.h"

#include <QDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;

/// Beside the tables: the work folders of packages and backups, and the one that the first start fills.
constexpr const char* madeFolders[] = {"Recep", "Backup", "setup"};

/// Where the installation is made, inside the directory, before it is moved into place name by name.
const fs::path workFolder = ".instalando";

void copyPictures(const fs::path& directory) {
    for (const QFileInfo& picture : QDir(":/setup/pictures").entryInfoList(QDir::Files)) {
        QFile source(picture.filePath());
        if (!source.open(QIODevice::ReadOnly))
            throw Refusal("No se puede leer " + picture.fileName());
        const auto copy = table::systemFiles().open(directory / text::toPath(picture.fileName()),
                                                    table::FileSystem::IfMissing::Create);
        copy->write(0, source.readAll().toStdString());
        copy->sync();
    }
}

/// Every name that set-up makes directly in the directory, as it makes them, and that no file already there may bear in
/// any case: the files of each table, with the index, memo and journal that the engine would take for that table's
/// own, the folder of the tables that lie in one, the folders beside them, the pictures, its work folder and its mark.
std::set<fs::path> madeNames() {
    const std::vector<const site::Declaration*> declared = site::allTables();
    std::vector<const table::Schema*> tables(declared.begin(), declared.end());
    tables.push_back(&site::rutaDatos);
    std::set<fs::path> names;
    for (const table::Schema* table : tables) {
        const fs::path file = table->file();
        if (file.has_parent_path())
            names.insert(*file.begin());
        else
            for (const char* extension : {".dbf", ".cdx", ".fpt", ".jnl"})
                names.insert(fs::path(file).replace_extension(extension));
    }
    names.insert(std::begin(madeFolders), std::end(madeFolders));
    for (const QString& picture : QDir(":/setup/pictures").entryList(QDir::Files))
        names.insert(text::toPath(picture));
    names.insert({workFolder, mark::name});
    return names;
}

/// The longest path that set-up makes inside the directory: the longest of the tables' journals, with the folder of
/// tables that it may lie in, in the work folder.
fs::path deepestMade() {
    fs::path deepest;
    for (const site::Declaration* table : site::allTables())
        if (const fs::path file = workFolder / fs::path(table->file()).replace_extension(".jnl");
            file.native().size() > deepest.native().size())
            deepest = file;
    return deepest;
}

/// The room, past the deepest path, for the names that the engine gives a file while it replaces it.
constexpr std::size_t madeWhileReplaced = 32;

/// As root the permission bits let everything through, but a folder marked immutable, or a disk mounted read-only,
/// still refuses here. A share may yet refuse when a file is made, which is then told, and nothing is left.
bool allows(const fs::path& folder, int access) {
    return ::faccessat(AT_FDCWD, folder.c_str(), access, AT_EACCESS) == 0;
}

/// Whether the first start has filled in RutaDatos, which set-up leaves blank: then an office has used the
/// installation, mark or no mark. Read as bytes, so that looking changes nothing: the count of rows at byte 4, the
/// length of the header at 8 and of a row at 10, each row after its mark of deletion.
bool startedOn(const fs::path& directory) {
    std::ifstream file(directory / site::rutaDatos.file(), std::ios::binary);
    std::array<unsigned char, 12> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size()))
        return false;
    const unsigned rows = head[4] | head[5] << 8U | head[6] << 16U | head[7] << 24U;
    const unsigned headLength = head[8] | head[9] << 8U, rowLength = head[10] | head[11] << 8U;
    std::string row(rowLength, ' ');
    if (rows == 0 || rowLength < 2 || !file.seekg(headLength + 1) || !file.read(row.data(), rowLength - 1))
        return false;
    return row.find_first_not_of(std::string_view(" \0", 2)) != std::string::npos;
}

bool missing(const fs::path& path) {
    std::error_code unseen;
    return fs::symlink_status(path, unseen).type() == fs::file_type::not_found;
}

/// The outermost folder of the directory's path that is not there yet, which set-up would make; empty when the
/// directory is there.
fs::path outermostMissing(const fs::path& directory) {
    fs::path outermost;
    for (fs::path folder = directory; !folder.empty() && missing(folder); folder = folder.parent_path())
        outermost = folder;
    return outermost;
}

void build(const fs::path& directory, const Options& options) {
    fs::create_directory(directory);
    createTables(directory, options.catalogs);
    // Left blank, the first start fills it in: until then the installation may be moved.
    table::Table::create(directory, site::rutaDatos).append(table::Row(site::rutaDatos));

    const site::Site site(directory, directory);
    createAccounts(site, options.accounts, options.password);
    for (const char* folder : madeFolders)
        fs::create_directory(directory / folder);
    copyPictures(directory);
}

void place(const fs::path& directory, const fs::path& name, std::vector<fs::path>& placed) {
    fs::rename(directory / workFolder / name, directory / name);
    placed.push_back(name);
}

/// All but RutaDatos, without which the program does not start. Each name is noted in `placed` once it is there.
void moveInto(const fs::path& directory, std::vector<fs::path>& placed) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory / workFolder))
        if (entry.path().filename() != site::rutaDatos.file())
            names.push_back(entry.path().filename());

    // The target was checked before any password was asked for; this catches what turned up since.
    for (const fs::path& name : names)
        if (table::existsIgnoringCase(directory / name))
            throw Refusal("Ya existe " + text::fromPath(table::resolveCase(directory / name)) + " y no se reemplaza");
    for (const fs::path& name : names)
        place(directory, name, placed);
    table::systemFiles().syncDirectory(directory);
}

/// Takes out what a set-up that was cut off made in the directory, under its mark, which stays: RutaDatos first, so
/// that no program starts on the rest, then every name that set-up makes, as it makes it. Anything else is not its own.
void takeOutCutOff(const fs::path& directory) {
    std::vector<fs::path> own{site::rutaDatos.file()};
    for (const fs::path& name : madeNames())
        if (name != mark::name && name != own.front())
            own.push_back(name);
    for (const fs::path& name : own)
        fs::remove_all(directory / name);
    table::systemFiles().syncDirectory(directory);
}

/// Takes out the folders made for the directory, from the innermost to `outermost`; the first that stays, if any.
std::optional<fs::path> removeMadeFolders(const fs::path& directory, const fs::path& outermost) {
    std::optional<fs::path> stayed;
    std::error_code failure;
    if (!outermost.empty())
        for (fs::path folder = directory;; folder = folder.parent_path()) {
            if (fs::remove(folder, failure); failure && !missing(folder) && !stayed)
                stayed = folder;
            if (folder == outermost || folder.empty())
                break;
        }
    return stayed;
}

/// Takes out what was placed, RutaDatos first so that no program starts on the rest, then the work folder and the mark,
/// under which the directory held nothing of set-up's but what this run made, and then the folders made for the
/// directory, from `outermost` in. The first that stays, if any.
std::optional<fs::path> takeOut(const fs::path& directory, const std::vector<fs::path>& placed,
                                const fs::path& outermost) {
    std::optional<fs::path> stayed;
    std::error_code failure;
    for (auto name = placed.rbegin(); name != placed.rend(); ++name)
        if (fs::remove_all(directory / *name, failure); failure && !stayed)
            stayed = directory / *name;
    for (const fs::path& name : {workFolder, mark::name})
        if (fs::remove_all(directory / name, failure); failure && !stayed)
            stayed = directory / name;
    const auto folder = removeMadeFolders(directory, outermost);
    return stayed ? stayed : folder;
}

/// What a set-up is told, at once, when another is at work on its directory.
QString atWork(const fs::path& directory) {
    return "Otro quorvane-setup está haciendo una instalación en " + text::fromPath(directory) +
           " en este momento: espere a que termine. No se cambió nada";
}

} // namespace

Target requireUsableTarget(const fs::path& directory, const TargetHold* held) {
    requireUsablePath(directory, deepestMade(), madeWhileReplaced);
    std::error_code unseen;
    if (fs::is_directory(directory, unseen)) {
        const QString named = text::fromPath(directory);
        // First, since what stands there may be another set-up's work in progress, which would be judged as a cut-off
        // set-up's, or an installation's.
        if (!held && mark::held(directory))
            throw Refusal(atWork(directory));
        if (!allows(directory, W_OK | X_OK))
            throw Refusal("No se puede escribir en " + named);
        // Else no name there could be seen, and each table would be refused only once it was made.
        if (!allows(directory, R_OK))
            throw Refusal("No se puede ver lo que hay en " + named + ": este usuario puede escribir allí pero no leer");
        // A mark that this set-up made for its hold says nothing of what stood there before.
        const mark::Found found = held && held->mark().made() ? mark::Found::None : mark::in(directory);
        const bool cutOff = found == mark::Found::Whole;
        if (cutOff ? startedOn(directory)
                   : std::ranges::any_of(
                         std::array{site::rutaDatos.file(), site::parametro.file()},
                         [&](const fs::path& sign) { return table::existsIgnoringCase(directory / sign); }))
            throw Refusal("Ya hay una instalación en " + named + " y no se reemplaza");
        const table::FolderNames present(directory);
        for (const fs::path& name : madeNames()) {
            const bool own = cutOff || (name == mark::name && (held || found == mark::Found::Begun));
            if (const auto spelled = present.find(name); spelled && !(own && *spelled == directory / name))
                throw Refusal("Ya existe " + text::fromPath(*spelled) + " y no se reemplaza");
        }
        return found == mark::Found::None ? Target::Fresh : Target::CutOff;
    }
    // A file, a link to nothing, or a path that cannot be looked into; else the nearest folder above must take it.
    const fs::path outermost = outermostMissing(directory);
    const fs::path above = outermost.has_parent_path() ? outermost.parent_path() : ".";
    if (outermost.empty() || !fs::is_directory(above, unseen) || !allows(above, W_OK | X_OK))
        throw Refusal("No se puede crear el directorio " + text::fromPath(directory));
    // The name of the folder made there is put on the disk through the folder, which is opened for reading to do so.
    if (!allows(above, R_OK))
        throw Refusal("No se puede ver lo que hay en " + text::fromPath(above) +
                      ": este usuario puede escribir allí pero no leer");
    return Target::Fresh;
}

TargetHold::TargetHold(const fs::path& directory) : directory_(directory), outermost_(outermostMissing(directory)) {
    try {
        std::error_code failure;
        fs::create_directories(directory, failure);
        if (failure)
            throw Refusal("No se puede crear el directorio " + text::fromPath(directory));
        mark_ = mark::Hold::take(directory);
    } catch (...) {
        removeMadeFolders(directory, outermost_);
        throw;
    }
    // The other set-up's, which it is at work in, whoever made them.
    if (!mark_)
        throw Refusal(atWork(directory));
}

TargetHold::~TargetHold() {
    if (done_)
        return;
    try {
        if (mark::in(directory_) == mark::Found::Begun)
            mark_->remove();
    } catch (const std::exception&) {
        // Then it stays, and tells the next set-up that nothing was made under it.
    }
    removeMadeFolders(directory_, outermost_);
}

void install(const Options& options, const std::function<void()>& made) {
    static_cast<void>(requireUsableTarget(options.directory));
    TargetHold held(options.directory);
    install(options, held, made);
}

void install(const Options& options, TargetHold& held, const std::function<void()>& made) {
    const fs::path& directory = options.directory;
    const Target target = requireUsableTarget(directory, &held);
    const fs::path& outermost = held.outermost();
    std::vector<fs::path> placed;
    // Until then the mark is empty, or a cut-off set-up's, and the hold takes out what it must.
    bool marked = false;
    try {
        // The mark is on the disk before anything else of set-up's is there. One that was cut off while it was written
        // stands alone, and is written again.
        if (target == Target::CutOff && mark::in(directory) == mark::Found::Whole)
            takeOutCutOff(directory);
        else
            held.mark().write();
        marked = true;

        build(directory / workFolder, options);
        moveInto(directory, placed);
        if (made)
            made();
        place(directory, site::rutaDatos.file(), placed);
        table::systemFiles().syncDirectory(directory);
        fs::remove_all(directory / workFolder);
        held.mark().remove();
        held.done();
        // The names of the folders made for it, so that a power cut does not take the whole installation with them.
        if (!outermost.empty())
            for (fs::path folder = directory;; folder = folder.parent_path()) {
                table::systemFiles().syncDirectory(folder.has_parent_path() ? folder.parent_path() : ".");
                if (folder == outermost)
                    break;
            }
    } catch (const std::exception& failure) {
        if (!marked)
            throw;
        held.done();
        if (const auto stayed = takeOut(directory, placed, outermost))
            throw Refusal(QString("%1. No se pudo quitar %2: quítelo antes de volver a instalar")
                              .arg(failure.what(), text::fromPath(*stayed)));
        throw;
    } catch (...) {
        if (marked) {
            held.done();
            static_cast<void>(takeOut(directory, placed, outermost));
        }
        throw;
    }
}

} // namespace quorvane::setup
