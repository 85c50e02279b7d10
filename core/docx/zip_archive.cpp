#include "zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace zantrel {

namespace {

// 2000-01-01 12:00 UTC: a fixed stamp (the DOS format has no time zone, so a
// midday keeps the date whatever zone libzip converts it in).
constexpr time_t kEntryTime = 946728000;

// libzip's error record, released however the function is left.
struct TZipError {
    zip_error_t error;
    TZipError() { zip_error_init(&error); }
    ~TZipError() { zip_error_fini(&error); }
    TZipError(const TZipError&) = delete;
    TZipError& operator=(const TZipError&) = delete;
};

[[noreturn]] void Fail(const std::string& what, zip_error_t* error) {
    throw std::runtime_error("the document could not be made (" + what + ": " + zip_error_strerror(error) + ")");
}

// An archive's last error, the archive discarded.
[[noreturn]] void Discard(zip_t* archive, const std::string& what) {
    TZipError error;
    zip_error_set(&error.error, zip_error_code_zip(zip_get_error(archive)),
                  zip_error_code_system(zip_get_error(archive)));
    zip_discard(archive);
    Fail(what, &error.error);
}

struct TSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

}  // namespace

std::string ZipArchive(const std::vector<TZipEntry>& entries) {
    TZipError error;
    std::unique_ptr<zip_source_t, TSourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error.error));
    if (!buffer) Fail("buffer", &error.error);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error.error);
    if (archive == nullptr) Fail("open", &error.error);
    // Closing the archive releases its source once; the buffer must outlive it.
    zip_source_keep(buffer.get());
    for (const TZipEntry& entry : entries) {
        // The contents are read when the archive is closed, while the entries live.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        if (source == nullptr) Discard(archive, entry.name);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Discard(archive, entry.name);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        // An OpenDocument package's "mimetype" is stored as it is, for the
        // programs that read the type from the archive's first bytes.
        const bool stored = entry.name == "mimetype";
        if (zip_set_file_compression(archive, at, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 9) != 0 ||
            zip_file_set_mtime(archive, at, kEntryTime, 0) != 0)
            Discard(archive, entry.name);
    }
    if (zip_close(archive) != 0) Discard(archive, "close");
    // The finished archive, read back from the buffer.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        Fail("read", zip_source_error(buffer.get()));
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
    zip_source_close(buffer.get());
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) Fail("read", zip_source_error(buffer.get()));
    return bytes;
}

std::vector<TZipEntry> ZipEntries(const std::string& bytes) {
    TZipError error;
    zip_source_t* buffer = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error.error);
    if (buffer == nullptr) Fail("buffer", &error.error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_RDONLY, &error.error);
    if (archive == nullptr) {
        zip_source_free(buffer);
        Fail("open", &error.error);
    }
    std::vector<TZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto at = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, at, 0, &stat) != 0) Discard(archive, "entry");
        zip_file_t* file = zip_fopen_index(archive, at, 0);
        if (file == nullptr) Discard(archive, stat.name);
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) Discard(archive, stat.name);
        entries.push_back({stat.name, std::move(content)});
    }
    zip_discard(archive);
    return entries;
}

}  // namespace zantrel
