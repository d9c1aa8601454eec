/*
 * Builds a path from a typed name, first taking off the extension in whatever case it was typed,
 * so that adding it does not double it.
 */
#include "output/file_name.h"

#include "text/stored.h"

namespace quorvane::output {

std::filesystem::path fileMeantBy(const QString& typed, const QString& defaultName, const QString& extension) {
    QString name = typed.trimmed();
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    if (!text::toPath(name).has_filename())
        name += defaultName;
    return text::toPath(name + extension);
}

} // namespace quorvane::output
