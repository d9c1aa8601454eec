#pragma once

#include <QString>

#include <stdexcept>

namespace quorvane::setup {

/// Why no installation can be made from what was given: a sentence in Spanish for whoever runs the program.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    Refusal(const QString& file, int line, const QString& reason)
        : Refusal(QString("%1, línea %2: %3").arg(file, QString::number(line), reason)) {}
};

} // namespace quorvane::setup
