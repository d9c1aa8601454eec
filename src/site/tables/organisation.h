/*
 * Describes the catalogs of directorates, networks, micro-networks and facilities. Each lower
 * level of the first three repeats the codes of the levels above it in its key, while a facility
 * is found by its own code alone. Members are initialised in the order they stand, so a tag must
 * come after the columns that its key joins.
 */
#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// Regional health directorates.
struct Kutadisa : Declaration {
    Kutadisa();
    Column discdisa = text("discdisa", 2);
    Column distdscl = text("distdscl", 70);
    Column distdirec = text("distdirec", 50);
    Column disntelef = text("disntelef", 10);
    Column disntelef2 = text("disntelef2", 10);
    Column disnfax = text("disnfax", 10);
    Column distmail = text("distmail", 70);
    Column discdpto = text("discdpto", 2);
    Column discprov = text("discprov", 2);
    Column discdist = text("discdist", 2);
    Tag byCode = codeTag("DISA", discdisa);
};
inline const Kutadisa kutadisa;

/// Networks.
struct Kutarede : Declaration {
    Kutarede();
    Column redcdisa = text("redcdisa", 2);
    Column redccodred = text("redccodred", 2);
    Column redtdscl = text("redtdscl", 50);
    // Finds the networks of one directorate. Several rows may share this key, so it is a plain tag
    // and not the row's code.
    Tag byDisa = tag("REDCDISA", redcdisa);
    Tag byCode = codeTag("REDDISA", redcdisa + redccodred);
};
inline const Kutarede kutarede;

/// Micro-networks.
struct Kutamicr : Declaration {
    Kutamicr();
    Column mrecdisa = text("mrecdisa", 2);
    Column mrecred = text("mrecred", 2);
    Column mrecmicro = text("mrecmicro", 2);
    Column mretdscl = text("mretdscl", 50);
    // Directorate "01", network "02" and micro-network "03" give the key "010203".
    Tag byCode = codeTag("KUTAMICR", mrecdisa + mrecred + mrecmicro);
};
inline const Kutamicr kutamicr;

/// Health facilities.
struct Kutaestab : Declaration {
    Kutaestab();
    Column estcests = text("estcests", 10);
    Column esttdscl = text("esttdscl", 45); ///< as wide as the death record keeps it
    Column estcdisa = text("estcdisa", 2);
    Column estctests = text("estctests", 2); ///< its type, a code of sitocurr
    Column esttipest = text("esttipest", 30);
    // These three have the widths and order of the district key in kutadist.
    Column estcdpto = text("estcdpto", 2);
    Column estcprov = text("estcprov", 2);
    Column estcdist = text("estcdist", 2);
    Tag byCode = codeTag("codigo", estcests);
};
inline const Kutaestab kutaestab;

} // namespace quorvane::site
