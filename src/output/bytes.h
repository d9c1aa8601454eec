/*
 * Builds binary data by appending to one growing array; the number writers all go through `put`.
 * The appending calls return the object itself, so that a record can be written as a chain in the
 * order in which its fields are laid out.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace quorvane::output {

/// Bytes under construction. Numbers are little-endian.
class Bytes {
public:
    Bytes& u8(std::initializer_list<quint32> numbers) { return put(numbers, 1); }
    Bytes& u16(std::initializer_list<quint32> numbers) { return put(numbers, 2); }
    Bytes& u32(std::initializer_list<quint32> numbers) { return put(numbers, 4); }
    Bytes& zeros(qsizetype count) { return raw(QByteArray(count, '\0')); }

    // Writes the code units alone, with neither a length nor a terminator.
    Bytes& utf16(const QString& text) {
        for (const QChar character : text)
            u16({character.unicode()});
        return *this;
    }

    Bytes& raw(const QByteArray& bytes) {
        bytes_ += bytes;
        return *this;
    }

    const QByteArray& data() const { return bytes_; }
    quint32 size() const { return static_cast<quint32>(bytes_.size()); }

private:
    // The low byte goes first: at width 2, 0x1234 becomes 34 12. Bits above the width are dropped.
    Bytes& put(std::initializer_list<quint32> numbers, int width) {
        for (const quint32 number : numbers) {
            for (int i = 0; i < width; ++i)
                bytes_ += static_cast<char>(number >> (8 * i));
        }
        return *this;
    }

    QByteArray bytes_;
};

} // namespace quorvane::output
