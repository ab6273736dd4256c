#pragma once
// Internal to BinaryFile: reads what cereal's portable binary output archive writes, with one
// check more. Every length in the data (of a string, a sequence, a table) must fit in the bytes
// that are left, since each element takes at least one: the plain input archive would make room
// for whatever a length says first, so a file with a bad length asks for gigabytes (and, below
// the size the allocator refuses at once, gets them and fills them) before the read fails.
#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>

#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>
#include <type_traits>

namespace engine::detail {

class SavedObjectInputArchive : public cereal::InputArchive<SavedObjectInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit SavedObjectInputArchive(std::streambuf& bytes)
        : cereal::InputArchive<SavedObjectInputArchive, cereal::AllowEmptyClassElision>(this), _bytes(bytes) {
        std::uint8_t littleEndian = 0;
        (*this)(littleEndian);
        _swap = (littleEndian != 0) != IsLittleEndian();
    }

    template <std::size_t ElementSize>
    void LoadBinary(void* data, std::streamsize size) {
        if (_bytes.sgetn(static_cast<char*>(data), size) != size)
            throw cereal::Exception("the data ends inside a value of " + std::to_string(size) + " bytes");
        if (!_swap) return;
        auto* p = static_cast<std::uint8_t*>(data);
        const auto bytes = static_cast<std::size_t>(size);
        for (std::size_t i = 0; i + ElementSize <= bytes; i += ElementSize)
            for (std::size_t a = 0, b = ElementSize - 1; a < b; ++a, --b) std::swap(p[i + a], p[i + b]);
    }

    void CheckLength(std::uint64_t length) {
        const auto left = static_cast<std::uint64_t>(_bytes.in_avail() > 0 ? _bytes.in_avail() : 0);
        if (length > left)
            throw cereal::Exception("a length of " + std::to_string(length) + " with only " + std::to_string(left) +
                                    " bytes left");
    }

private:
    static bool IsLittleEndian() {
        const std::uint16_t one = 1;
        return *reinterpret_cast<const std::uint8_t*>(&one) == 1;
    }

    std::streambuf& _bytes;
    bool _swap = false;
};

template <class T>
requires std::is_arithmetic_v<T>
void CEREAL_LOAD_FUNCTION_NAME(SavedObjectInputArchive& archive, T& value) {
    archive.LoadBinary<sizeof(T)>(std::addressof(value), sizeof(T));
}

template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(SavedObjectInputArchive& archive, cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SavedObjectInputArchive& archive, cereal::SizeTag<T>& tag) {
    archive(tag.size);
    archive.CheckLength(static_cast<std::uint64_t>(tag.size));
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SavedObjectInputArchive& archive, cereal::BinaryData<T>& data) {
    archive.LoadBinary<sizeof(std::remove_pointer_t<T>)>(data.data, static_cast<std::streamsize>(data.size));
}

}  // namespace engine::detail

CEREAL_REGISTER_ARCHIVE(engine::detail::SavedObjectInputArchive)
