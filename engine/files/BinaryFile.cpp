/*
 * Frames a payload of bytes with a 28-byte header and puts it on disk by way of a temporary file,
 * then checks that header field by field before giving the payload back. Saving writes and syncs
 * the whole temporary file before the rename; a failure up to and including the rename removes it
 * and throws. Loading reports file errors as a result with a reason instead. Both directions rely
 * on one header layout, so a changed field must be changed in WriteAtomically and ReadPayload
 * together, under a new FORMAT_VERSION.
 */
#include "engine/files/BinaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char TAG[4] = {'H', 'V', 'B', 'F'};
constexpr std::uint32_t FORMAT_VERSION = 1;
// The fields start at bytes 0, 4, 8, 16 and 24, and the payload at 28; ReadPayload uses these
// offsets as plain numbers.
constexpr std::size_t HEADER_SIZE = 4 + 4 + 8 + 8 + 4;  // tag, version, type, payload length, CRC-32

// FNV-1a of the type's name: the header says what kind of object follows.
std::uint64_t TypeKey(std::string_view type) {
    // Save and Load pass typeid(T).name(), so renaming a saved class or its namespace changes the
    // key, and its older files are then refused.
    std::uint64_t h = 14695981039346656037ull;
    for (char c : type) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Each entry is one byte's remainder after eight shifts: for 128, seven shifts leave 1 and
        // the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> CRC_TABLE = MakeCrcTable();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = CRC_TABLE[(c ^ static_cast<unsigned char>(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Little-endian whatever the machine, like the archive itself.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}
// Checks no bounds: the caller must know that `at + bytes` lies within `in`.
std::uint64_t Get(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])} << (8 * i);
    return value;
}

[[noreturn]] void FailSave(const fs::path& file, std::string_view doing, int error) {
    throw std::runtime_error("Cannot save " + file.string() + " (" + std::string(doing) + ": " +
                             std::generic_category().message(error) + ")");
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than it was given, so the loop drops what went out and goes
        // on with the rest. On false, errno still holds the cause.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which is no failure.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void BinaryFile::WriteAtomically(const fs::path& file, std::string_view payload, std::string_view type) {
    std::string header;
    header.append(TAG, sizeof(TAG));
    Put(header, FORMAT_VERSION, 4);
    Put(header, TypeKey(type), 8);
    Put(header, payload.size(), 8);
    Put(header, Crc32(payload), 4);

    static std::atomic<unsigned> counter{0};
    fs::path temporary = file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    // The process id and counter keep concurrent saves apart, and O_EXCL makes the save fail
    // rather than write into a file that already exists.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) FailSave(file, "creating " + temporary.filename().string(), errno);
    int error = 0;
    const char* doing = "";
    if (!WriteAll(fd, header) || !WriteAll(fd, payload)) {
        error = errno;
        doing = "writing";
    } else if (::fsync(fd) != 0) {
        error = errno;
        doing = "syncing";
    }
    // The descriptor is closed on every path, but a close error counts only if nothing failed
    // earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
        doing = "closing";
    }
    // Comes after the sync, so that the target's name never points at contents still waiting to
    // reach the disk.
    if (error == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
        doing = "replacing the old file";
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        FailSave(file, doing, error);
    }
    SyncFolder(file.parent_path());
}

BinaryLoadResult BinaryFile::ReadPayload(const fs::path& file, std::string& payload, std::string_view type,
                                         std::string* error) {
    auto unreadable = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return BinaryLoadResult::Unreadable;
    };
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return BinaryLoadResult::Missing;
        return unreadable(std::generic_category().message(errno));
    }
    // Checked before opening, because opening a pipe for reading could block until a writer
    // appears.
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    if (info.st_size == 0) return BinaryLoadResult::Empty;

    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return unreadable(std::generic_category().message(errno));
    std::string bytes;
    char chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            return unreadable(std::generic_category().message(e));
        }
        if (n == 0) break;
        // Reads to the end of the file rather than trusting the size from stat, which may have
        // changed since.
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (bytes.empty()) return BinaryLoadResult::Empty;  // emptied since the stat

    // The size test must come first: the comparisons below read up to byte 28, and the subtraction
    // of HEADER_SIZE would wrap on a shorter file.
    if (bytes.size() < HEADER_SIZE || std::memcmp(bytes.data(), TAG, sizeof(TAG)) != 0)
        return unreadable("not a saved object file");
    std::uint64_t version = Get(bytes, 4, 4);
    if (version != FORMAT_VERSION)
        return unreadable("saved with format version " + std::to_string(version) + ", this build reads version " +
                          std::to_string(FORMAT_VERSION));
    if (Get(bytes, 8, 8) != TypeKey(type)) return unreadable("it holds another kind of object");
    std::uint64_t length = Get(bytes, 16, 8);
    // The stored length is only compared, never used to allocate. A 120-byte file whose header
    // says 100 is reported as 92 bytes of 100.
    if (length != bytes.size() - HEADER_SIZE)
        return unreadable("cut short or padded: " + std::to_string(bytes.size() - HEADER_SIZE) + " bytes of " +
                          std::to_string(length));
    std::string_view body = std::string_view(bytes).substr(HEADER_SIZE);
    if (Crc32(body) != Get(bytes, 24, 4)) return unreadable("damaged (checksum mismatch)");
    payload.assign(body);
    return BinaryLoadResult::Loaded;
}

}  // namespace engine
