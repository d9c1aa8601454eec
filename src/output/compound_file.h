#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane::output {

/// A compound file, the container of binary office documents, that holds one stream.
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);

} // namespace quorvane::output
