/*
 * Lets the user pick a folder or an existing file on a screen with a path box and a list. Browsing
 * fills both, marking a row copies its path into the box, and opening a row enters a folder or
 * takes a file. The button for accepting, and Enter in the box, judge the typed path instead. The
 * result is set only on success, so cancelling or Esc returns nothing.
 */
#include "forms/pickers.h"

#include "forms/box.h"
#include "forms/button.h"
#include "forms/desk.h"
#include "forms/grid.h"
#include "forms/screen.h"

#include <QDateTime>
#include <QDir>

namespace quorvane::forms {
namespace {

// A root such as "/" already ends in a slash and is not given a second.
QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

/// Qt's own dialog is a window of the system, in front of which keys typed ahead would be lost.
class Picker final : public Screen {
public:
    /// With no extensions it picks a folder.
    Picker(Desk& desk, const QString& title, const QString& start, QStringList extensions, const QString& prompt)
        : Screen(desk, {.name = "selector", .title = title, .escapeCloses = true}), extensions_(std::move(extensions)) {
        setContent(column({
            row({prompt, path_}),
            grow(list_),
            row({hint("< Enter > abre la carpeta marcada"), stretch(),
                 add<Button>("cmdaceptar", {.caption = "&Aceptar", .action = [this] { accept(); }}),
                 add<Button>("cmdcancelar", {.caption = "&Cancelar", .action = [this] { close(); }})}),
        }));
        path_.onKey(Qt::Key_Return, [this] { accept(); });
        list_.onKey(Qt::Key_Return, [this] { openCurrent(); });
        list_.onDoubleClicked([this] { openCurrent(); });
        list_.onChanged([this] { markCurrent(); });
        // A start that is no folder opens the one that holds it: "/data/a.csv" opens "/data".
        browse(QFileInfo(start).isDir() ? start : QFileInfo(start).absolutePath());
    }

    std::optional<QString> picked;

private:
    [[nodiscard]] bool picksFolder() const { return extensions_.isEmpty(); }

    // Extensions are given without a dot and match only what follows the last one, in either case.
    // When picking a folder the list is empty, so no file is wanted or listed.
    [[nodiscard]] bool isWanted(const QFileInfo& file) const {
        return file.isFile() && extensions_.contains(file.suffix(), Qt::CaseInsensitive);
    }

    void browse(const QString& folder) {
        // Cleaning resolves the parent entry: opening ".." in "/a/b" gives "/a/b/..", which
        // becomes "/a".
        folder_ = QDir(QDir::cleanPath(QDir(folder).absolutePath()));
        // The ".." row stays as the way up, except at a root.
        const QDir::Filters parent = folder_.isRoot() ? QDir::NoDotAndDotDot : QDir::NoDot;
        entries_ = folder_.entryInfoList(QDir::AllEntries | parent, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
        entries_.removeIf([this](const QFileInfo& entry) { return !entry.isDir() && !isWanted(entry); });
        // A root has no parent, but where there are drives it has its fellows.
        if (folder_.isRoot() && QDir::drives().size() > 1)
            entries_ = QDir::drives() + entries_;
        // Row numbers index entries_ directly, so the entries must not be reordered or replaced
        // without listing them again.
        list_.list(static_cast<int>(entries_.size()), [this](int row, int column) {
            const QFileInfo& entry = entries_[row];
            if (column == 1)
                return entry.lastModified().toString("dd/MM/yyyy HH:mm");
            // The root of a drive has no file name, so its path is shown.
            const QString name = entry.fileName().isEmpty() ? entry.filePath() : entry.fileName();
            return entry.isDir() ? withSlash(name) : name;
        });
        // Set last, so that the box ends up showing the folder even if listing marks a row and
        // markCurrent writes its path.
        path_.setText(withSlash(folder_.path()));
    }

    void markCurrent() {
        if (list_.currentRow() < 0)
            return;
        const QFileInfo& entry = entries_[list_.currentRow()];
        // The ".." row shows the folder being listed, not its parent.
        path_.setText(entry.fileName() == ".." ? withSlash(folder_.path()) : entry.absoluteFilePath());
    }

    void openCurrent() {
        if (list_.currentRow() < 0)
            return;
        // Copied, because browse replaces the list that the entry comes from. Opening a folder
        // never picks it; that is left to accept.
        if (const QFileInfo entry = entries_[list_.currentRow()]; entry.isDir())
            browse(entry.filePath());
        else
            finish(entry.absoluteFilePath());
    }

    void accept() {
        // A relative path counts from the listed folder, an absolute one stands alone: "../x.csv"
        // typed in "/data/in" gives "/data/x.csv".
        const QFileInfo typed(folder_, QDir::fromNativeSeparators(path_.trimmed()));
        const QString path = QDir::cleanPath(typed.absoluteFilePath());
        // The order matters: a folder is the answer only when folders are picked. When files are
        // picked, typing "sub" opens that folder further down and the screen stays.
        if (typed.isDir() && picksFolder())
            return finish(withSlash(path));
        if (isWanted(typed))
            return finish(path);
        if (typed.isDir())
            browse(path);
        else if (picksFolder())
            tell(options().title, "No se encuentra la carpeta\n" + path, Icon::Warning);
        else
            tell(options().title, "No es un archivo " + extensions_.join(", ") + " existente:\n" + path, Icon::Warning);
        // Reached only when nothing was picked; the clerk goes on in the path box.
        cursor().place(path_);
    }

    void finish(const QString& path) {
        // Must be set before pickFile reads it, once the desk has finished running the screen.
        picked = path;
        close();
    }

    QStringList extensions_;
    QDir folder_;
    QFileInfoList entries_;
    Box& path_ = add<Box>("txtruta", {.upperCase = false});
    Grid& list_ = add<Grid>("lista", {.headings = {{"Nombre", 46}, {"Modificado", 14}}});
};

} // namespace

// The empty list of extensions is what makes the picker choose folders. The path returned ends in
// a slash, unlike that of a file.
std::optional<QString> pickFolder(Desk& desk, const QString& title, const QString& start) {
    return pickFile(desk, title, start, {}, "Carpeta:");
}

std::optional<QString> pickFile(Desk& desk, const QString& title, const QString& start, const QStringList& extensions,
                                const QString& prompt) {
    Picker picker(desk, title, start, extensions, prompt);
    desk.run(picker);
    return picker.picked;
}

} // namespace quorvane::forms
