#pragma once
// The store's batches as bytes, for a journal kept beside a copy of the store file (the browser
// copies the file to its own storage now and then, and every frame's batch in between). Replaying
// the journal over the copy rebuilds the store as it was after the last batch written.
//
// A batch is a flag byte (1: everything was deleted first), a row count, then per row its type,
// its int and float values, and its key and text as a length and bytes; little-endian, as
// WebAssembly and x86-64 both are. Several batches may follow each other in one entry.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct WriteBatch;
class PreferencesStore;

class BatchJournal {
public:
    // A journal entry that is not a run of whole batches (a damaged copy, another program's data).
    class Malformed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Appends `batch` to `out` (whose memory is kept from frame to frame by its owner).
    static void Append(const WriteBatch& batch, std::vector<unsigned char>& out);
    // Checks that `bytes` holds whole batches and gives the number of rows in them; throws
    // Malformed saying what is wrong and where. Nothing is applied.
    static std::size_t Check(const unsigned char* bytes, std::size_t size);
    // Checks `bytes`, then applies each batch to `store` in order (without committing it). Throws
    // Malformed, with the store untouched, when Check() would.
    static void Apply(const unsigned char* bytes, std::size_t size, PreferencesStore& store);
};

}  // namespace engine
