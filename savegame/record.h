#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace orq {

/// The types of field, each with its width in bytes. Bytes are unsigned; 16-bit numbers are signed and little-endian.
enum class FieldType { Byte = 1, Int16 = 2 };

/// A stretch of a saved game, kept as the bytes that were read. Fields are views into those bytes, so whatever no
/// field names cannot be lost.
template <std::size_t size>
struct Record {
    /// A constexpr field that would not fit its record does not compile.
    struct Field {
        constexpr Field(std::size_t fieldOffset, FieldType fieldType) : offset(fieldOffset), type(fieldType)
        {
            if (offset + static_cast<std::size_t>(type) > size)
                throw std::out_of_range("The field lies outside its record.");
        }

        std::size_t offset;
        FieldType type;
    };

    struct Array {
        constexpr Array(std::size_t offset, FieldType type, int elements) : first(offset, type), count(elements)
        {
            (*this)(count - 1);
        }

        /// Throws std::out_of_range when there is no such element.
        constexpr Field operator()(int index) const
        {
            if (index < 0 || index >= count)
                throw std::out_of_range("The index lies outside its array.");
            return {first.offset + static_cast<std::size_t>(index) * static_cast<std::size_t>(first.type), first.type};
        }

        Field first;
        int count;
    };

    int get(Field field) const
    {
        if (field.type == FieldType::Byte)
            return bytes[field.offset];
        return static_cast<std::int16_t>(bytes[field.offset] | bytes[field.offset + 1] << 8);
    }

    /// `value` must fit the field's type.
    void set(Field field, int value)
    {
        bytes[field.offset] = static_cast<std::uint8_t>(value);
        if (field.type == FieldType::Int16)
            bytes[field.offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }

    bool operator==(const Record&) const = default;

    std::array<std::uint8_t, size> bytes{};
};

} // namespace orq
