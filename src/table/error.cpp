/*
 * Builds the whole message before the base class is constructed: the kind chooses the opening,
 * which names the file, and the detail follows it.
 */
#include "table/error.h"

namespace quorvane::table {
namespace {

std::string opening(Error::Kind kind, const std::string& file) {
    switch (kind) {
    case Error::Kind::Missing:
        return "No se encuentra el archivo " + file;
    case Error::Kind::InUse:
        return "El archivo " + file + " está en uso por otro usuario u otra ventana";
    case Error::Kind::Damaged:
        return "El archivo " + file + " está dañado";
    case Error::Kind::Mismatch:
        return "El archivo " + file + " no tiene la estructura esperada";
    case Error::Kind::DoesNotFit:
        return "No se puede guardar un dato en el archivo " + file;
    case Error::Kind::Full:
        return "No hay espacio para escribir en el archivo " + file;
    case Error::Kind::Io:
        // Shares the general sentence below, which also ends the function for a value outside the
        // enumeration.
        break;
    }
    return "No se pudo leer o escribir el archivo " + file;
}

std::string sentence(Error::Kind kind, const std::filesystem::path& file, std::string_view detail) {
    // u8string() gives UTF-8 on every system, where string() on Windows would use the local code
    // page.
    const std::u8string name = file.u8string();
    // The colon appears only with a detail, and the full stop is added here, so a detail that
    // brought its own would end in two.
    return opening(kind, {name.begin(), name.end()}) + (detail.empty() ? "" : ": ") + std::string(detail) + ".";
}

} // namespace

Error::Error(Kind kind, const std::filesystem::path& file, std::string_view detail)
    : std::runtime_error(sentence(kind, file, detail)), kind_(kind), file_(file) {}

} // namespace quorvane::table
