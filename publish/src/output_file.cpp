#include "publish/output_file.h"

#include "page_file.h"

namespace duzadediv6 {

namespace {

// The bytes an output file gathers before it writes them.
constexpr std::size_t kOutputChunk = 1 << 20;

}  // namespace

OutputFile::OutputFile(std::u16string path) : file_(std::make_unique<PageFile>(std::move(path))) {}

OutputFile::~OutputFile() = default;

void OutputFile::Write(std::string_view bytes) {
  file_->Write(bytes);
  if (file_->Gathered() >= kOutputChunk) file_->Flush();
}

void OutputFile::Close() { file_->Close(); }

void WriteOutputFile(const std::u16string& path, std::string_view bytes) {
  OutputFile file(path);
  file.Write(bytes);
  file.Close();
}

}  // namespace duzadediv6
