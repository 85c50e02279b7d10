#pragma once
// A zip archive made in memory, as the Office Open XML package of a .docx
// or an OpenDocument package: each entry deflated (an entry "mimetype"
// stored), in the order given, every time stamp the same so that the same
// entries always give the same bytes; and an archive's entries read back.

#include <string>
#include <vector>

namespace zantrel {

struct TZipEntry {
    std::string name;     // the path inside the archive: "word/document.xml"
    std::string content;  // its bytes
};

// The archive's bytes; raises std::runtime_error when libzip fails.
//   {{"a.txt", "x"}} -> "PK\x03\x04..." that unzip lists as one file a.txt holding "x"
std::string ZipArchive(const std::vector<TZipEntry>& entries);

// The entries of an archive's bytes, in the archive's order; raises
// std::runtime_error when it is no zip archive.
std::vector<TZipEntry> ZipEntries(const std::string& bytes);

}  // namespace zantrel
