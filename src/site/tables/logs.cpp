/*
 * Gives each log its table name; a constructor that takes the name lets one layout serve several
 * tables, as with logenvio and logenviodef.
 */
#include "site/tables/logs.h"

namespace quorvane::site {

PackageLog::PackageLog(std::string_view table) : Declaration(table) {}
SendLog::SendLog(std::string_view table) : PackageLog(table) {}
ReceptionLog::ReceptionLog(std::string_view table) : PackageLog(table) {}
Origin::Origin(std::string_view table) : Declaration(table) {}
Logrecep::Logrecep() : ReceptionLog("logrecep") {}
Regnoproce::Regnoproce() : Declaration("regnoproce") {}

} // namespace quorvane::site
