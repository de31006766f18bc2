// Document files: a file that reads is written and read again to the same document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "host/io/DocumentReader.h"
#include "host/io/DocumentWriter.h"
#include "host/io/FileError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string written;
  try {
    const dvn::io::ReadDocument read = dvn::io::parseDocumentData(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz.dvg");
    written = dvn::io::documentXml(read.document);
  } catch (const dvn::io::FileError&) {
    return 0;
  }
  const dvn::io::ReadDocument again = dvn::io::parseDocumentData(written, "saved.dvg");
  FUZZ_CHECK(dvn::io::documentXml(again.document) == written);
  return 0;
}
