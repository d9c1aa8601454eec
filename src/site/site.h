#pragma once

#include "site/register.h"
#include "site/tables.h"
#include "table/table.h"
#include "text/text.h"

#include <QDateTime>

namespace quorvane::site {

/// Which data-entry point this is. Codes have two digits; network and micro-network are "00" when there is none.
struct Identity {
    QString glo_ccoddisa;
    QString glo_ccodred = "00";
    QString glo_ccodmicrored = "00";
    QString glo_cptodig;
    QString glo_cnombredisa;
    QString glo_cnombrered;

    /// The site key. With a record number after it, it is a record's identity.
    QString glo_ccadclave() const { return glo_ccoddisa + glo_ccodred + glo_ccodmicrored + glo_cptodig; }
};

/// Who has logged in.
struct User {
    QString glo_cusuario; ///< the login name, trimmed and in capitals
    QString glo_codusu;
    QString glo_cperfil;
};

/// One workstation's view of its office: the data, the identity, the user and the time. Every screen is handed it.
class Site {
public:
    using Path = std::filesystem::path;
    using Clock = std::function<QDateTime()>;

    /// Reads the identity from `parametro`. Keeps no table open.
    Site(Path installation, Path data, table::FileSystem& files = table::systemFiles());

    /// Where the program was started; it holds `RutaDatos` and the pictures.
    const Path& crutacliente() const { return installation_; }
    /// The data directory: the installation's own on a server, the server's on a client.
    const Path& crutadata() const { return data_; }
    /// The work folder of packages.
    Path crutarece() const;
    /// The work folder of backups.
    Path crutaback() const;
    table::FileSystem& files() const { return *files_; }

    /// A new shared handle. A file that is missing, damaged, held or not as declared is an Error that names it.
    table::Table open(const table::Schema& declared) const;
    /// The same for a table that installations made before it was declared lack: the first to need it makes it empty.
    table::Table openMade(const table::Schema& declared) const;
    /// Nothing when the table is open anywhere else, in this program too.
    [[nodiscard]] std::optional<table::Table> openExclusive(const table::Schema& declared) const;
    /// The row of a table that has just one, as it is now. An empty table is an Error.
    table::Row onlyRow(const table::Schema& declared) const;
    /// That row, locked and read afresh; nothing when another workstation holds it.
    [[nodiscard]] std::optional<table::RowLock> lockOnlyRow(const table::Schema& declared) const;

    const Identity& identity() const { return identity_; }
    bool configured() const { return !identity_.glo_ccoddisa.isEmpty(); }
    /// Stores the identity in `parametro`. A row held elsewhere is an Error.
    void configure(const Identity& identity);

    const User& user() const { return user_; }
    void logIn(User user) { user_ = std::move(user); }

    QDateTime now() const { return clock_(); }
    QDate today() const { return now().date(); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    Path installation_;
    Path data_;
    table::FileSystem* files_;
    Identity identity_;
    User user_;
    Clock clock_ = [] { return QDateTime::currentDateTime(); };
};

} // namespace quorvane::site
