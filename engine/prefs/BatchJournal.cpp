/*
 * Turns write batches into one flat run of bytes and plays such bytes back into a store. Append
 * writes a batch at the end of a buffer, so the batches of one frame lie one after another with no
 * header around them. Walk is the reader that Check and Apply share: it decodes batch by batch
 * through Reader and ReadRow, and throws Malformed where the bytes make no sense. Field order and
 * widths in Append and ReadRow must change together, or entries already stored stop being
 * readable.
 */
#include "engine/prefs/BatchJournal.h"

#include <cstring>
#include <string_view>

#include "engine/prefs/BatchWriter.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

namespace {

void Put(std::vector<unsigned char>& out, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    const unsigned char b[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    Put(out, b, 4);
}

// Reads the bytes of one entry; each read says where the entry ended too soon.
struct Reader {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t at = 0;

    void Need(std::size_t n, const char* what) const {
        // `at` never passes `size`, so the subtraction cannot wrap; `at + n` could, with a huge
        // length from a damaged entry where size_t has 32 bits.
        if (size - at < n)
            throw BatchJournal::Malformed("the entry ends inside " + std::string(what) + " at byte " +
                                          std::to_string(at));
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return bytes[at++];
    }
    std::uint32_t U32(const char* what) {
        Need(4, what);
        const std::uint32_t v = static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                                static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        at += 4;
        return v;
    }
    // The view points into the entry's own bytes, so it is valid only while that buffer lives
    // unchanged.
    std::string_view Text(const char* what) {
        const std::uint32_t n = U32(what);
        Need(n, what);
        std::string_view text(reinterpret_cast<const char*>(bytes + at), n);
        at += n;
        return text;
    }
};

struct Row {
    PreferenceType type;
    int intValue;
    float floatValue;
    std::string_view key, text;
};

Row ReadRow(Reader& r) {
    Row row{};
    // Checked before the cast, with String as the highest value accepted. The enum's numbers are
    // part of the stored format.
    const std::uint8_t type = r.U8("a row's type");
    if (type > static_cast<std::uint8_t>(PreferenceType::String))
        throw BatchJournal::Malformed("a row's type is " + std::to_string(type) + " at byte " +
                                      std::to_string(r.at - 1));
    row.type = static_cast<PreferenceType>(type);
    row.intValue = static_cast<int>(r.U32("a row's int"));
    const std::uint32_t bits = r.U32("a row's float");
    std::memcpy(&row.floatValue, &bits, sizeof bits);
    row.key = r.Text("a row's key");
    if (row.key.empty()) throw BatchJournal::Malformed("a row has an empty key at byte " + std::to_string(r.at));
    row.text = r.Text("a row's text");
    return row;
}

// Walks every batch of the entry; `onBatch(deleteAll)` before its rows, `onRow` for each.
template <typename OnBatch, typename OnRow>
std::size_t Walk(const unsigned char* bytes, std::size_t size, OnBatch onBatch, OnRow onRow) {
    // Callbacks run as soon as each piece is decoded, so damage further on is found only after
    // earlier rows were handed out.
    Reader r{bytes, size};
    std::size_t rows = 0;
    if (size == 0) throw BatchJournal::Malformed("the entry is empty");
    while (r.at < size) {
        const std::uint8_t flags = r.U8("a batch's flags");
        if (flags > 1)
            throw BatchJournal::Malformed("a batch's flags are " + std::to_string(flags) + " at byte " +
                                          std::to_string(r.at - 1));
        onBatch(flags == 1);
        // Dividing the bytes left, rather than multiplying the count, keeps the test below from
        // overflowing. A count that passes may still run out of bytes, and then ReadRow throws.
        const std::uint32_t count = r.U32("a batch's row count");
        // Each row takes at least 14 bytes: a count beyond what is left is damage, not a size to trust.
        if (count > (size - r.at) / 14)
            throw BatchJournal::Malformed("a batch claims " + std::to_string(count) + " rows with " +
                                          std::to_string(size - r.at) + " bytes left");
        for (std::uint32_t i = 0; i < count; ++i) onRow(ReadRow(r));
        rows += count;
    }
    return rows;
}

}  // namespace

// Adds to `out` without clearing it. Every row carries all its fields whatever its type: a batch
// of one row with key "a" and no text takes 5 bytes of head and 18 of row, 23 in all. A batch that
// only deletes everything is 1, 0, 0, 0, 0.
void BatchJournal::Append(const WriteBatch& batch, std::vector<unsigned char>& out) {
    out.push_back(batch.deleteAll ? 1 : 0);
    PutU32(out, static_cast<std::uint32_t>(batch.rows.size()));
    for (const WriteBatch::Row& row : batch.rows) {
        out.push_back(static_cast<unsigned char>(row.type));
        PutU32(out, static_cast<std::uint32_t>(row.intValue));
        std::uint32_t bits;
        // Copies the float's bits, so the value comes back exactly, with no rounding through text.
        std::memcpy(&bits, &row.floatValue, sizeof bits);
        PutU32(out, bits);
        const std::string_view key = batch.Key(row), text = batch.Text(row);
        PutU32(out, static_cast<std::uint32_t>(key.size()));
        Put(out, key.data(), key.size());
        PutU32(out, static_cast<std::uint32_t>(text.size()));
        Put(out, text.data(), text.size());
    }
}

std::size_t BatchJournal::Check(const unsigned char* bytes, std::size_t size) {
    return Walk(
        bytes, size, [](bool) {}, [](const Row&) {});
}

void BatchJournal::Apply(const unsigned char* bytes, std::size_t size, PreferencesStore& store) {
    // A full pass before the first write: a malformed entry throws here with the store untouched,
    // which lets WebSave::Attach keep what the earlier entries gave.
    Check(bytes, size);
    Walk(
        bytes, size,
        [&](bool deleteAll) {
            // Runs before the batch's rows, so they survive the wipe.
            if (deleteAll) store.DeleteAll();
        },
        [&](const Row& row) {
            switch (row.type) {
                // A row of type None stands for a deleted key.
                case PreferenceType::None: store.DeleteKey(row.key); break;
                case PreferenceType::Int: store.SetInt(row.key, row.intValue); break;
                case PreferenceType::Float: store.SetFloat(row.key, row.floatValue); break;
                case PreferenceType::String: store.SetString(row.key, row.text); break;
            }
        });
}

}  // namespace engine
